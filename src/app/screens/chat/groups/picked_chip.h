#pragma once

#include "picked_chips.h"
#include "widgets/motion/animated.h"

#include <QWidget>

namespace velto {

class Pressable;

// A picked friend's chip: 56 px wide with 12 px after it, the avatar of 44 px with a round remove
// badge at its top right and the nickname under it on one line. It grows in when made; leave()
// shrinks it out, and it reports left() once it is gone.
class PickedChip : public QWidget
{
    Q_OBJECT

public:
    static constexpr int chipWidth = 56;
    static constexpr int gap = 12;

    explicit PickedChip(ChipPerson person, QWidget *parent = nullptr);

    [[nodiscard]] const ChipPerson &person() const { return m_person; }
    void setPerson(const ChipPerson &person);
    [[nodiscard]] bool isLeaving() const { return m_leaving; }
    void leave();
    [[nodiscard]] Pressable *badge() const { return m_badge; }
    // How far it has grown in, from 0 to 1.
    [[nodiscard]] double presence() const { return m_presence.value(); }

    [[nodiscard]] QSize sizeHint() const override;
    [[nodiscard]] QSize minimumSizeHint() const override { return sizeHint(); }

Q_SIGNALS:
    void removeAsked();
    void left();

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void follow();
    // The point a growing chip grows from: the middle of its leading edge.
    [[nodiscard]] QPointF anchor() const;

    ChipPerson m_person;
    Animated<double> m_presence;
    bool m_leaving = false;
    Pressable *m_badge;
};

} // namespace velto
