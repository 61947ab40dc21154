#pragma once

#include "widgets/logo_mark.h"

namespace velto {

// The logo mark at the top of the signed-out forms.
class SmallLogo : public LogoMark
{
    Q_OBJECT

public:
    explicit SmallLogo(QWidget *parent = nullptr) : LogoMark(31, parent) {}
};

} // namespace velto
