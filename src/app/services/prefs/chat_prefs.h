#pragma once

#include "base/ordered_map.h"
#include "pref_key.h"

#include <QString>

#include <QCoro/QCoroTask>

namespace velto {

// Where each user's chat choices are kept between runs: muted rooms, hidden rooms with the
// moment they were hidden, and the message ids whose cards were added to the calendar. Loads
// never fail (anything wrong gives the empty collection); edits change the stored collection as
// it is when they are made (CollectionEdit) and ignore failures.
class ChatPrefs
{
public:
    virtual ~ChatPrefs() = default;

    [[nodiscard]] virtual QCoro::Task<OrderedSet<QString>> loadMuted(QString userId) = 0;
    [[nodiscard]] virtual QCoro::Task<> editMuted(QString userId, CollectionEdit<OrderedSet<QString>> edit) = 0;
    // Room id to the moment it was hidden, in milliseconds since the epoch.
    [[nodiscard]] virtual QCoro::Task<OrderedMap<QString, qint64>> loadHidden(QString userId) = 0;
    [[nodiscard]] virtual QCoro::Task<> editHidden(QString userId,
                                                   CollectionEdit<OrderedMap<QString, qint64>> edit) = 0;
    [[nodiscard]] virtual QCoro::Task<OrderedSet<QString>> loadAddedCards(QString userId) = 0;
    [[nodiscard]] virtual QCoro::Task<> editAddedCards(QString userId, CollectionEdit<OrderedSet<QString>> edit) = 0;
};

// The choices in the preference store as lists of texts under "chat_muted_<uid>",
// "chat_hidden_<uid>" (items "<room id>|<hidden-at>") and "chat_added_cards_<uid>".
class SharedChatPrefs final : public ChatPrefs
{
public:
    [[nodiscard]] static PrefSetKey mutedKey(const QString &userId);
    [[nodiscard]] static PrefNumbersKey hiddenKey(const QString &userId);
    [[nodiscard]] static PrefSetKey addedCardsKey(const QString &userId);

    [[nodiscard]] QCoro::Task<OrderedSet<QString>> loadMuted(QString userId) override;
    [[nodiscard]] QCoro::Task<> editMuted(QString userId, CollectionEdit<OrderedSet<QString>> edit) override;
    [[nodiscard]] QCoro::Task<OrderedMap<QString, qint64>> loadHidden(QString userId) override;
    [[nodiscard]] QCoro::Task<> editHidden(QString userId, CollectionEdit<OrderedMap<QString, qint64>> edit) override;
    [[nodiscard]] QCoro::Task<OrderedSet<QString>> loadAddedCards(QString userId) override;
    [[nodiscard]] QCoro::Task<> editAddedCards(QString userId, CollectionEdit<OrderedSet<QString>> edit) override;
};

} // namespace velto
