#pragma once

#include <QString>
#include <QUrl>

#include <QCoro/QCoroTask>

#include <optional>

// What a tap on an entry's check box in a phone widget does once the phone starts the program in
// the background: the backend follows the widget, and the widget goes back when it cannot.
namespace velto {

class HomeWidgetBridge;

// The phone widgets' snapshot of the calendar, kept by the home-widget bridge.
class HomeWidgetSnapshotStore
{
public:
    // The bridge must outlive the store.
    explicit HomeWidgetSnapshotStore(HomeWidgetBridge &bridge) : m_bridge(bridge) {}

    [[nodiscard]] std::optional<QString> read();
    // Stores the text and has both widgets redrawn.
    void write(const QString &snapshot);

private:
    void setUp();

    HomeWidgetBridge &m_bridge;
    bool m_setUp = false;
};

// Writes an entry's done flag.
class DoneWriter
{
public:
    virtual ~DoneWriter() = default;
    // Whether the backend took it.
    [[nodiscard]] virtual QCoro::Task<bool> setDone(QString id, bool done) = 0;
};

// Straight into the backend's events table, as the signed-in user; false without a backend, a
// user or a reply.
class SupabaseDoneWriter final : public DoneWriter
{
public:
    [[nodiscard]] QCoro::Task<bool> setDone(QString id, bool done) override;
};

inline const QString kSnapshotDataId = QStringLiteral("velto_snapshot");
inline const QString kMonthWidgetName = QStringLiteral("VeltoMonthWidget");
inline const QString kListWidgetName = QStringLiteral("VeltoListWidget");

// The snapshot with the entry's done flag set and its day's done count moved along, or none when
// nothing changed (or the text is not a snapshot).
[[nodiscard]] std::optional<QString> flipDoneInSnapshot(const QString &snapshot, const QString &id, bool done);

// A "toggle" link: whether the backend took the change. When it did not, the snapshot shows the
// entry's old state again.
[[nodiscard]] QCoro::Task<bool> handleWidgetToggle(QUrl link, HomeWidgetSnapshotStore &store, DoneWriter &writer);

// What the bridge would start in the background for a tapped link; a missing link does nothing.
[[nodiscard]] QCoro::Task<> phoneWidgetBackgroundCallback(std::optional<QUrl> link, HomeWidgetBridge &bridge);

} // namespace velto
