#include "chat_prefs.h"

using namespace Qt::Literals::StringLiterals;

namespace velto {

PrefSetKey SharedChatPrefs::mutedKey(const QString &userId)
{
    return PrefSetKey(u"chat_muted_"_s + userId);
}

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

QCoro::Task<> SharedChatPrefs::saveMuted(QString userId, OrderedSet<QString> roomIds)
{
    return mutedKey(userId).save(roomIds);
}

QCoro::Task<OrderedMap<QString, qint64>> SharedChatPrefs::loadHidden(QString userId)
{
    return hiddenKey(userId).load();
}

QCoro::Task<> SharedChatPrefs::saveHidden(QString userId, OrderedMap<QString, qint64> hidden)
{
    return hiddenKey(userId).save(hidden);
}

QCoro::Task<OrderedSet<QString>> SharedChatPrefs::loadAddedCards(QString userId)
{
    return addedCardsKey(userId).load();
}

QCoro::Task<> SharedChatPrefs::saveAddedCards(QString userId, OrderedSet<QString> messageIds)
{
    return addedCardsKey(userId).save(messageIds);
}

} // namespace velto
