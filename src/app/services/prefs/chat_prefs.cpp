/*
 * Keeps three collections per user, each under a key that ends in the user's id, so accounts on
 * one device do not mix. Loading and editing a collection go through the same key function, which
 * fixes its name and item format for both.
 */
#include "chat_prefs.h"

#include <utility>

using namespace Qt::Literals::StringLiterals;

namespace velto {

PrefSetKey SharedChatPrefs::mutedKey(const QString &userId)
{
    return PrefSetKey(u"chat_muted_"_s + userId);
}

// Room "a|b" hidden at 1700000000000 is the item "a|b|1700000000000". The number holds no "|", so
// the last one is the separator.
PrefNumbersKey SharedChatPrefs::hiddenKey(const QString &userId)
{
    // A room id may hold "|" itself.
    return PrefNumbersKey(u"chat_hidden_"_s + userId, u'|');
}

PrefSetKey SharedChatPrefs::addedCardsKey(const QString &userId)
{
    return PrefSetKey(u"chat_added_cards_"_s + userId);
}

QCoro::Task<OrderedSet<QString>> SharedChatPrefs::loadMuted(QString userId)
{
    return mutedKey(userId).load();
}

QCoro::Task<> SharedChatPrefs::editMuted(QString userId, CollectionEdit<OrderedSet<QString>> edit)
{
    return mutedKey(userId).edit(std::move(edit));
}

QCoro::Task<OrderedMap<QString, qint64>> SharedChatPrefs::loadHidden(QString userId)
{
    return hiddenKey(userId).load();
}

QCoro::Task<> SharedChatPrefs::editHidden(QString userId, CollectionEdit<OrderedMap<QString, qint64>> edit)
{
    return hiddenKey(userId).edit(std::move(edit));
}

QCoro::Task<OrderedSet<QString>> SharedChatPrefs::loadAddedCards(QString userId)
{
    return addedCardsKey(userId).load();
}

QCoro::Task<> SharedChatPrefs::editAddedCards(QString userId, CollectionEdit<OrderedSet<QString>> edit)
{
    return addedCardsKey(userId).edit(std::move(edit));
}

} // namespace velto
