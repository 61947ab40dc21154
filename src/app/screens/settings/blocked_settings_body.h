#pragma once

#include "models/safety.h"
#include "widgets/frame/screen_action.h"

#include <QWidget>

namespace velto {

namespace state {
class Container;
} // namespace state

class KeyedList;

// The people the signed-in user blocked, each with "차단 풀기" behind a question; signed out, only
// a hint.
class BlockedSettingsBody : public QWidget
{
    Q_OBJECT

public:
    explicit BlockedSettingsBody(state::Container &container, QWidget *parent = nullptr);

private:
    ScreenAction unblock(BlockedUser user);

    state::Container &m_container;
    KeyedList *m_list;
};

} // namespace velto
