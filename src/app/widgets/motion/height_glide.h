#pragma once

#include "animated.h"

#include <QWidget>

namespace velto {

// A box that holds one widget and glides to its height: rows shown or hidden in it open or close
// their room over `duration` instead of at once. What it holds is laid out at its own full height
// from the top, cut off while the box is shorter. A new width is followed at once.
class HeightGlide : public QWidget
{
    Q_OBJECT

public:
    HeightGlide(QWidget *content, std::chrono::milliseconds duration, QWidget *parent = nullptr);

    [[nodiscard]] QWidget *content() const { return m_content; }
    // The height the box glides to.
    [[nodiscard]] int targetHeight() const { return qRound(m_height.target()); }

    [[nodiscard]] QSize sizeHint() const override;
    [[nodiscard]] QSize minimumSizeHint() const override;

protected:
    bool event(QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    // Lays the content out at the box's width and its own height, gliding there or jumping.
    void follow(bool glide);

    QWidget *m_content;
    Animated<double> m_height;
    bool m_placed = false;
};

} // namespace velto
