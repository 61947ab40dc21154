/*
 * Moves a framed route in and out with one animation of `m_presence`, shared by both directions.
 * Each step stores the value, then hands it to the scrim and to `present`. Laying the route out
 * again presents the stored value, so a resize halfway keeps the progress.
 */
#include "modal_route.h"

#include "modal_layer.h"
#include "widgets/motion/reduced_motion.h"

#include <QVariantAnimation>

namespace velto {

ModalRoute::ModalRoute(std::chrono::milliseconds enterTime, std::chrono::milliseconds leaveTime)
    : m_enterTime(enterTime), m_leaveTime(leaveTime), m_animation(new QVariantAnimation(this))
{
    m_animation->setEasingCurve(QEasingCurve::OutCubic);
    connect(m_animation, &QVariantAnimation::valueChanged, this, [this](const QVariant &value) {
        m_presence = value.toDouble();
        if (ModalLayer *const shown = layer())
            shown->setScrim(m_presence);
        present(m_presence);
    });
}

ModalLayer *ModalRoute::layer() const
{
    return static_cast<ModalLayer *>(view());
}

QWidget *ModalRoute::frame(QWidget *content)
{
    return new ModalLayer(this, content);
}

void ModalRoute::place(const QRect &area)
{
    Route::place(area);
    // The content is the layer's child, so an area of 800x600 at (0, 40) is passed on as 800x600
    // at (0, 0).
    if (QWidget *const shown = content())
        shown->setGeometry(contentPlace(QRect(QPoint(0, 0), area.size())));
    present(m_presence);
}

void ModalRoute::enter()
{
    animateTo(1.0, m_enterTime);
}

void ModalRoute::leave(std::function<void()> gone)
{
    // Clicks and keys pass to the routes under it while it goes.
    if (ModalLayer *const shown = layer()) {
        shown->setAttribute(Qt::WA_TransparentForMouseEvents);
        // Without a focus policy, the layer's `keepFocus` no longer pulls the focus back to it.
        shown->setFocusPolicy(Qt::NoFocus);
    }
    connect(m_animation, &QVariantAnimation::finished, this, std::move(gone));
    animateTo(0.0, m_leaveTime);
}

void ModalRoute::animateTo(double presence, std::chrono::milliseconds time)
{
    m_animation->stop();
    // Starting from the presence reached avoids a jump: a route closed at 0.4 on its way in leaves
    // from 0.4, not 1.
    m_animation->setStartValue(m_presence);
    m_animation->setEndValue(presence);
    m_animation->setDuration(static_cast<int>(time.count()));
    play(m_animation);
}

} // namespace velto
