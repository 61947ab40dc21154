/*
 * Shows the month and year in one line and turns a left-button drag on them into a single
 * dragBegun signal. The press stores its position, moves are measured against it, and the release
 * or the signal itself clears it. Moving the window is left to whoever receives the signal.
 */
#include "widget_drag_area.h"

#include "widgets/fitted_line.h"
#include "widgets/text_view.h"

#include <QApplication>
#include <QDate>
#include <QHBoxLayout>
#include <QMouseEvent>

using namespace Qt::Literals::StringLiterals;

namespace velto {

namespace {

constexpr TextLook kMonthLook{&AppTextTheme::headlineSmall, &AppColorScheme::onSurface, 22, QFont::Bold};
constexpr TextLook kYearLook{&AppTextTheme::bodySmall, &VeltoColors::inkSoft, std::nullopt, QFont::Medium};
constexpr int kYearGap = 6;

} // namespace

WidgetDragArea::WidgetDragArea(QWidget *parent)
    : QWidget(parent), m_month(new TextView({}, kMonthLook)), m_year(new TextView({}, kYearLook))
{
    setObjectName(u"widget-drag"_s);
    m_month->setObjectName(u"widget-month"_s);
    m_year->setObjectName(u"widget-year"_s);
    auto *line = new FittedLine(kYearGap);
    line->add(m_month);
    line->add(m_year);
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->addWidget(line, 1, Qt::AlignVCenter);
    setCursor(Qt::OpenHandCursor);
}

void WidgetDragArea::setMonth(const QDate &month)
{
    m_month->setText(u"%1월"_s.arg(month.month()));
    m_year->setText(QString::number(month.year()));
}

void WidgetDragArea::mousePressEvent(QMouseEvent *event)
{
    // The base handler is not called, as it would ignore the press and the moves that follow would
    // go to the parent.
    if (event->button() == Qt::LeftButton)
        m_pressedAt = event->position().toPoint();
}

void WidgetDragArea::mouseMoveEvent(QMouseEvent *event)
{
    // With a start distance of 10, a move of 6 right and 4 down adds up to 10 and begins the drag;
    // 5 and 4 do not.
    if (!m_pressedAt ||
        (event->position().toPoint() - *m_pressedAt).manhattanLength() < QApplication::startDragDistance())
        return;
    // Cleared before the signal, so one press begins at most one drag, even if the release never
    // arrives here.
    m_pressedAt.reset();
    Q_EMIT dragBegun();
}

void WidgetDragArea::mouseReleaseEvent(QMouseEvent *)
{
    m_pressedAt.reset();
}

} // namespace velto
