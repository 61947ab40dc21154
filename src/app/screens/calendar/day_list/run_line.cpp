/*
 * Shows the minutes an entry has been running or ran for, with a dot and, for a planned length, a
 * bar while it runs. All of it is worked out in refresh(), which the constructor, setEvent() and
 * the ticker call; the ticker is active only in the running state. The bar's share is
 * runMinutesNow() over plannedMinutes(), and RunProgress limits it to its range.
 */
#include "run_line.h"

#include "minute_ticker.h"
#include "models/time_range.h"
#include "theme/theme_scope.h"
#include "widgets/text_view.h"

#include <QBoxLayout>
#include <QPainter>

using namespace Qt::Literals::StringLiterals;

namespace velto {

namespace {

constexpr int kDot = 9;
constexpr double kGlow = 3;
constexpr int kBarHeight = 6;
constexpr TextLook kEndedLook{&AppTextTheme::labelMedium, &VeltoColors::accent, std::nullopt, QFont::Bold};
constexpr TextLook kRunningLook{&AppTextTheme::labelMedium, &VeltoColors::positiveInk, std::nullopt, QFont::Bold};

// The running dot with its glow.
class RunDot final : public QWidget
{
public:
    explicit RunDot(QWidget *parent) : QWidget(parent)
    {
        // A dot of 9 px with 3 px of glow on each side makes 15 px.
        const int side = kDot + 2 * static_cast<int>(kGlow);
        setFixedSize(side, side);
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        const QColor positive = velto(this).positive;
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        painter.setBrush(withOpacity(positive, 0.28));
        // The glow fills the whole widget and has to come first, or it would tint the dot.
        painter.drawEllipse(QRectF(rect()));
        painter.setBrush(positive);
        painter.drawEllipse(QRectF(kGlow, kGlow, kDot, kDot));
    }
};

// The planned length of a timed entry in whole minutes; 0 when it has none.
[[nodiscard]] qint64 plannedMinutes(const Event &event)
{
    // An end at or before the start counts as no plan, which also keeps zero and negative lengths
    // out of the later division.
    if (event.allDay || event.endAt <= event.startAt)
        return 0;
    // Integer division drops the seconds: 90 s gives 1, and a plan under a minute gives 0, so it
    // shows no bar either.
    return event.startAt.secsTo(event.endAt) / 60;
}

} // namespace

qint64 runMinutesNow(const Event &event)
{
    // An entry for which runMinutes() has no value counts as 0, so callers need no case for it.
    return event.runMinutes(veltoNow()).value_or(0);
}

RunProgress::RunProgress(QWidget *parent) : QWidget(parent)
{
    setObjectName(u"run-progress"_s);
    setFixedHeight(kBarHeight);
}

void RunProgress::setValue(double value)
{
    // A run past its plan keeps a full bar: 75 of 60 minutes gives 1.25, held at 1.
    m_value = std::clamp(value, 0.0, 1.0);
    update();
}

void RunProgress::paintEvent(QPaintEvent *)
{
    const QColor positive = velto(this).positive;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    const double radius = kBarHeight / 2.0;
    painter.setBrush(withOpacity(positive, 0.18));
    painter.drawRoundedRect(QRectF(rect()), radius, radius);
    // At 0 only the track shows. At 0.4 a track of 200 px gets a bar of 80 px.
    if (m_value > 0) {
        painter.setBrush(positive);
        painter.drawRoundedRect(QRectF(0, 0, width() * m_value, height()), radius, radius);
    }
}

// Made with its tile as parent: a line shown before it has one would open as a window.
RunLine::RunLine(const Event &event, Scheduler &scheduler, QWidget *parent)
    : QWidget(parent), m_event(event), m_dot(new RunDot(this)), m_text(new TextView({}, kRunningLook)),
      m_progress(new RunProgress), m_ticker(new MinuteTicker(scheduler, this, [this] { refresh(); }))
{
    m_text->setObjectName(u"run-line"_s);
    m_text->setElided(true);
    auto *row = new QHBoxLayout;
    row->setContentsMargins(0, 0, 0, 0);
    // 8 - 2 * 3 leaves 2 px between the glow and the text, which is 5 px from the dot itself.
    row->setSpacing(8 - 2 * static_cast<int>(kGlow));
    row->addWidget(m_dot);
    row->addWidget(m_text, 1);
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 2, 0, 0);
    column->setSpacing(6);
    column->addLayout(row);
    column->addWidget(m_progress);
    refresh();
}

void RunLine::setEvent(const Event &event)
{
    m_event = event;
    refresh();
}

QString RunLine::text() const
{
    return m_text->text();
}

void RunLine::refresh()
{
    const EventRunState state = m_event.runState();
    const bool running = state == EventRunState::running;
    // A tick comes through here too, but setActive() returns at once for an unchanged value, so
    // the timer is not restarted from its own callback.
    m_ticker->setActive(running);
    setVisible(state != EventRunState::idle);
    const qint64 minutes = runMinutesNow(m_event);
    m_dot->setVisible(running);
    m_text->setLook(running ? kRunningLook : kEndedLook);
    // An idle entry also takes the ended wording, unseen because the line is hidden above.
    m_text->setText(running ? u"하는 중 · %1분째"_s.arg(minutes) : u"%1분 했어요"_s.arg(minutes));
    const qint64 planned = plannedMinutes(m_event);
    m_progress->setVisible(running && planned > 0);
    // Guards the division; without a plan the bar keeps its old value but is hidden. 15 of 60
    // minutes gives 0.25.
    if (planned > 0)
        m_progress->setValue(static_cast<double>(minutes) / static_cast<double>(planned));
    // The bar keeps 4 px below it.
    layout()->setContentsMargins(0, 2, 0, m_progress->isVisibleTo(this) ? 4 : 0);
}

} // namespace velto
