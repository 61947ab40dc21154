/*
 * Moves a tile sideways under the finger, shows a panel in the gap it leaves and turns the release
 * into a start or stop of the entry. SidewaysDrag reports press, movement and release; setOffset()
 * is the one place that moves tile and panel together, both for the drag and for the spring that
 * brings the tile home. Swipes and the tile's two actions meet in startGesture() and
 * stopGesture(), which check the run state before calling the SwipeActions callbacks.
 */
#include "swipe_tile.h"

#include "event_tile.h"
#include "theme/theme_scope.h"
#include "theme/velto_text.h"
#include "widgets/desktop/control_actions.h"
#include "widgets/feedback/haptics.h"
#include "widgets/gestures/sideways_drag.h"
#include "widgets/motion/reduced_motion.h"
#include "widgets/wanted_height.h"

#include <QAction>
#include <QPainter>
#include <QPainterPath>
#include <QVariantAnimation>

using namespace Qt::Literals::StringLiterals;

namespace velto {

namespace {

constexpr double kLabelInset = 16;

// What lies under the tile while it is dragged aside: the colour and the word of the gesture that
// letting go would make.
class UnderPanel final : public QWidget
{
public:
    UnderPanel(const EventTile &tile, QWidget *parent) : QWidget(parent), m_tile(tile)
    {
        setAttribute(Qt::WA_TransparentForMouseEvents);
    }

    // The sign picks the side: below 0 the tile has gone left and the gap is on the right. The
    // object name follows the side, and at exactly 0 the panel hides.
    void setOffset(double offset)
    {
        m_offset = offset;
        setObjectName(offset < 0 ? u"swipe-under-left"_s : u"swipe-under-right"_s);
        setVisible(offset != 0);
        update();
    }

    // Words with ▶ or ■ name an act that will happen; the others name the state that makes the
    // gesture pointless, such as "끝남" for a rightward swipe on an ended entry.
    [[nodiscard]] QString label() const
    {
        switch (m_tile.shownEvent().runState()) {
        case EventRunState::running:
            return m_offset < 0 ? u"하는 중"_s : u"■ 끝내기"_s;
        case EventRunState::ended:
            return m_offset < 0 ? u"▶ 시작"_s : u"끝남"_s;
        case EventRunState::idle:
            break;
        }
        return m_offset < 0 ? u"▶ 시작"_s : u"시작 전"_s;
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        const VeltoColors colors = velto(this);
        const bool running = m_tile.shownEvent().runState() == EventRunState::running;
        // Muted stays for a gesture that would be refused: left while running, right while idle or
        // ended. This has to agree with the checks in startGesture() and stopGesture().
        QColor fill = colors.inkMuted;
        if (m_offset < 0 && !running)
            fill = colors.positive;
        else if (m_offset > 0 && running)
            fill = colors.accent;
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        // Fades fill and label alike: 18 px of drag gives 18 / 36 = 0.5, and from 36 px on the
        // panel is opaque.
        painter.setOpacity(underPanelOpacity(m_offset));
        QPainterPath shape;
        shape.addRoundedRect(QRectF(rect()), EventTile::cornerRadius, EventTile::cornerRadius);
        painter.fillPath(shape, fill);
        painter.setPen(Qt::white);
        painter.setFont(
            veltoText(this, Qt::white, 13, {.fontWeight = QFont::ExtraBold}).toFont(themeOf(this)->textScale));
        const QRectF box = QRectF(rect()).adjusted(kLabelInset, 0, -kLabelInset, 0);
        // The label stands at the edge the tile uncovers first: on the right for a leftward swipe.
        painter.drawText(box, (m_offset < 0 ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter, label());
    }

private:
    const EventTile &m_tile;
    double m_offset = 0;
};

} // namespace

SwipeTile::SwipeTile(EventTile *tile, SwipeActions actions, QWidget *parent)
    : QWidget(parent), m_tile(tile), m_actions(std::move(actions)), m_under(new UnderPanel(*tile, this)),
      m_spring(new QVariantAnimation(this))
{
    setObjectName(u"swipe-"_s + tile->shownEvent().id);
    // Hidden explicitly, or it would appear together with its parent.
    m_under->hide();
    tile->setParent(this);
    tile->raise();
    auto *drag = new SidewaysDrag(tile);
    // A press can catch the tile while it springs back. The offset at that moment becomes the base
    // of the new drag: caught at 40 and dragged by -130, the tile stands at -90, which is past the
    // trigger.
    connect(drag, &SidewaysDrag::pressed, this, [this] {
        m_spring->stop();
        m_pressOffset = m_offset;
    });
    connect(drag, &SidewaysDrag::started, m_tile, &EventTile::cancelPress);
    connect(drag, &SidewaysDrag::moved, this, [this](double dx) { setOffset(clampSwipe(m_pressOffset + dx)); });
    connect(drag, &SidewaysDrag::released, this, &SwipeTile::release);
    m_spring->setDuration(static_cast<int>(springBack.count()));
    m_spring->setEasingCurve(QEasingCurve::OutCubic);
    // Setting the start or end value of a stopped QVariantAnimation can emit valueChanged too;
    // without the state check release() would make the tile jump before the spring runs.
    connect(m_spring, &QVariantAnimation::valueChanged, this, [this](const QVariant &value) {
        if (m_spring->state() == QAbstractAnimation::Running)
            setOffset(value.toDouble());
    });
    // Lands on exactly 0, which also hides the panel. stop() in mid-run does not emit finished, so
    // a caught tile stays where it is.
    connect(m_spring, &QVariantAnimation::finished, this, [this] { setOffset(0); });

    // The two gestures as the tile's actions, for those who cannot drag: in its menu, on Ctrl and
    // the arrow of the swipe's way, and for assistive technology; only the one that fits the entry's
    // run state is offered (a tile is made anew for every new entry value).
    const bool running = tile->shownEvent().runState() == EventRunState::running;
    auto *start = new QAction(u"시작"_s, tile);
    start->setObjectName(u"tile-start"_s);
    start->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Left));
    auto *stop = new QAction(u"끝내기"_s, tile);
    stop->setObjectName(u"tile-stop"_s);
    stop->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Right));
    // An ended entry gets the start action as well, since startGesture() refuses only a running
    // one.
    start->setVisible(!running);
    stop->setVisible(running);
    connect(start, &QAction::triggered, this, &SwipeTile::startGesture);
    connect(stop, &QAction::triggered, this, &SwipeTile::stopGesture);
    tile->addActions({start, stop});
    offerActions(tile);
}

