#pragma once

#include "day_cell_name.h"
#include "day_cell_rules.h"
#include "screens/calendar/event_color.h"

#include <QColor>
#include <QDate>
#include <QFont>
#include <QList>
#include <QWidget>

namespace velto {

class BirthdayBadge;
class DayDisc;
class EntryChip;
class FriendDots;
class IconView;
class MemoBadge;
class ProgressRing;
class TextView;
struct AppTheme;

// What a wide day cell shows.
struct WideDayCellData {
    QDate day;
    bool isToday = false;
    bool isSelected = false;
    // Every entry of the day, for the done ring and count.
    QList<Event> events;
    // The entries under the calendar's theme filter, in the order their chips are drawn.
    QList<Event> chipEvents;
    ThemesById themes;
    bool hasPhoto = false;
    bool hasMemo = false;
    bool hasBirthday = false;
    QList<QColor> friendColors;

    // Equal when the cell shows the same: the themes only count for the chips' entries, so that
    // the themes list coming in leaves the cells of entries without a theme as they are.
    friend bool operator==(const WideDayCellData &, const WideDayCellData &);
};

// The desktop's day cell: a rounded box with the day number, the memo and birthday badges, a ring
// of done entries with their count, a row of photo and friend dots and as many entry chips as its
// height holds, with a more line for the rest. It only draws, and shows a cut chip's title whole
// to the pointer resting on it; the month view around it takes the presses.
class WideDayCell : public QWidget
{
    Q_OBJECT

public:
    explicit WideDayCell(WideDayCellData cell, QWidget *parent = nullptr);

    void setData(WideDayCellData cell);
    [[nodiscard]] const WideDayCellData &cellData() const { return m_data; }
    [[nodiscard]] bool isCompact() const { return isCompactWideCell(width()); }
    // The chips drawn now and the count of the more line.
    [[nodiscard]] ChipFit chipFit() const { return m_fit; }
    // Where the chips are laid out, in the cell's pixels.
    [[nodiscard]] QRectF chipArea() const { return m_chipArea; }

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void enterEvent(QEnterEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void relayout();
    [[nodiscard]] QRectF innerRect() const;
    // The chips of the entries the chip area holds, made or dropped to their number.
    void placeChips(const AppTheme &theme);

    WideDayCellData m_data;
    DayCellName m_name;
    bool m_hovered = false;
    bool m_builtCompact = false;
    ChipFit m_fit;
    QRectF m_chipArea;
    QRectF m_numberBox;
    // The day number's width and what it was measured in: shaping it is most of placing an empty cell.
    struct NumberWidth {
        QString number;
        QFont font;
        double width = 0;
    };
    NumberWidth m_numberWidth;
    DayDisc *m_todayMark = nullptr;
    MemoBadge *m_memo = nullptr;
    BirthdayBadge *m_birthday = nullptr;
    ProgressRing *m_ring = nullptr;
    IconView *m_allDone = nullptr;
    TextView *m_count = nullptr;
    DayDisc *m_photoDot = nullptr;
    FriendDots *m_friendDots = nullptr;
    TextView *m_more = nullptr;
    QList<EntryChip *> m_chips;
};

} // namespace velto
