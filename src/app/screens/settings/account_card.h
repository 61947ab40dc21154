#pragma once

#include "providers/account/account_providers.h"
#include "state/async_value.h"
#include "widgets/frame/screen_action.h"

#include <QWidget>

#include <optional>

namespace velto {

namespace state {
class Container;
} // namespace state

class IconButton;
class TextView;

// The signed-in user's card in the settings: the name and address, the friend code with a copy
// button, and the account's actions: copying this device's data in, signing out and deleting the
// account. Each action ends quietly once the card is gone.
class AccountCard : public QWidget
{
    Q_OBJECT

public:
    AccountCard(state::Container &container, const AppUser &user, QWidget *parent = nullptr);

private:
    void showProfile(const state::AsyncValue<std::optional<Profile>> &profile);
    ScreenAction copyCode();
    ScreenAction importLocal();
    ScreenAction signOut();
    ScreenAction deleteAccount();

    state::Container &m_container;
    AppUser m_user;
    std::optional<Profile> m_profile;
    TextView *m_name;
    TextView *m_code;
    IconButton *m_copy;
};

} // namespace velto
