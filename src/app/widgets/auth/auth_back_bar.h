#pragma once

#include <QWidget>

namespace velto {

// The back button at the top left of a signed-out page (key "auth-back"): goes back a page in the
// nearest navigator when there is a page to go back to.
class AuthBackBar : public QWidget
{
    Q_OBJECT

public:
    explicit AuthBackBar(QWidget *parent = nullptr);
};

} // namespace velto
