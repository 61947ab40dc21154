#include "friends_tab.h"

#include "friends_screen.h"
#include "providers/friends/friend_providers.h"
#include "screens/placeholder/placeholder_screen.h"
#include "state/state.h"

#include <QVBoxLayout>

namespace velto {

FriendsTab::FriendsTab(state::Container &container, QWidget *parent) : QWidget(parent)
{
    auto *box = new QVBoxLayout(this);
    box->setContentsMargins(0, 0, 0, 0);
    container.watcher(this)->watch(friendServiceProvider,
                                   [this, &container](const std::shared_ptr<FriendService> &service) {
                                       QWidget *next = service ? static_cast<QWidget *>(new FriendsScreen(container))
                                                               : new PlaceholderScreen(PlaceholderNotice::friends());
                                       if (m_shown != nullptr) {
                                           m_shown->hide();
                                           m_shown->deleteLater();
                                       }
                                       m_shown = next;
                                       layout()->addWidget(next);
                                   });
}

} // namespace velto
