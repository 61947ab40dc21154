#include "scroll_pane.h"

#include "overlay_scroll_bar.h"
#include "widgets/desktop/focus_ring.h"
#include "widgets/wanted_height.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QPainter>
#include <QPainterPath>
#include <QScrollBar>
#include <QVBoxLayout>

namespace velto {

namespace {

// The focus ring of a pane the keyboard reads, laid over its content, which covers the pane.
class PaneRing final : public QWidget
{
public:
    explicit PaneRing(ScrollPane *pane) : QWidget(pane), m_pane(pane)
    {
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setFocusPolicy(Qt::NoFocus);
        hide();
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        QPainterPath edge;
        edge.addRect(QRectF(rect()));
        paintFocusRing(painter, *m_pane, edge);
    }

private:
    ScrollPane *m_pane;
};

// A new column laid out in `content` as `shape` says.
[[nodiscard]] QVBoxLayout *addColumn(QWidget *content, const ScrollPane::Column &shape)
{
    auto *column = new QVBoxLayout;
    column->setSpacing(0);
    if (shape.maxWidth == QWIDGETSIZE_MAX) {
        column->setContentsMargins(shape.margins);
        content->setLayout(column);
        return column;
    }
    column->setContentsMargins(0, 0, 0, 0);
    auto *centring = new QHBoxLayout(content);
    centring->setContentsMargins(shape.margins);
    centring->setSpacing(0);
    auto *provider = new QWidget;
    provider->setMaximumWidth(shape.maxWidth);
    provider->setLayout(column);
    centring->addStretch();
    centring->addWidget(provider, 1000);
    centring->addStretch();
    return column;
}

// The scroll bar's step that a key of reading asks for, if it is one.
[[nodiscard]] std::optional<QAbstractSlider::SliderAction> readingStep(const QKeyEvent &key)
{
    switch (key.key()) {
    case Qt::Key_Home:
        return QAbstractSlider::SliderToMinimum;
    case Qt::Key_End:
        return QAbstractSlider::SliderToMaximum;
    case Qt::Key_Space:
        return key.modifiers().testFlag(Qt::ShiftModifier) ? QAbstractSlider::SliderPageStepSub
                                                           : QAbstractSlider::SliderPageStepAdd;
    default:
        return std::nullopt;
    }
}

} // namespace

ScrollPane::ScrollPane(QWidget *content, QWidget *parent) : ScrollPane(content, Height::room, parent) {}

ScrollPane::ScrollPane(Height height, QWidget *parent) : ScrollPane(height, Column{}, parent) {}

ScrollPane::ScrollPane(Height height, Column column, QWidget *parent) : ScrollPane(new QWidget, height, parent)
{
    m_column = addColumn(widget(), column);
}

ScrollPane::ScrollPane(QWidget *content, Height height, QWidget *parent)
    : QScrollArea(parent), m_height(height), m_ring(new PaneRing(this))
{
    setFrameShape(QFrame::NoFrame);
    setWidgetResizable(true);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    viewport()->setAutoFillBackground(false);
    new OverlayScrollBar(this);
    // No stop of Tab until FocusManners finds it holds nothing else the keyboard reaches.
    makeFocusable(this, Qt::NoFocus);
    if (content != nullptr) {
        setWidget(content);
        // setWidget fills the content's background; what stands behind shows through instead.
        content->setAutoFillBackground(false);
    }
    if (height == Height::content) {
        setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
        // No layout holds the content, so its growth would stop here unless passed on.
        if (content != nullptr)
            content->installEventFilter(this);
    }
}

QSize ScrollPane::sizeHint() const
{
    if (m_height == Height::content && widget() != nullptr)
        return widget()->sizeHint();
    return QScrollArea::sizeHint();
}

QSize ScrollPane::minimumSizeHint() const
{
    if (m_height == Height::content && widget() != nullptr)
        return {widget()->minimumSizeHint().width(), 0};
    return QScrollArea::minimumSizeHint();
}

bool ScrollPane::hasHeightForWidth() const
{
    return m_height == Height::content && widget() != nullptr;
}

int ScrollPane::heightForWidth(int width) const
{
    return hasHeightForWidth() ? wantedHeight(widget(), width) : QScrollArea::heightForWidth(width);
}

bool ScrollPane::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == widget() && event->type() == QEvent::LayoutRequest)
        updateGeometry();
    return QScrollArea::eventFilter(watched, event);
}

void ScrollPane::setBarEndRoom(int top, int bottom)
{
    OverlayScrollBar::of(this)->setEndRoom(top, bottom);
}

bool ScrollPane::event(QEvent *event)
{
    const bool handled = QScrollArea::event(event);
    if (event->type() == QEvent::Resize)
        m_ring->setGeometry(rect());
    return handled;
}

void ScrollPane::keyPressEvent(QKeyEvent *event)
{
    // The arrows and the page keys come with the scroll area; the keys below, as a reader expects.
    if (const std::optional<QAbstractSlider::SliderAction> step = readingStep(*event)) {
        verticalScrollBar()->triggerAction(*step);
        event->accept();
        return;
    }
    QScrollArea::keyPressEvent(event);
}

void ScrollPane::focusInEvent(QFocusEvent *event)
{
    QScrollArea::focusInEvent(event);
    showRing();
}

void ScrollPane::focusOutEvent(QFocusEvent *event)
{
    QScrollArea::focusOutEvent(event);
    showRing();
}

void ScrollPane::showRing()
{
    m_ring->setVisible(showsFocusRing(*this));
    if (m_ring->isVisible()) {
        m_ring->setGeometry(rect());
        m_ring->raise();
    }
}

} // namespace velto