QSize SwipeTile::sizeHint() const
{
    return m_tile->sizeHint();
}

QSize SwipeTile::minimumSizeHint() const
{
    return m_tile->minimumSizeHint();
}

// The tile is shifted and never narrowed, so it is measured at the full width.
int SwipeTile::heightForWidth(int width) const
{
    return wantedHeight(m_tile, width);
}

// The haptic comes first and so is felt for a refused gesture too.
void SwipeTile::startGesture()
{
    hapticMediumImpact();
    if (m_tile->shownEvent().runState() == EventRunState::running) {
        m_actions.message(u"이미 하는 중이에요"_s);
        return;
    }
    m_actions.start();
}

void SwipeTile::stopGesture()
{
    hapticMediumImpact();
    switch (m_tile->shownEvent().runState()) {
    case EventRunState::running:
        m_actions.stop();
        return;
    case EventRunState::ended:
        m_actions.message(u"이미 끝났어요"_s);
        return;
    case EventRunState::idle:
        m_actions.message(u"아직 시작 전이에요"_s);
        return;
    }
}

void SwipeTile::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    m_under->setGeometry(rect());
    // Keeps the current offset, so a new size in the middle of a drag does not snap the tile back.
    m_tile->setGeometry(qRound(m_offset), 0, width(), height());
}

void SwipeTile::setOffset(double offset)
{
    m_offset = offset;
    static_cast<UnderPanel *>(m_under)->setOffset(offset);
    m_tile->move(qRound(offset), 0);
}

void SwipeTile::release()
{
    // Read before the spring starts, as the spring changes m_offset from then on. The gesture
    // itself runs last, after everything release() needs from the members.
    const SwipeGesture gesture = swipeGestureAt(m_offset);
    m_spring->stop();
    m_spring->setStartValue(m_offset);
    m_spring->setEndValue(0.0);
    play(m_spring);
    switch (gesture) {
    case SwipeGesture::start:
        startGesture();
        break;
    case SwipeGesture::stop:
        stopGesture();
        break;
    case SwipeGesture::none:
        break;
    }
}

} // namespace velto
