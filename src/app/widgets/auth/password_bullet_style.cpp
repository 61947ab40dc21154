/*
 * Answers the style hint for the password character with U+2022 and passes other hints on to the
 * proxied style.
 */
#include "password_bullet_style.h"

namespace velto {

int PasswordBulletStyle::styleHint(StyleHint hint, const QStyleOption *option, const QWidget *widget,
                                   QStyleHintReturn *returnData) const
{
    if (hint == SH_LineEdit_PasswordCharacter)
        return 0x2022;
    return QProxyStyle::styleHint(hint, option, widget, returnData);
}

} // namespace velto
