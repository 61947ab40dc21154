#pragma once

#include "providers/account/account_providers.h"

#include <QString>
#include <QWidget>

#include <optional>
#include <vector>

namespace velto {

namespace state {
class Container;
} // namespace state

class CategoryRow;
class KeyedList;

// The hub's column: the account card while someone is signed in, the categories, the server card,
// a note and the version line.
class SettingsList : public QWidget
{
    Q_OBJECT

public:
    explicit SettingsList(state::Container &container, QWidget *parent = nullptr);

    // Highlights the category with this id; none highlights nothing.
    void setSelected(const std::optional<QString> &id);

Q_SIGNALS:
    void openRequested(const QString &id);

private:
    void showAccount(const std::optional<AppUser> &user);

    state::Container &m_container;
    KeyedList *m_account;
    std::vector<CategoryRow *> m_rows;
};

} // namespace velto
