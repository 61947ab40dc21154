/*
 * Runs the handling of a toggle link from the home screen widget against a fake bridge and a fake
 * writer. The link's id and state go to the writer; if it refuses, the snapshot held by the bridge
 * is set to the opposite state and the widgets are redrawn. The fixture's bridge outlives each
 * toggle() call, so tests fill it beforehand and read its contents and log afterwards.
 */
#include "services/phone_widget/home_widget_bridge.h"
#include "services/phone_widget/phone_widget_toggle.h"
#include "support/wait_for_task.h"

#include <QHash>
#include <QJsonDocument>
#include <QJsonObject>
#include <QStringList>

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

namespace velto {
namespace {

// The log keeps setUp, saves and redraws in call order; reads leave no trace in it.
class FakeBridge final : public HomeWidgetBridge
{
public:
    void setUp() override { log.append(u"setUp"_s); }
    [[nodiscard]] std::optional<QString> data(const QString &id) override
    {
        // An id that was never stored gives no value, which differs from a stored empty text.
        if (!stored.contains(id))
            return std::nullopt;
        return stored.value(id);
    }
    void saveData(const QString &id, const QString &text) override
    {
        log.append(u"save "_s + id);
        stored.insert(id, text);
    }
    void redraw(const QString &name, const QString &androidClass) override
    {
        log.append(u"redraw %1 %2"_s.arg(name, androidClass));
    }

    QHash<QString, QString> stored;
    QStringList log;
};

class FakeWriter final : public DoneWriter
{
public:
    explicit FakeWriter(bool accepts) : m_accepts(accepts) {}

    [[nodiscard]] QCoro::Task<bool> setDone(QString id, bool done) override
    {
        // The call is noted before the answer, so refused changes are listed too. The flag is
        // written as a number: "e1=1" or "e1=0".
        calls.append(u"%1=%2"_s.arg(id).arg(done));
        co_return m_accepts;
    }

    QStringList calls;

private:
    bool m_accepts;
};

// The snapshot already shows e1 as done, with 1 of 1 counted, so a refused "done=1" has something
// to undo.
const QString kSnapshot = uR"({"list":{"k":{"events":[{"id":"e1","done":true}]}},"days":{"k":{"t":1,"d":1}}})"_s;

class WidgetToggle : public testing::Test
{
protected:
    bool toggle(const QString &link, bool backendTakesIt)
    {
        // Writer and store are locals that the task uses by reference, so the wait must end before
        // they go out of scope. The calls are copied out for the same reason.
        FakeWriter writer(backendTakesIt);
        HomeWidgetSnapshotStore store(bridge);
        const bool ok = test::waitForTask(handleWidgetToggle(QUrl(link), store, writer));
        writes = writer.calls;
        return ok;
    }

    FakeBridge bridge;
    QStringList writes;
};

TEST_F(WidgetToggle, TakenChangeLeavesTheSnapshotAlone)
{
    bridge.stored.insert(kSnapshotDataId, kSnapshot);
    EXPECT_TRUE(toggle(u"velto://toggle?id=e1&done=1"_s, true));
    EXPECT_EQ(writes, QStringList{u"e1=1"_s});
    EXPECT_EQ(bridge.stored.value(kSnapshotDataId), kSnapshot);
    EXPECT_TRUE(bridge.log.isEmpty());
}

TEST_F(WidgetToggle, RefusedChangePutsTheOldStateBack)
{
    bridge.stored.insert(kSnapshotDataId, kSnapshot);
    EXPECT_FALSE(toggle(u"velto://toggle?id=e1&done=1"_s, false));
    // The refused state was done, so the entry goes back to not done and the count from 1 to 0.
    const QJsonObject root = QJsonDocument::fromJson(bridge.stored.value(kSnapshotDataId).toUtf8()).object();
    EXPECT_FALSE(root[u"list"_s][u"k"_s][u"events"_s][0][u"done"_s].toBool());
    EXPECT_EQ(root[u"days"_s][u"k"_s][u"d"_s].toInt(), 0);
    // The order matters: the restored text must be saved before the two widgets are redrawn from
    // it.
    EXPECT_EQ(bridge.log, (QStringList{u"setUp"_s, u"save velto_snapshot"_s,
                                       u"redraw VeltoMonthWidget com.velto.app.VeltoMonthWidget"_s,
                                       u"redraw VeltoListWidget com.velto.app.VeltoListWidget"_s}));
}

TEST_F(WidgetToggle, SnapshotAlreadyInTheOldStateIsNotRewritten)
{
    bridge.stored.insert(kSnapshotDataId, kSnapshot);
    // Anything but "1" means not done; the old state, done, is what the snapshot shows.
    EXPECT_FALSE(toggle(u"velto://toggle?id=e1&done=yes"_s, false));
    EXPECT_EQ(writes, QStringList{u"e1=0"_s});
    // The store was set up to read the snapshot, but the flip gave no value, so no save or redraw
    // follows.
    EXPECT_EQ(bridge.log, QStringList{u"setUp"_s});
}

TEST_F(WidgetToggle, OtherLinksTouchNothing)
{
    bridge.stored.insert(kSnapshotDataId, kSnapshot);
    // A wrong host, a missing id and an empty id. The writer would refuse, so a link that got
    // through would show in both writes and the log.
    for (const QString &link :
         {u"velto://open?id=e1&done=1"_s, u"velto://toggle?done=1"_s, u"velto://toggle?id=&done=1"_s}) {
        EXPECT_FALSE(toggle(link, false)) << link.toStdString();
        EXPECT_TRUE(writes.isEmpty()) << link.toStdString();
    }
    EXPECT_TRUE(bridge.log.isEmpty());
}

TEST_F(WidgetToggle, MissingSnapshotIsLeftAlone)
{
    EXPECT_FALSE(toggle(u"velto://toggle?id=e1&done=0"_s, false));
    EXPECT_EQ(bridge.log, QStringList{u"setUp"_s});
    EXPECT_FALSE(bridge.stored.contains(kSnapshotDataId));
}

TEST(PhoneWidgetCallback, MissingLinkDoesNothing)
{
    FakeBridge bridge;
    // Without a link not even setUp is called.
    test::waitForTask(phoneWidgetBackgroundCallback(std::nullopt, bridge));
    EXPECT_TRUE(bridge.log.isEmpty());
}

} // namespace
} // namespace velto
