#pragma once

#include <QObject>
#include <QPoint>

class QAbstractScrollArea;
class QMouseEvent;
class QWheelEvent;

namespace velto {

class ProgressCircle;

// Pulling a scrolling list down past its top asks for fresh content: a drag of the mouse on the
// list, or the wheel turned up while the list stands at its top, also when the list is too short
// to scroll at all. While the owner refreshes, a progress circle stands at the top of the list.
class PullToRefresh : public QObject
{
    Q_OBJECT

public:
    // How far a pull must go before letting go refreshes.
    static constexpr int threshold = 80;

    explicit PullToRefresh(QAbstractScrollArea *area);

    // Shows or hides the circle; a pull while refreshing asks nothing.
    void setRefreshing(bool refreshing);
    [[nodiscard]] bool isRefreshing() const { return m_refreshing; }
    [[nodiscard]] ProgressCircle *indicator() const { return m_indicator; }

Q_SIGNALS:
    void pulled();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    [[nodiscard]] bool atTop() const;
    void wheel(const QWheelEvent &event);
    void press(const QMouseEvent &event);
    void move(const QMouseEvent &event);
    void release();
    // The circle follows the pull, and stays at rest while refreshing.
    void showPull(int distance);
    void trigger();

    QAbstractScrollArea *m_area;
    ProgressCircle *m_indicator;
    bool m_refreshing = false;
    bool m_dragging = false;
    QPoint m_pressAt;
    int m_pull = 0;
    int m_wheelPull = 0;
    quint64 m_lastWheel = 0;
};

} // namespace velto
