#pragma once

#include <QPoint>
#include <QWidget>

#include <optional>

namespace velto {

class TextView;

// The card's title, "3월" and the year beside it, where a drag moves the widget window.
class WidgetDragArea : public QWidget
{
    Q_OBJECT

public:
    explicit WidgetDragArea(QWidget *parent = nullptr);

    void setMonth(const QDate &month);

Q_SIGNALS:
    // A pointer drag has just begun on the title.
    void dragBegun();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    TextView *m_month;
    TextView *m_year;
    std::optional<QPoint> m_pressedAt;
};

} // namespace velto
