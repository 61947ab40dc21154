#pragma once

#include "services/system/system_sharers.h"

#include <QStringList>

namespace velto::test {

// Shares nothing and keeps what it was given, or refuses.
class RecordingTextSharer final : public TextSharer
{
public:
    [[nodiscard]] QCoro::Task<> share(QString text) override
    {
        shared.append(text);
        if (refuse)
            throw ShareFailure("nothing took it");
        co_return;
    }

    QStringList shared;
    bool refuse = false;
};

// Shares no file and keeps the paths it was given, or refuses.
class RecordingSharer final : public PhotoSharer
{
public:
    [[nodiscard]] QCoro::Task<> share(QString path) override
    {
        shared.append(path);
        if (fails)
            throw ShareFailure("nothing took the photo");
        co_return;
    }

    QStringList shared;
    bool fails = false;
};

} // namespace velto::test
