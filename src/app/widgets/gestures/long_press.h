#pragma once

#include <QObject>
#include <QPointF>

class QTimer;
class QWidget;

namespace velto {

// Watches a widget for a long press: the pointer held still for the desktop's press-and-hold time,
// a right click, or the menu key while it has focus. Each reports pressed() once. A hold ends the
// press: the release that follows it is no click of the widget, nor is anything the pointer does
// until then. A control with a context menu of its own (offerActions) keeps the right click and
// the menu key for it.
class LongPress : public QObject
{
    Q_OBJECT

public:
    enum class Ways { holdOrMenu, holdOnly };

    explicit LongPress(QWidget *widget, Ways ways = Ways::holdOrMenu);

Q_SIGNALS:
    void pressed();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void held();

    QWidget *m_widget;
    Ways m_ways;
    QTimer *m_hold;
    QPointF m_pressAt;
    // The press in progress was a hold: what the pointer does until its release is kept away.
    bool m_swallowing = false;
};

} // namespace velto
