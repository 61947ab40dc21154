#pragma once

#include "widgets/frame/screen_action.h"

#include <QWidget>

namespace velto {

namespace state {
class Container;
} // namespace state

class SwitchRow;

// How to use the program: the switch for the guided tours that start by themselves and a way to
// see any tab's tour again.
class HelpSettingsBody : public QWidget
{
    Q_OBJECT

public:
    explicit HelpSettingsBody(state::Container &container, QWidget *parent = nullptr);

private:
    ScreenAction replay(QString screenKey);

    state::Container &m_container;
    SwitchRow *m_auto;
};

} // namespace velto
