#pragma once

#include "widgets/gestures/drag_velocity.h"
#include "widgets/gestures/wheel_notches.h"

#include <QWidget>

#include <functional>
#include <optional>

class QVariantAnimation;

namespace velto {

// One rotating wheel of the time picker: rows 40 pixels high on a drum that snaps to whole rows.
// A drag, a fling, the mouse wheel (a row per notch) or the arrow keys turn it, and a click on a
// row turns that row to the middle; every change of the row in the middle is reported. A wheel with a row count stops
// at its ends; one without loops, any row index standing for that index modulo its texts.
class TimeWheel : public QWidget
{
    Q_OBJECT

public:
    static constexpr int rowHeight = 40;
    static constexpr int wheelHeight = 200;
    static constexpr std::chrono::milliseconds rollTime{220};

    using RowText = std::function<QString(int row)>;

    TimeWheel(const QString &label, std::optional<int> rowCount, RowText rowText, int row, QWidget *parent = nullptr);

    // Where the drum stands, in rows; the middle row is the nearest whole one.
    [[nodiscard]] double position() const { return m_position; }
    [[nodiscard]] int selectedRow() const;
    // Turns to the row over 220 ms; rollEnded() follows once, however the turn ends.
    void rollTo(int row);
    [[nodiscard]] bool isRolling() const;

    [[nodiscard]] QSize sizeHint() const override { return {60, wheelHeight}; }

Q_SIGNALS:
    void selectedRowChanged(int row);
    void rollEnded();

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    void setPosition(double position);
    // Turns by the user: to a row, easing in, reporting the rows passed on the way.
    void settleAt(int row);
    void step(int rows);
    void stopMoving();
    [[nodiscard]] double bounded(double position) const;
    // The row drawn at a height of the view.
    [[nodiscard]] int rowAt(double y) const;
    [[nodiscard]] int boundedRow(int row) const;

    std::optional<int> m_rowCount;
    RowText m_rowText;
    double m_position;
    int m_reported;
    QVariantAnimation *m_motion;
    bool m_programmatic = false;
    int m_settleTarget = 0;
    // The drag under way: where it started and how fast it goes, for the fling.
    std::optional<double> m_dragStart;
    double m_dragPosition = 0;
    // Whether the pointer moved far enough for a drag rather than a click.
    bool m_dragged = false;
    DragVelocity m_velocity;
    WheelNotches m_notches;
};

} // namespace velto
