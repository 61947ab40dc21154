/*
 * Lays out segments on a track and reports which one the user asks for. A click or a handled key
 * only emits `picked`; the choice changes when the owner calls `setChosen()`, which sends the
 * segments gliding. The segments paint their own cards, while the control paints the track and the
 * cards' shadows beneath them, so it repaints as they step. `m_segments` is in the order of the
 * choices, and an index means the same in every call and signal.
 */
#include "segmented_control.h"

#include "segment.h"
#include "theme/theme_scope.h"
#include "widgets/desktop/accessible_role.h"
#include "widgets/desktop/pressable.h"
#include "widgets/paint/soft_shadow.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QPainter>
#include <QPainterPath>

namespace velto {

namespace {
constexpr double kTrackRadius = 14;
} // namespace

SegmentedControl::SegmentedControl(const SegmentedLook &look, const QList<SegmentChoice> &choices, int chosen,
                                   QWidget *parent)
    : QWidget(parent), m_look(look), m_chosen(chosen)
{
    setAccessibleRole(this, QAccessible::Grouping);
    const bool content = look.width == SegmentedLook::Width::content;
    if (content)
        setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(look.trackPadding, look.trackPadding, look.trackPadding, look.trackPadding);
    row->setSpacing(0);
    if (content)
        row->setSizeConstraint(QLayout::SetFixedSize);
    for (int index = 0; index < choices.size(); ++index) {
        // A `chosen` that matches no index, such as -1, leaves every segment unchosen.
        auto *segment = new Segment(look, choices[index], index == chosen, this);
        connect(segment, &QAbstractButton::clicked, this, [this, index] { Q_EMIT picked(index); });
        // The chosen card's shadow lies on the track.
        if (look.cardShadow)
            connect(segment, &Segment::selectionStepped, this, qOverload<>(&QWidget::update));
        // Lets the control see key presses before the segment handles them.
        segment->installEventFilter(this);
        row->addWidget(segment, content ? 0 : 1);
        m_segments.append(segment);
    }
}

void SegmentedControl::setChosen(int index)
{
    if (index == m_chosen)
        return;
    m_chosen = index;
    for (int each = 0; each < m_segments.size(); ++each)
        m_segments[each]->setChosen(each == index);
}

void SegmentedControl::setDot(int index, const QColor &color)
{
    // The index must be that of an existing segment; it is not checked here.
    m_segments[index]->setDot(color);
}

std::optional<int> SegmentedControl::keyedIndex(int from, const QKeyEvent &key) const
{
    // Arrow keys may arrive with the keypad modifier, so it is let through. Any other modifier
    // leaves the key to the rest of the program.
    if (key.modifiers() != Qt::NoModifier && key.modifiers() != Qt::KeypadModifier)
        return std::nullopt;
    // Left and Right follow the mirrored layout: from segment 1, Left gives 0, or 2 when laid out
    // right to left. Up and Down are not mirrored.
    const int forward = isRightToLeft() ? -1 : 1;
    switch (key.key()) {
    case Qt::Key_Left:
        // May lie outside the row, as -1 does from the first segment; the caller checks the range.
        return from - forward;
    case Qt::Key_Right:
        return from + forward;
    case Qt::Key_Up:
        return from - 1;
    case Qt::Key_Down:
        return from + 1;
    case Qt::Key_Home:
        return 0;
    case Qt::Key_End:
        return int(m_segments.size()) - 1;
    default:
        return std::nullopt;
    }
}

bool SegmentedControl::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::KeyPress)
        return QWidget::eventFilter(watched, event);
    // The cast holds because the filter is installed on segments alone. Keys move from the segment
    // that received them, which need not be the chosen one.
    const int from = int(m_segments.indexOf(static_cast<Segment *>(watched)));
    const std::optional<int> to = keyedIndex(from, *static_cast<QKeyEvent *>(event));
    if (!to)
        return QWidget::eventFilter(watched, event);
    // Past either end the key does nothing, and nothing around scrolls with it either.
    if (*to >= 0 && *to < m_segments.size() && *to != from && m_segments[*to]->isEnabled()) {
        m_segments[*to]->setFocus(Qt::TabFocusReason);
        Q_EMIT picked(*to);
    }
    return true;
}

void SegmentedControl::paintEvent(QPaintEvent *)
{
    QPainterPath track;
    track.addRoundedRect(QRectF(rect()), kTrackRadius, kTrackRadius);
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillPath(track, velto(this).panelFill);
    if (!m_look.cardShadow)
        return;
    for (const Segment *segment : m_segments) {
        // During a glide both the old and the new segment are above 0, so their shadows
        // cross-fade.
        if (segment->selection() <= 0)
            continue;
        painter.save();
        // An inset card has room for its shadow within the segment. A card filling its segment
        // casts it onto the neighbouring track, held inside the track's rounded outline.
        if (m_look.cardInset > 0)
            painter.setClipRect(segment->geometry());
        else
            painter.setClipPath(track);
        // The segment's own dimming does not reach this painter, so it is repeated for the shadow.
        painter.setOpacity(segment->selection() * (segment->isEnabled() ? 1.0 : Pressable::disabledOpacity));
        // From the segment's pixels to the control's: a segment at x 3 with an inset of 2 has its
        // card at 5.
        const QRectF card = segment->cardBox().translated(segment->pos());
        paintSoftShadow(painter, card, Segment::cornerRadius, *m_look.cardShadow);
        painter.restore();
    }
}

} // namespace velto
