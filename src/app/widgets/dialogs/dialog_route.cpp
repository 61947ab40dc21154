/*
 * Centres a dialog's content in the area it is given and fades it by its presence. The width is
 * settled first, because the height the content wants depends on it.
 */
#include "dialog_route.h"

#include "widgets/wanted_height.h"

#include <QGraphicsOpacityEffect>
#include <QWidget>

namespace velto {

namespace {
constexpr std::chrono::milliseconds kEnter{150};
constexpr std::chrono::milliseconds kLeave{75};
} // namespace

DialogRoute::DialogRoute(int sideRoom) : ModalRoute(kEnter, kLeave), m_sideRoom(sideRoom) {}

QRect DialogRoute::contentPlace(const QRect &area) const
{
    const QWidget *shown = content();
    if (shown == nullptr)
        return {};
    const int room = qMax(0, area.width() - 2 * m_sideRoom);
    // The lower bound shrinks with the room so that it never passes the upper one: an area 300
    // wide with 40 kept on each side leaves 220, and both bounds become 220.
    const int width = qBound(qMin(minWidth, room), shown->sizeHint().width(), qMin(maxWidth, room));
    const int height = qMin(wantedHeight(shown, width), qMax(0, area.height() - 2 * endInset));
    return {area.left() + (area.width() - width) / 2, area.top() + (area.height() - height) / 2, width, height};
}

void DialogRoute::present(double presence)
{
    // Fading a widget draws it through an off-screen picture: only while it comes and goes.
    QWidget *shown = content();
    if (shown == nullptr)
        return;
    if (presence >= 1.0) {
        // Setting null deletes the effect, so the next fade makes a new one.
        shown->setGraphicsEffect(nullptr);
        return;
    }
    auto *fade = qobject_cast<QGraphicsOpacityEffect *>(shown->graphicsEffect());
    if (fade == nullptr) {
        fade = new QGraphicsOpacityEffect;
        shown->setGraphicsEffect(fade);
    }
    fade->setOpacity(presence);
}

} // namespace velto
