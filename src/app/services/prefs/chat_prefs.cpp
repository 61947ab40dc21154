#include "chat_prefs.h"

#include "pref_key.h"
#include "quiet_prefs.h"

using namespace Qt::Literals::StringLiterals;

namespace velto {

QString SharedChatPrefs::mutedKey(const QString &userId)
{
    return u"chat_muted_"_s + userId;
}

QString SharedChatPrefs::hiddenKey(const QString &userId)
{
    return u"chat_hidden_"_s + userId;
}

QString SharedChatPrefs::addedCardsKey(const QString &userId)
{
    return u"chat_added_cards_"_s + userId;
}

QCoro::Task<OrderedSet<QString>> SharedChatPrefs::loadMuted(QString userId)
{
    return storedSet(mutedKey(userId));
}

QCoro::Task<> SharedChatPrefs::saveMuted(QString userId, OrderedSet<QString> roomIds)
{
    return PrefKey<QStringList>(mutedKey(userId)).save(roomIds.values());
}

QCoro::Task<OrderedMap<QString, qint64>> SharedChatPrefs::loadHidden(QString userId)
{
    // Items whose hidden-at cannot be read are skipped one by one; a room id may hold "|" itself.
    co_return numberedItems(co_await PrefKey<QStringList>(hiddenKey(userId)).load(), u'|');
}

QCoro::Task<> SharedChatPrefs::saveHidden(QString userId, OrderedMap<QString, qint64> hidden)
{
    QStringList items;
    for (const auto &[roomId, hiddenAt] : hidden)
        items.append(roomId + u'|' + QString::number(hiddenAt));
    return PrefKey<QStringList>(hiddenKey(userId)).save(items);
}

QCoro::Task<OrderedSet<QString>> SharedChatPrefs::loadAddedCards(QString userId)
{
    return storedSet(addedCardsKey(userId));
}

QCoro::Task<> SharedChatPrefs::saveAddedCards(QString userId, OrderedSet<QString> messageIds)
{
    return PrefKey<QStringList>(addedCardsKey(userId)).save(messageIds.values());
}

} // namespace velto
