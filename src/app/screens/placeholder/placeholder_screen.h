#pragma once

#include "widgets/frame/page.h"
#include "widgets/icons/icon.h"

#include <QString>

namespace velto {

// What a tab says in place of its content while the service it needs is missing.
struct PlaceholderNotice {
    QString title;
    QString message; // two parts, one line each
    Icon icon;

    // The friends, capture and social tabs without their services.
    [[nodiscard]] static PlaceholderNotice friends();
    [[nodiscard]] static PlaceholderNotice capture();
    [[nodiscard]] static PlaceholderNotice social();
};

// A page that says what signing in would offer here: the title in the top bar and, centred, the
// icon, "준비 중이에요" and the notice's message.
class PlaceholderScreen : public Page
{
    Q_OBJECT

public:
    static inline const QString heading = QStringLiteral("준비 중이에요");

    explicit PlaceholderScreen(const PlaceholderNotice &notice, QWidget *parent = nullptr);
};

} // namespace velto
