#pragma once

#include "models/nav_tab.h"
#include "widgets/frame/screen_action.h"

#include <QWidget>

#include <vector>

namespace velto {

namespace state {
class Container;
} // namespace state

class SwitchRow;

// How to use the program: the switch for the guided tours that start by themselves and a way to
// see again the tour of any tab whose tour can run.
class HelpSettingsBody : public QWidget
{
    Q_OBJECT

public:
    explicit HelpSettingsBody(state::Container &container, QWidget *parent = nullptr);

private:
    // A tab's replay row and the line above it.
    struct Replay {
        NavTab tab;
        QWidget *divider;
        QWidget *row;
    };

    ScreenAction replay(QString screenKey);

    state::Container &m_container;
    SwitchRow *m_auto;
    std::vector<Replay> m_replays;
};

} // namespace velto
