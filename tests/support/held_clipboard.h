#pragma once

#include "services/system/system_sharers.h"

#include <QByteArray>

#include <optional>
#include <stdexcept>

namespace velto::test {

// A clipboard the test fills: it offers a picture whenever it holds bytes, even none.
class HeldClipboard final : public ClipboardImageFacility
{
public:
    [[nodiscard]] std::optional<QByteArray> imageBytes() override
    {
        failIfAsked();
        return bytes;
    }
    [[nodiscard]] bool offersImage() override
    {
        failIfAsked();
        return bytes.has_value();
    }

    std::optional<QByteArray> bytes;
    bool fails = false;

private:
    void failIfAsked() const
    {
        if (fails)
            throw std::runtime_error("the selection owner went away");
    }
};

} // namespace velto::test
