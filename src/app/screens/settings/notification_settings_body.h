#pragma once

#include "providers/account/account_providers.h"
#include "widgets/frame/screen_action.h"

#include <QWidget>

#include <optional>

namespace velto {

namespace state {
class Container;
} // namespace state

// The notification settings: whether friends' birthdays show on the calendar and, signed in, the
// user's own birthday, which friends see on theirs.
class NotificationSettingsBody : public QWidget
{
    Q_OBJECT

public:
    explicit NotificationSettingsBody(state::Container &container, QWidget *parent = nullptr);

private:
    ScreenAction editMyBirthday();

    state::Container &m_container;
    std::optional<Profile> m_profile;
};

} // namespace velto
