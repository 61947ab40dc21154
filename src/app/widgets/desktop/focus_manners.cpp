#include "focus_manners.h"

#include "focus_ring.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QScrollArea>
#include <QScrollBar>
#include <QTimer>

#include <algorithm>

namespace velto {

namespace {

// The control a focused widget stands for: the outermost widget that hands its focus on to it, so
// that a labelled field comes into view with its label and its error line.
[[nodiscard]] QWidget *controlOf(QWidget *focused)
{
    QWidget *control = focused;
    for (QWidget *outer = control->parentWidget(); outer != nullptr && !outer->isWindow();
         outer = outer->parentWidget()) {
        QWidget *proxy = outer->focusProxy();
        while (proxy != nullptr && proxy != control)
            proxy = proxy->focusProxy();
        if (proxy == nullptr)
            break;
        control = outer;
    }
    return control;
}

// Whether Tab can stop on the widget: shown, enabled and taking the focus from Tab.
[[nodiscard]] bool takesTab(const QWidget &widget, const QWidget &within)
{
    return (widget.focusPolicy() & Qt::TabFocus) == Qt::TabFocus && widget.isEnabled() &&
           (&widget == &within || widget.isVisibleTo(&within));
}

// A scroll area that the keyboard reads itself: shown, with something to scroll and nothing in it
// that Tab would stop on.
[[nodiscard]] bool isReadByKeyboard(const QScrollArea &area)
{
    const QWidget *content = area.widget();
    if (content == nullptr || !area.isVisible())
        return false;
    if (area.verticalScrollBar()->maximum() == 0 && area.horizontalScrollBar()->maximum() == 0)
        return false;
    if (takesTab(*content, *content))
        return false;
    const QList<QWidget *> inside = content->findChildren<QWidget *>();
    return std::none_of(inside.begin(), inside.end(),
                        [content](const QWidget *widget) { return takesTab(*widget, *content); });
}

// Makes the window's scroll areas stops of Tab exactly while the keyboard reads them, as their
// content stands now.
void chooseScrollStops(const QWidget &window)
{
    QList<QScrollArea *> areas = window.findChildren<QScrollArea *>();
    // Inner areas first: one that is a stop is a control of the area around it.
    std::reverse(areas.begin(), areas.end());
    for (QScrollArea *area : areas)
        area->setFocusPolicy(isReadByKeyboard(*area) ? Qt::TabFocus : Qt::NoFocus);
}

} // namespace

FocusManners::FocusManners() : QObject(QCoreApplication::instance())
{
    QCoreApplication::instance()->installEventFilter(this);
}

FocusManners &FocusManners::keep()
{
    static QPointer<FocusManners> manners;
    if (manners == nullptr)
        manners = new FocusManners;
    return *manners;
}

bool FocusManners::eventFilter(QObject *watched, QEvent *event)
{
    if (!watched->isWidgetType())
        return false;
    auto *widget = static_cast<QWidget *>(watched);
    switch (event->type()) {
    case QEvent::Polish:
        // A scroll area only holds what scrolls; the keys its controls leave scroll it.
        if (auto *area = qobject_cast<QScrollArea *>(widget))
            area->setFocusPolicy(Qt::NoFocus);
        break;
    case QEvent::KeyPress: {
        const auto *key = static_cast<QKeyEvent *>(event);
        if (key->key() == Qt::Key_F10 && key->modifiers() == Qt::ShiftModifier)
            return askMenu(widget);
        // Chosen as Tab is about to look for its next stop: lists fill and empty meanwhile.
        if (key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab)
            chooseScrollStops(*widget->window());
        break;
    }
    case QEvent::FocusIn: {
        const Qt::FocusReason reason = static_cast<QFocusEvent *>(event)->reason();
        focusCame(widget);
        if (reason != Qt::MouseFocusReason && reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason)
            scrollIntoView(widget);
        break;
    }
    case QEvent::FocusOut:
        focusLeft(widget);
        break;
    case QEvent::EnabledChange:
        enabledChanged(widget);
        break;
    default:
        break;
    }
    return false;
}

bool FocusManners::askMenu(QWidget *focused)
{
    // As the menu key's: from the keyboard, so the control opens its menu at itself. Qt offers it to
    // the parents while it is not taken.
    const QPoint middle = focused->rect().center();
    QContextMenuEvent asked(QContextMenuEvent::Keyboard, middle, focused->mapToGlobal(middle));
    QCoreApplication::sendEvent(focused, &asked);
    return asked.isAccepted();
}

void FocusManners::scrollIntoView(QWidget *focused)
{
    QWidget *control = controlOf(focused);
    for (QWidget *outer = control->parentWidget(); outer != nullptr; outer = outer->parentWidget()) {
        auto *area = qobject_cast<QScrollArea *>(outer);
        if (area == nullptr || area->widget() == nullptr || !area->widget()->isAncestorOf(control))
            continue;
        // The whole box, not only a field's caret as ensureWidgetVisible has it; its top left wins
        // when it is larger than the view.
        const QRect box(control->mapTo(area->widget(), QPoint(0, 0)), control->size());
        area->ensureVisible(box.right(), box.bottom(), roomX, roomY);
        area->ensureVisible(box.left(), box.top(), roomX, roomY);
    }
}

void FocusManners::focusLeft(QWidget *control)
{
    // Disabled with the focus: Qt hands the focus on to the next control right after this.
    if (control->isEnabled() || !control->isVisible())
        return;
    m_displaced = control;
    m_displacedTo = nullptr;
    m_displacing = true;
    QTimer::singleShot(0, this, [this] { m_displacing = false; });
}

void FocusManners::focusCame(QWidget *control)
{
    if (std::exchange(m_displacing, false)) {
        m_displacedTo = control;
        return;
    }
    // The user moved on.
    if (control != m_displaced)
        m_displaced = nullptr;
}

void FocusManners::enabledChanged(QWidget *control)
{
    if (control != m_displaced || !control->isEnabled())
        return;
    QWidget *const now = QApplication::focusWidget();
    const QPointer<QWidget> displaced = std::exchange(m_displaced, nullptr);
    if (control->isVisible() && (now == nullptr || now == m_displacedTo))
        displaced->setFocus(Qt::OtherFocusReason);
}

} // namespace velto
