#pragma once

#include <QProxyStyle>

namespace velto {

// Hides a password's characters behind "•" whatever the desktop's style uses.
class PasswordBulletStyle : public QProxyStyle
{
    Q_OBJECT

public:
    using QProxyStyle::QProxyStyle;

    int styleHint(StyleHint hint, const QStyleOption *option, const QWidget *widget,
                  QStyleHintReturn *returnData) const override;
};

} // namespace velto
