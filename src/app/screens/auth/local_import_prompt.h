#pragma once

#include "widgets/frame/screen_action.h"

#include <QWidget>

namespace velto::state {
class Container;
} // namespace velto::state

namespace velto {

// Puts the signed-in home on screen (key "home-shell") and, once per user on this device, asks
// whether to copy what this device kept without an account into the account. While it is shown,
// the account's photo files are fetched to this device.
class LocalImportPrompt : public QWidget
{
    Q_OBJECT

public:
    LocalImportPrompt(state::Container &container, QWidget *child, QWidget *parent = nullptr);

    [[nodiscard]] QWidget *child() const { return m_child; }

private:
    ScreenAction maybeAsk();

    state::Container &m_container;
    QWidget *m_child;
};

} // namespace velto
