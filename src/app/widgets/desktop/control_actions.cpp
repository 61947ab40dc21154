#include "control_actions.h"

#include "accessible_role.h"
#include "action_menu.h"
#include "focus_ring.h"

#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QPointer>
#include <QWidget>

namespace velto {

namespace {

constexpr char kOffersActions[] = "veltoOffersActions";

// Opens the control's menu for its context-menu events.
class MenuOpener final : public QObject
{
public:
    explicit MenuOpener(QWidget *control) : QObject(control), m_control(control) {}

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched != m_control || event->type() != QEvent::ContextMenu)
            return false;
        QList<QAction *> offered;
        for (QAction *action : m_control->actions()) {
            if (action->isVisible() && action->isEnabled())
                offered.append(action);
        }
        if (offered.isEmpty())
            return false;
        // The menu acts on the control: the keyboard's place moves to it, ringed as it was ringed,
        // so that it stays with the control, or what replaces it, after the action.
        if (!m_control->hasFocus() && m_control->focusPolicy() != Qt::NoFocus) {
            const QWidget *focused = QApplication::focusWidget();
            m_control->setFocus(focused != nullptr && showsFocusRing(*focused) ? Qt::TabFocusReason
                                                                               : Qt::MouseFocusReason);
        }
        const auto *asked = static_cast<QContextMenuEvent *>(event);
        // From the keyboard the menu opens at the control, not where the pointer happens to be.
        const QPoint at = asked->reason() == QContextMenuEvent::Keyboard
                              ? m_control->mapToGlobal(QPoint(m_control->width() / 2, m_control->height() / 2))
                              : asked->globalPos();
        QPointer<ActionMenu> menu = new ActionMenu(offered, m_control);
        menu->setAttribute(Qt::WA_DeleteOnClose);
        menu->openAt(at);
        return true;
    }

private:
    QWidget *m_control;
};

} // namespace

void offerActions(QWidget *control)
{
    for (QAction *action : control->actions())
        action->setShortcutContext(Qt::WidgetShortcut);
    if (offersActions(*control))
        return;
    control->setContextMenuPolicy(Qt::DefaultContextMenu);
    control->installEventFilter(new MenuOpener(control));
    control->setProperty(kOffersActions, true);
    describeToAssistiveTechnology(control);
}

bool offersActions(const QWidget &control)
{
    return control.property(kOffersActions).toBool();
}

} // namespace velto
