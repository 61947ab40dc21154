#pragma once

#include "services/system/photo_picker.h"

#include <QStringList>

#include <stdexcept>

namespace velto::test {

// The picture library as a test scripts it: each pick gives the next list, or fails.
class ScriptedPicker final : public PhotoPicker
{
public:
    [[nodiscard]] QCoro::Task<QStringList> pickFromLibrary() override
    {
        ++calls;
        if (fails)
            throw std::runtime_error("the library cannot be opened");
        co_return next;
    }

    QStringList next;
    bool fails = false;
    int calls = 0;
};

} // namespace velto::test
