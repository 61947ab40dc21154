#include "chat_prefs.h"

#include "preference_store.h"

#include <QRegularExpression>

using namespace Qt::StringLiterals;

namespace velto {

namespace {

const QRegularExpression kHiddenAt(u"^[+-]?[0-9]+$"_s);

// Not a member: the task needs nothing of the store object once started.
[[nodiscard]] QCoro::Task<QStringList> storedList(QString key)
{
    co_return (co_await PreferenceStore().getStringList(key)).valueOr({});
}

[[nodiscard]] QCoro::Task<> storeList(QString key, QStringList items)
{
    // A failed write only means the next start loads the older list.
    (void)co_await PreferenceStore().setStringList(key, items);
}

[[nodiscard]] QCoro::Task<OrderedSet<QString>> storedSet(QString key)
{
    OrderedSet<QString> set;
    for (const QString &item : co_await storedList(std::move(key)))
        set.insert(item);
    co_return set;
}

// Items whose hidden-at cannot be read are skipped one by one; a room id may hold "|" itself.
OrderedMap<QString, qint64> hiddenRoomsOf(const QStringList &items)
{
    OrderedMap<QString, qint64> hidden;
    for (const QString &item : items) {
        const qsizetype bar = item.lastIndexOf(u'|');
        if (bar <= 0)
            continue;
        const QString digits = item.mid(bar + 1);
        bool ok = false;
        const qint64 hiddenAt = digits.toLongLong(&ok);
        if (!ok || !kHiddenAt.match(digits).hasMatch())
            continue;
        hidden.insert(item.left(bar), hiddenAt);
    }
    return hidden;
}

} // namespace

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
    return storeList(mutedKey(userId), roomIds.values());
}

QCoro::Task<OrderedMap<QString, qint64>> SharedChatPrefs::loadHidden(QString userId)
{
    co_return hiddenRoomsOf(co_await storedList(hiddenKey(userId)));
}

QCoro::Task<> SharedChatPrefs::saveHidden(QString userId, OrderedMap<QString, qint64> hidden)
{
    QStringList items;
    for (const auto &[roomId, hiddenAt] : hidden)
        items.append(roomId + u'|' + QString::number(hiddenAt));
    return storeList(hiddenKey(userId), items);
}

QCoro::Task<OrderedSet<QString>> SharedChatPrefs::loadAddedCards(QString userId)
{
    return storedSet(addedCardsKey(userId));
}

QCoro::Task<> SharedChatPrefs::saveAddedCards(QString userId, OrderedSet<QString> messageIds)
{
    return storeList(addedCardsKey(userId), messageIds.values());
}

} // namespace velto
