#pragma once

#include <QPointer>
#include <QWidget>

namespace velto {

// Marks its one child as the control a step of the guided tour points at: the anchor carries the
// step's name as its key, takes the child's place in a layout and its size, draws nothing of its
// own and is shown exactly while the child is. While shown it is a target the tour can find (see
// TourMark); a control that keeps the step's name as its own key is marked with TourMark alone.
class TourAnchor : public QWidget
{
    Q_OBJECT

public:
    TourAnchor(const QString &name, QWidget *child, QWidget *parent = nullptr);

    [[nodiscard]] QWidget *child() const { return m_child; }
    // Gives the child up, without a parent, for a view that shows it bare from now on.
    [[nodiscard]] QWidget *takeChild();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void follow(bool shown);

    QPointer<QWidget> m_child;
};

} // namespace velto
