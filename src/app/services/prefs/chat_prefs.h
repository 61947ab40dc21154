#pragma once

#include "base/ordered_map.h"
#include "pref_key.h"

#include <QString>

#include <QCoro/QCoroTask>

namespace velto {

// Where each user's chat choices are kept between runs: muted rooms, hidden rooms with the
// moment they were hidden, and the message ids whose cards were added to the calendar. Loads
// never fail (anything wrong gives the empty collection); saves write the whole collection and
// ignore failures.
class ChatPrefs
{
public:
    virtual ~ChatPrefs() = default;

    [[nodiscard]] virtual QCoro::Task<OrderedSet<QString>> loadMuted(QString userId) = 0;
    [[nodiscard]] virtual QCoro::Task<> saveMuted(QString userId, OrderedSet<QString> roomIds) = 0;
    // Room id to the moment it was hidden, in milliseconds since the epoch.
    [[nodiscard]] virtual QCoro::Task<OrderedMap<QString, qint64>> loadHidden(QString userId) = 0;
    [[nodiscard]] virtual QCoro::Task<> saveHidden(QString userId, OrderedMap<QString, qint64> hidden) = 0;
    [[nodiscard]] virtual QCoro::Task<OrderedSet<QString>> loadAddedCards(QString userId) = 0;
    [[nodiscard]] virtual QCoro::Task<> saveAddedCards(QString userId, OrderedSet<QString> messageIds) = 0;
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
    [[nodiscard]] QCoro::Task<> saveMuted(QString userId, OrderedSet<QString> roomIds) override;
    [[nodiscard]] QCoro::Task<OrderedMap<QString, qint64>> loadHidden(QString userId) override;
    [[nodiscard]] QCoro::Task<> saveHidden(QString userId, OrderedMap<QString, qint64> hidden) override;
    [[nodiscard]] QCoro::Task<OrderedSet<QString>> loadAddedCards(QString userId) override;
    [[nodiscard]] QCoro::Task<> saveAddedCards(QString userId, OrderedSet<QString> messageIds) override;
};

} // namespace velto
