#pragma once

#include <QColor>
#include <QList>
#include <QWidget>

class QHBoxLayout;

namespace velto {

// The friends on a calendar day: a 5-pixel dot in each of the first three friends' colours, 2
// pixels apart, and a small "+" when there are more. Each dot is a child keyed "friend-dot-" and
// its index, the plus "friend-dot-plus". No friends take no room.
class FriendDots : public QWidget
{
    Q_OBJECT

public:
    static constexpr int shown = 3;

    explicit FriendDots(const QList<QColor> &colors, QWidget *parent = nullptr);

    void setColors(const QList<QColor> &colors);

private:
    void rebuild();

    QList<QColor> m_colors;
    QHBoxLayout *m_row;
};

} // namespace velto
