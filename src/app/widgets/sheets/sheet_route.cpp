/*
 * Places a modal sheet at the bottom of its layer and slides it in and out. contentPlace() works
 * out where the content rests, keeping clear of a visible message bubble, and present() shifts it
 * down from there by the share not yet shown. A follower object on the layer asks for a new layout
 * when the bubble changes.
 */
#include "sheet_route.h"

#include "theme/theme_scope.h"
#include "widgets/feedback/message_bar.h"
#include "widgets/feedback/message_bubble.h"
#include "widgets/wanted_height.h"

#include <QCoreApplication>
#include <QEvent>
#include <QWidget>
#include <QtMath>

namespace velto {

namespace {

constexpr std::chrono::milliseconds kEnter{250};
constexpr std::chrono::milliseconds kLeave{200};

// The window's message bubble while it is shown.
[[nodiscard]] const MessageBubble *shownMessage(const QWidget *layer)
{
    const MessageBar *bar = layer == nullptr ? nullptr : MessageBar::of(layer);
    const MessageBubble *bubble = bar == nullptr ? nullptr : bar->bubble();
    return bubble != nullptr && bubble->isVisible() ? bubble : nullptr;
}

// Has the sheet's layer placed anew whenever the window's message comes, moves or goes.
class MessageFollower final : public QObject
{
public:
    static constexpr char key[] = "sheet-message-follower";

    // The layer owns the follower as its child, so both go together and the filter ends with them.
    MessageFollower(QWidget *layer, MessageBubble *bubble) : QObject(layer), m_layer(layer)
    {
        setObjectName(QString::fromLatin1(key));
        bubble->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        const QEvent::Type type = event->type();
        // The request is posted, so the layer handles it after the bubble has finished its own
        // change, and Qt folds waiting layout requests for one widget into one.
        if (type == QEvent::Show || type == QEvent::Hide || type == QEvent::Move || type == QEvent::Resize)
            QCoreApplication::postEvent(m_layer, new QEvent(QEvent::LayoutRequest));
        return QObject::eventFilter(watched, event);
    }

private:
    QWidget *m_layer;
};

} // namespace

SheetRoute::SheetRoute(double heightShare) : ModalRoute(kEnter, kLeave), m_heightShare(heightShare) {}

QRect SheetRoute::contentPlace(const QRect &area) const
{
    const QWidget *shown = content();
    if (shown == nullptr)
        return {};
    // A message on screen is about the sheet as a rule: the sheet stands above it, so that the
    // message covers none of its controls.
    QRect free = area;
    if (const MessageBubble *message = shownMessage(view())) {
        const int top = view()->mapFromGlobal(message->mapToGlobal(QPoint())).y();
        // The sheet gives way to the message only down to half the area: in one 800 px high from
        // 0, a limit of 300 would still leave the bottom at 400.
        free.setBottom(qMax(area.top() + area.height() / 2, qMin(area.bottom(), top - MessageBubble::margin)));
    }
    const int width = qMin(free.width(), qRound(themeOf(view())->bottomSheet.maxWidth));
    const int height = qMin(qFloor(free.height() * m_heightShare), wantedHeight(shown, width));
    // QRect's bottom() is the last row inside, hence the + 1: with a bottom of 799, a sheet 300 px
    // high starts at 500 and ends on row 799.
    return {free.left() + (free.width() - width) / 2, free.bottom() + 1 - height, width, height};
}

void SheetRoute::present(double presence)
{
    QWidget *layer = view();
    QWidget *shown = content();
    if (layer == nullptr || shown == nullptr)
        return;
    MessageBar *bar = MessageBar::of(layer);
    // present() can run repeatedly, so the follower is looked up by its name first; without that,
    // each run would add another filter to the bubble.
    if (bar != nullptr &&
        layer->findChild<QObject *>(QString::fromLatin1(MessageFollower::key), Qt::FindDirectChildrenOnly) == nullptr)
        new MessageFollower(layer, bar->bubble());
    const QRect rest = contentPlace(layer->rect());
    // At presence 0 the sheet lies its whole height below its resting place, at 1 it is there; at
    // 0.25 a sheet 400 px high is 300 px too low. Only the position changes here, not the size.
    shown->move(rest.left(), rest.top() + qRound((1.0 - presence) * rest.height()));
}

} // namespace velto
