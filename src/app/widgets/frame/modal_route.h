#pragma once

#include "route.h"

#include <chrono>

class QVariantAnimation;

namespace velto {

class ModalLayer;

// A route over the routes under it, which show through its scrim: sheets and dialogs. A click on
// the scrim and Escape dismiss it (its close guard may refuse); the keyboard's focus stays inside
// it while it is in front. It comes and goes with an animation of its presence, 0 to 1.
class ModalRoute : public Route
{
    Q_OBJECT

public:
    [[nodiscard]] bool isOpaque() const override { return false; }
    // The frame around the content; none once it is gone.
    [[nodiscard]] ModalLayer *layer() const;

protected:
    ModalRoute(std::chrono::milliseconds enterTime, std::chrono::milliseconds leaveTime);

    // Where the content stands in the navigator's `area` once the route is fully there.
    [[nodiscard]] virtual QRect contentPlace(const QRect &area) const = 0;
    // Shows the content at a presence between 0 (gone) and 1 (there); the scrim follows on its own.
    virtual void present(double presence) = 0;
    [[nodiscard]] double presence() const { return m_presence; }

    [[nodiscard]] QWidget *frame(QWidget *content) override;
    void place(const QRect &area) override;
    void enter() override;
    void leave(std::function<void()> gone) override;

private:
    friend class ModalLayer;

    void animateTo(double presence, std::chrono::milliseconds time);

    std::chrono::milliseconds m_enterTime;
    std::chrono::milliseconds m_leaveTime;
    QVariantAnimation *m_animation;
    double m_presence = 0.0;
};

} // namespace velto
