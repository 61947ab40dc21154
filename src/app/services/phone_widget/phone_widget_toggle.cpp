/*
 * Takes a tapped link to the backend and, when that fails, puts the stored snapshot back.
 * phoneWidgetBackgroundCallback builds a store and a writer for the one call; handleWidgetToggle
 * parses the link, awaits the writer and touches the snapshot only on failure. The snapshot is
 * JSON: `list` maps a key to a group with an `events` array, and `days` holds under the same keys
 * the counts `d` (done) and `t` (total), which flipDoneInSnapshot keeps in step with the entries.
 */
#include "phone_widget_toggle.h"

#include "data/backend/supabase_setup.h"
#include "data/remote/supabase_table.h"
#include "data/remote/wire_time.h"
#include "home_widget_bridge.h"
#include "models/micro_date_time.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLoggingCategory>
#include <QUrlQuery>

#include <algorithm>
#include <cmath>

using namespace Qt::Literals::StringLiterals;

namespace velto {

Q_LOGGING_CATEGORY(phoneWidgetLog, "velto.phonewidget")

namespace {

// The phone widgets as both phone systems name them, in the order they are redrawn.
const QString kAndroidClassPrefix = u"com.velto.app."_s;

// A count of the snapshot, cut to a whole number; 0 when missing.
qint64 wholeCount(const QJsonObject &day, const QString &key)
{
    // Cut towards zero: 2.7 gives 2 and -0.5 gives 0. A value that is no number counts as 0 too.
    return static_cast<qint64>(std::trunc(day.value(key).toDouble(0)));
}

// The day's done count one up or down, within 0 and its total. A negative total leaves the count
// alone: no count fits between 0 and it.
void moveDoneCount(QJsonObject &days, const QString &key, bool done)
{
    // Inserting here would add a day the snapshot does not have.
    if (!days.value(key).isObject())
        return;
    QJsonObject day = days.value(key).toObject();
    const qint64 total = wholeCount(day, u"t"_s);
    // std::clamp is undefined when its upper bound lies below the lower one, so this has to leave
    // before it.
    if (total < 0)
        return;
    const qint64 moved = wholeCount(day, u"d"_s) + (done ? 1 : -1);
    // With a total of 3, a done count of 3 going up gives 4 and is cut to 3; a count of 0 going
    // down gives -1 and stays 0.
    day.insert(u"d"_s, std::clamp<qint64>(moved, 0, total));
    days.insert(key, day);
}

} // namespace

std::optional<QString> HomeWidgetSnapshotStore::read()
{
    setUp();
    return m_bridge.data(kSnapshotDataId);
}

void HomeWidgetSnapshotStore::write(const QString &snapshot)
{
    setUp();
    // Saved before the redraws are asked for, so that a widget reading it then finds the new text.
    m_bridge.saveData(kSnapshotDataId, snapshot);
    for (const QString &name : {kMonthWidgetName, kListWidgetName})
        m_bridge.redraw(name, kAndroidClassPrefix + name);
}

void HomeWidgetSnapshotStore::setUp()
{
    if (m_setUp)
        return;
    m_bridge.setUp();
    // Set only once the bridge has returned: a set-up that raises is tried again at the next read
    // or write.
    m_setUp = true;
}

QCoro::Task<bool> SupabaseDoneWriter::setDone(QString id, bool done)
{
    try {
        const std::unique_ptr<backend::SupabaseClient> client = co_await SupabaseSetup::initialize();
        if (!client)
            co_return false;
        const std::optional<backend::AuthUser> user = client->auth().currentUser();
        if (!user)
            co_return false;
        SupabaseTable events(*client, CalendarTables::events, user->id);
        QCoro::Task<> update =
            events.updateWhere({{u"done"_s, done}, {u"updated_at"_s, utcStamp(MicroDateTime::currentDateTimeUtc())}},
                               RowFilter{.eq = {{u"id"_s, id}}, .isNull = {}, .notNull = {}});
        co_await std::move(update);
        // Says that the update raised nothing; whether a row had this id is not looked at.
        co_return true;
    } catch (const std::exception &error) {
        // Turned into false rather than passed on, because the caller puts the snapshot back on
        // false.
        qCInfo(phoneWidgetLog, "the backend did not take a widget's done flag: %s", error.what());
        co_return false;
    }
}

std::optional<QString> flipDoneInSnapshot(const QString &snapshot, const QString &id, bool done)
{
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(snapshot.toUtf8(), &error);
    if (error.error != QJsonParseError::NoError || !document.isObject())
        return std::nullopt;
    QJsonObject root = document.object();
    if (!root.value(u"list"_s).isObject())
        return std::nullopt;
    QJsonObject list = root.value(u"list"_s).toObject();
    QJsonObject days = root.value(u"days"_s).toObject();
    // Without a `days` object the counts are skipped and none is written, so the snapshot keeps
    // its shape.
    const bool hasDays = root.value(u"days"_s).isObject();
    bool changed = false;
    // keys() is a list of its own, so replacing groups inside the loop does not disturb the walk.
    for (const QString &key : list.keys()) {
        QJsonObject group = list.value(key).toObject();
        if (!group.value(u"events"_s).isArray())
            continue;
        QJsonArray entries = group.value(u"events"_s).toArray();
        bool groupChanged = false;
        for (qsizetype i = 0; i < entries.size(); ++i) {
            QJsonObject entry = entries.at(i).toObject();
            // An entry already in the wanted state is skipped, so its day's count is not moved a
            // second time and a repeated flip gives none.
            if (!entries.at(i).isObject() || entry.value(u"id"_s) != QJsonValue(id) ||
                entry.value(u"done"_s) == QJsonValue(done))
                continue;
            entry.insert(u"done"_s, done);
            entries.replace(i, entry);
            groupChanged = true;
            if (hasDays)
                moveDoneCount(days, key, done);
        }
        if (!groupChanged)
            continue;
        // Qt's JSON values are copies: a change reaches the text only when each level is put back,
        // entry into array, array into group, group into list and list into root.
        group.insert(u"events"_s, entries);
        list.insert(key, group);
        changed = true;
    }
    if (!changed)
        return std::nullopt;
    root.insert(u"list"_s, list);
    if (hasDays)
        root.insert(u"days"_s, days);
    return QString::fromUtf8(QJsonDocument(root).toJson(QJsonDocument::Compact));
}

QCoro::Task<bool> handleWidgetToggle(QUrl link, HomeWidgetSnapshotStore &store, DoneWriter &writer)
{
    const QUrlQuery query(link);
    const QString id = query.queryItemValue(u"id"_s, QUrl::FullyDecoded);
    if (link.host() != u"toggle"_s || id.isEmpty())
        co_return false;
    // Only exactly `1` means done; a missing or different value means not done. A query of
    // id=a1&done=1 thus marks a1 done.
    const bool done = query.queryItemValue(u"done"_s) == u"1"_s;
    const bool ok = co_await writer.setDone(id, done);
    if (ok)
        co_return true;
    // The widget already shows the new state; it goes back to the old one.
    if (const std::optional<QString> snapshot = store.read()) {
        // The snapshot is read after the backend has answered, so what was stored in the meantime
        // is kept. When the entry is gone or shows the old state already, the flip gives none and
        // nothing is written or redrawn.
        if (const std::optional<QString> restored = flipDoneInSnapshot(*snapshot, id, !done))
            store.write(*restored);
    }
    co_return false;
}

QCoro::Task<> phoneWidgetBackgroundCallback(std::optional<QUrl> link, HomeWidgetBridge &bridge)
{
    if (!link)
        co_return;
    // Both live in this coroutine's frame until the toggle has ended; the bridge is only referred
    // to and has to outlive the task.
    HomeWidgetSnapshotStore store(bridge);
    SupabaseDoneWriter writer;
    co_await handleWidgetToggle(*link, store, writer);
}

} // namespace velto
