#include "tour_overlay.h"

#include "base/scheduler.h"
#include "providers/shell/tour_providers.h"
#include "state/state.h"
#include "widgets/desktop/pressable.h"
#include "widgets/frame/navigator.h"
#include "widgets/motion/reduced_motion.h"
#include "widgets/tour/tour_card.h"
#include "widgets/tour/tour_geometry.h"
#include "widgets/tour/tour_scrim.h"

#include <QAbstractScrollArea>
#include <QApplication>
#include <QKeyEvent>
#include <QPropertyAnimation>
#include <QScrollBar>

#include <algorithm>
#include <utility>

using namespace Qt::Literals::StringLiterals;

namespace velto {

namespace {

[[nodiscard]] QString stepKeyOf(const TourState &state)
{
    return u"%1:%2:%3"_s.arg(state.screen.value_or(QString()), state.step()->id).arg(state.steps.size());
}

// The nearest area around the widget that scrolls up and down, below `outside`.
[[nodiscard]] QAbstractScrollArea *scrollAreaAround(QWidget *widget, const QWidget *outside)
{
    for (QWidget *at = widget->parentWidget(); at != nullptr && at != outside; at = at->parentWidget()) {
        auto *area = qobject_cast<QAbstractScrollArea *>(at);
        if (area != nullptr && area->verticalScrollBar()->maximum() > 0)
            return area;
    }
    return nullptr;
}

[[nodiscard]] bool isTourKey(int key)
{
    return key == Qt::Key_Right || key == Qt::Key_Left || key == Qt::Key_Return || key == Qt::Key_Enter ||
           key == Qt::Key_Escape;
}

} // namespace

TourOverlay::TourOverlay(state::Container &container, QWidget *parent)
    : QWidget(parent), m_container(container), m_scrim(new TourScrim(this)), m_card(new TourCard(this))
{
    setObjectName(u"tour-overlay"_s);
    setFocusPolicy(Qt::StrongFocus);
    setAttribute(Qt::WA_NoMousePropagation);
    hide();
    m_card->hide();
    m_card->installEventFilter(this);
    connect(m_card, &TourCard::nextRequested, this, [this] { controller().next(); });
    connect(m_card, &TourCard::backRequested, this, [this] { controller().back(); });
    connect(m_card, &TourCard::skipRequested, this, [this] { controller().skip(); });
    container.watcher(this)->watch(tourControllerProvider, [this](const TourState &state) { showState(state); });
}

TourOverlay::~TourOverlay() = default;

TourController &TourOverlay::controller() const
{
    return m_container.notifier(tourControllerProvider);
}

void TourOverlay::showState(const TourState &state)
{
    if (!state.active()) {
        stop();
        return;
    }
    if (isHidden())
        start();
    m_card->setState(state);
    const QString key = stepKeyOf(state);
    if (key != m_stepKey) {
        m_stepKey = key;
        afterFrame([key](TourOverlay &overlay) { overlay.prepare(key); });
    }
    placeCard();
}

void TourOverlay::start()
{
    m_focusBefore = FocusBefore::now(this);
    show();
    raise();
    setFocus(Qt::OtherFocusReason);
}

void TourOverlay::stop()
{
    m_target.reset();
    m_stepKey.reset();
    m_scrim->setHole(std::nullopt, false);
    m_card->hide();
    delete m_scroll;
    for (const ScrolledFrom &from : std::exchange(m_scrolledFrom, {})) {
        if (from.bar)
            from.bar->setValue(from.value);
    }
    if (isHidden())
        return;
    // The focus leaves before the overlay hides: hiding it with the focus would hand the focus on as
    // Tab does, to the window's first control, ringed and with its tooltip up.
    if (hasFocus() || isAncestorOf(QApplication::focusWidget())) {
        if (Navigator *const shownIn = Navigator::of(this))
            shownIn->giveFocusBack(m_focusBefore);
        else
            QApplication::focusWidget()->clearFocus();
    }
    hide();
}

void TourOverlay::afterFrame(std::function<void(TourOverlay &)> job)
{
    m_container.scheduler().post([overlay = QPointer(this), job = std::move(job)] {
        if (overlay)
            job(*overlay);
    });
}

QWidget *TourOverlay::currentAnchor()
{
    const std::optional<TourStep> step = controller().state().step();
    if (!step)
        return nullptr;
    auto *anchor = qobject_cast<QWidget *>(m_container.read(tourRegistryProvider)->contextOf(step->id));
    if (anchor == nullptr)
        controller().dropCurrent();
    return anchor;
}

void TourOverlay::prepare(const QString &stepKey)
{
    QWidget *anchor = currentAnchor();
    if (anchor == nullptr)
        return;
    QAbstractScrollArea *area = scrollAreaAround(anchor, parentWidget());
    QScrollBar *bar = area == nullptr ? nullptr : area->verticalScrollBar();
    const int start = area == nullptr ? 0 : anchor->mapTo(area->viewport(), QPoint()).y() + bar->value();
    const int to = area == nullptr
                       ? 0
                       : tourGeometry::revealScrollValue(start, anchor->height(), area->viewport()->height(),
                                                         bar->maximum(), cardRoomIn(*area, *anchor));
    if (area == nullptr || to == bar->value()) {
        measure();
        return;
    }
    // The page goes back to where it was when the tour ends.
    const bool known = std::ranges::any_of(m_scrolledFrom, [bar](const ScrolledFrom &from) { return from.bar == bar; });
    if (!known)
        m_scrolledFrom.push_back({bar, bar->value()});
    delete m_scroll;
    auto *scroll = new QPropertyAnimation(bar, "value", this);
    scroll->setDuration(static_cast<int>(scrollGlide.count()));
    scroll->setEasingCurve(QEasingCurve::OutQuad);
    scroll->setEndValue(to);
    m_scroll = scroll;
    connect(scroll, &QAbstractAnimation::finished, this, [this, scroll, stepKey] {
        scroll->deleteLater();
        // A key pressed meanwhile moved the tour on; that step measures for itself.
        if (m_stepKey == stepKey)
            measure();
    });
    play(scroll);
}

int TourOverlay::cardRoomIn(const QAbstractScrollArea &area, const QWidget &anchor) const
{
    const QMarginsF margins = tourGeometry::margins();
    const double width = tourGeometry::cardWidth(this->width(), margins);
    const QRectF box(QPointF(mapFromGlobal(anchor.mapToGlobal(QPoint()))), QSizeF(anchor.size()));
    if (tourGeometry::cardFitsBeside(tourGeometry::hole(box, QSizeF(size())), this->width(), margins, width))
        return 0;
    // The card on the overlay's top margin and the hole under it, as far down the view.
    const double card = m_card->heightForWidth(static_cast<int>(width));
    const int viewTop = mapFromGlobal(area.viewport()->mapToGlobal(QPoint())).y();
    return std::max(0, qRound(margins.top() + card + tourGeometry::cardGap + tourGeometry::holeGrowth) - viewTop);
}

void TourOverlay::measure()
{
    if (!m_laidOutSize)
        return;
    QWidget *anchor = currentAnchor();
    if (anchor == nullptr || !anchor->isVisible() || anchor->size().isEmpty())
        return;
    QRectF box(QPointF(mapFromGlobal(anchor->mapToGlobal(QPoint()))), QSizeF(anchor->size()));
    // Of a control taller than its scroll area, the part in view.
    if (const QAbstractScrollArea *area = scrollAreaAround(anchor, parentWidget())) {
        const QWidget *view = area->viewport();
        const QRectF shown(QPointF(mapFromGlobal(view->mapToGlobal(QPoint()))), QSizeF(view->size()));
        if (box.intersects(shown))
            box = box.intersected(shown);
    }
    const bool first = !m_target;
    m_target = tourGeometry::hole(box, QSizeF(size()));
    placeCard(!first);
}

void TourOverlay::placeCard(bool glide)
{
    if (!m_target) {
        m_card->hide();
        return;
    }
    const QMarginsF margins = tourGeometry::margins();
    const QSizeF area(size());
    const int width = static_cast<int>(tourGeometry::cardWidth(area.width(), margins));
    const int limit = static_cast<int>(tourGeometry::cardMaxHeight(*m_target, area, margins));
    const int height = std::min(m_card->heightForWidth(width), limit);
    const QPointF at = tourGeometry::cardPosition(*m_target, area, margins, QSizeF(width, height));
    const QRect card(at.toPoint(), QSize(width, height));
    m_card->setGeometry(card);
    m_card->show();
    const QRectF hole = tourGeometry::uncoveredHole(*m_target, QRectF(card));
    if (m_scrim->hole() != hole)
        m_scrim->setHole(hole, glide);
}

bool TourOverlay::event(QEvent *event)
{
    switch (event->type()) {
    // Nothing under the tour is used while it runs, the control in the hole included.
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
    case QEvent::Wheel:
        event->accept();
        return true;
    default:
        return QWidget::event(event);
    }
}

bool TourOverlay::eventFilter(QObject *watched, QEvent *event)
{
    // A new look or font gives the card another height.
    if (watched == m_card && event->type() == QEvent::LayoutRequest)
        placeCard();
    return QWidget::eventFilter(watched, event);
}

void TourOverlay::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    m_scrim->setGeometry(rect());
    if (m_laidOutSize == size())
        return;
    m_laidOutSize = size();
    afterFrame([](TourOverlay &overlay) { overlay.measure(); });
}

void TourOverlay::keyPressEvent(QKeyEvent *event)
{
    if (!isTourKey(event->key())) {
        QWidget::keyPressEvent(event);
        return;
    }
    event->accept();
    // Held down, a key moves the tour one step only.
    if (event->isAutoRepeat())
        return;
    switch (event->key()) {
    case Qt::Key_Left:
        controller().back();
        break;
    case Qt::Key_Escape:
        controller().finish();
        break;
    default:
        controller().next();
        break;
    }
}

bool TourOverlay::focusNextPrevChild(bool next)
{
    // Qt asks while it hides the overlay with the focus: then the focus goes on to the screen.
    if (!isVisible())
        return QWidget::focusNextPrevChild(next);
    // Tab goes round the card's buttons and the overlay itself, never to the screen under it.
    QList<QWidget *> stops{this};
    for (Pressable *button : m_card->buttons())
        stops.append(button);
    const qsizetype at = std::max<qsizetype>(0, stops.indexOf(QApplication::focusWidget()));
    const qsizetype count = stops.size();
    stops.at((at + (next ? 1 : count - 1)) % count)->setFocus(next ? Qt::TabFocusReason : Qt::BacktabFocusReason);
    return true;
}

} // namespace velto
