#pragma once

#include "widgets/frame/page.h"

namespace velto {

struct LicenseEntry;

// The licences of what the program carries and links: one row per licence, each opening its text.
class LicensePage : public Page
{
    Q_OBJECT

public:
    explicit LicensePage(QWidget *parent = nullptr);
};

// One licence's text, to read and to select.
class LicenseTextPage : public Page
{
    Q_OBJECT

public:
    explicit LicenseTextPage(const LicenseEntry &entry, QWidget *parent = nullptr);
};

} // namespace velto
