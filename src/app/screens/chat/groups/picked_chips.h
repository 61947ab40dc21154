#pragma once

#include <QColor>
#include <QList>
#include <QString>
#include <QWidget>

#include <functional>

class QHBoxLayout;

namespace velto {

class PickedChip;
class SidewaysStrip;

// One picked friend as its chip shows them.
struct ChipPerson {
    QString userId;
    QString nickname;
    QColor color;

    friend bool operator==(const ChipPerson &, const ChipPerson &) = default;
};

// The picked friends as a row of chips in pick order, 82 px high, scrolling sideways when wider
// than its room: each the friend's avatar with a remove badge and the nickname under it. A chip
// grows and fades in when its friend is picked and shrinks and fades out when taken back; one on
// its way out takes no more presses.
class PickedChips : public QWidget
{
    Q_OBJECT

public:
    static constexpr int rowHeight = 82;

    // `remove` is asked with the user id of the chip whose badge was pressed.
    explicit PickedChips(std::function<void(const QString &userId)> remove, QWidget *parent = nullptr);

    void setPeople(const QList<ChipPerson> &people);
    // The chips standing now, leaving ones included, in order.
    [[nodiscard]] const QList<PickedChip *> &chips() const { return m_chips; }

private:
    void drop(PickedChip *chip);

    std::function<void(const QString &)> m_remove;
    SidewaysStrip *m_strip;
    QWidget *m_row;
    QHBoxLayout *m_line;
    QList<PickedChip *> m_chips;
};

} // namespace velto
