#pragma once

#include <QWidget>

namespace velto {

namespace state {
class Container;
} // namespace state

// The friends tab: the friends screen of the signed-in user, made anew for each user, or, while
// nobody is signed in with a backend, what signing in would bring.
class FriendsTab : public QWidget
{
    Q_OBJECT

public:
    explicit FriendsTab(state::Container &container, QWidget *parent = nullptr);

    // The friends screen or the notice.
    [[nodiscard]] QWidget *shown() const { return m_shown; }

private:
    QWidget *m_shown = nullptr;
};

} // namespace velto
