#pragma once

#include "swipe_rules.h"

#include <QWidget>

#include <functional>

class QVariantAnimation;

namespace velto {

class EventTile;

// What a swipe on a tile does: start and stop act on its entry, message tells why a gesture that
// does not fit the run state was refused.
struct SwipeActions {
    std::function<void()> start;
    std::function<void()> stop;
    std::function<void(const QString &)> message;
};

// Lets the tile be swiped sideways: left starts its entry, right stops it, each once past 72 px,
// with a panel under the tile saying what letting go will do. A vertical drag is left to the list
// around it, and a sideways drag is no tap and no long press on the tile.
class SwipeTile : public QWidget
{
    Q_OBJECT

public:
    static constexpr std::chrono::milliseconds springBack{220};

    SwipeTile(EventTile *tile, SwipeActions actions, QWidget *parent = nullptr);

    [[nodiscard]] EventTile *tile() const { return m_tile; }
    [[nodiscard]] double offset() const { return m_offset; }

    // The gestures, also for the keyboard and assistive technology.
    void startGesture();
    void stopGesture();

    [[nodiscard]] QSize sizeHint() const override;
    [[nodiscard]] QSize minimumSizeHint() const override;
    [[nodiscard]] bool hasHeightForWidth() const override { return true; }
    [[nodiscard]] int heightForWidth(int width) const override;

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void setOffset(double offset);
    void release();

    EventTile *m_tile;
    SwipeActions m_actions;
    QWidget *m_under;
    QVariantAnimation *m_spring;
    double m_offset = 0;
    double m_pressOffset = 0;
};

} // namespace velto
