#pragma once

#include "widgets/frame/page.h"

namespace velto {

// What the gate shows while it cannot yet tell who is signed in: the logo mark alone, centred.
class AuthSplash : public Page
{
    Q_OBJECT

public:
    explicit AuthSplash(QWidget *parent = nullptr);
};

} // namespace velto
