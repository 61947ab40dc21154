/*
 * Turns the friends into keyed rows and sends a row's signals on together with the friendship it
 * stands for. setFriends gives KeyedList an id, the inputs and a builder for each friend, and
 * setBusy serves both the rows that stand and, through m_busy, those built later.
 */
#include "friend_list.h"

#include "friend_row.h"
#include "widgets/lists/keyed_list.h"

#include <QVBoxLayout>

namespace velto {

namespace {

constexpr double kRadius = 20;

// What one row shows.
struct RowInputs {
    Friendship relation;
    FriendRow::Options options;

    // Whatever changes a row's look has to be part of this comparison.
    friend bool operator==(const RowInputs &, const RowInputs &) = default;
};

} // namespace

FriendList::FriendList(state::Container &container, QWidget *parent)
    : Panel({.radius = kRadius}, parent), m_container(container), m_rows(new KeyedList)
{
    auto *box = new QVBoxLayout(this);
    box->setContentsMargins(0, 4, 0, 4);
    box->setSpacing(0);
    box->addWidget(m_rows);
}

void FriendList::setFriends(const Shown &shown)
{
    QList<KeyedItem> rows;
    for (qsizetype index = 0; index < shown.friends.size(); ++index) {
        // Three friends get a divider of false, true, true, so one who moves from first to second
        // place has unequal inputs.
        const RowInputs inputs{.relation = shown.friends.at(index),
                               .options = {.dividerAbove = index > 0, .editing = shown.editing}};
        rows.append(KeyedItem(inputs.relation.id, inputs, [this](const RowInputs &row) {
            auto *made = new FriendRow(m_container, row.relation, row.options);
            // A row built while a write is running has missed the setBusy call, so it takes the
            // state from here.
            made->setBusy(m_busy);
            connect(made, &FriendRow::openRequested, this,
                    [this, relation = row.relation] { Q_EMIT openRequested(relation); });
            connect(made, &FriendRow::removeRequested, this,
                    [this, relation = row.relation] { Q_EMIT removeRequested(relation); });
            return made;
        }));
    }
    m_rows->setItems(std::move(rows));
}

void FriendList::setBusy(bool busy)
{
    m_busy = busy;
    // The cast holds because the builder in setFriends makes nothing but FriendRow.
    for (QWidget *row : m_rows->widgets())
        static_cast<FriendRow *>(row)->setBusy(busy);
}

} // namespace velto
