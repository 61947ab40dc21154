#pragma once

#include "base/scheduler.h"
#include "widgets/frame/open_route.h"

#include <QDate>
#include <QPointer>
#include <QWidget>

#include <QCoro/QCoroTask>

#include <memory>
#include <optional>

class QPlainTextEdit;

namespace velto::state {
class Container;
} // namespace velto::state

namespace velto {

class DayNoteSaver;
class MessageBar;
class TextView;

// The memo of one day on a floating card: up to 500 characters, saved by itself 900 ms after the
// last change, as it closes (by its button, Escape or the scrim: before its way out plays) and when
// the pad goes away; an empty memo deletes the day's memo. Until
// the day's stored memo is known the field takes no typing, so it never replaces a memo it did not
// show.
class DayMemoPad : public QWidget
{
    Q_OBJECT

public:
    static constexpr std::chrono::milliseconds saveDelay{900};
    static constexpr int maxWidth = 400;
    // Room around the card for its shadow.
    static constexpr int shadowMargin = 32;

    DayMemoPad(QDate day, state::Container &container, RouteResult<NoResult> route, QWidget *parent = nullptr);
    ~DayMemoPad() override;

    [[nodiscard]] QPlainTextEdit *field() const { return m_field; }
    // Saves what the field holds now, unless nothing changed.
    void saveNow();
    // Saves and closes the pad.
    void close();

    [[nodiscard]] bool hasHeightForWidth() const override { return true; }
    [[nodiscard]] int heightForWidth(int width) const override;
    [[nodiscard]] QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    // What the field holds goes to the store now, before the pad starts on its way out.
    void saveBeforeLeaving();
    void learn(const QString &stored);
    void keepWithinLimit(int position, int added);
    void changed();

    QDate m_day;
    Scheduler &m_scheduler;
    RouteResult<NoResult> m_route;
    QPlainTextEdit *m_field;
    TextView *m_count;
    // Made once the stored memo is known.
    std::shared_ptr<DayNoteSaver> m_saver;
    QPointer<MessageBar> m_messages;
    Timer m_pending;
};

// Opens the memo pad of `day` over the dimmed window, growing out of `position` (a point on the
// screen; none for the window's centre). Ends when the pad has closed.
[[nodiscard]] QCoro::Task<> showDayMemoPad(const QWidget *context, QDate day,
                                           std::optional<QPoint> position = std::nullopt);

} // namespace velto
