#pragma once

#include "day_cell_name.h"
#include "day_cell_rules.h"
#include "theme/app_text_style.h"

#include <QColor>
#include <QDate>
#include <QList>
#include <QWidget>

#include <optional>

namespace velto {

class BirthdayBadge;
class DayDisc;
class MemoBadge;
class ProgressRing;

// What a narrow day cell shows. The calendar grid leaves the last four as they are; a friend's
// calendar gives the friend's colour as cellColor, the desktop widget the rest.
struct NarrowDayCellData {
    QDate day;
    bool isToday = false;
    bool isSelected = false;
    // The day's entries, for the done ring.
    QList<Event> events;
    bool hasMemo = false;
    bool hasBirthday = false;
    bool bold = false;
    // Behind the day number while the day is not selected.
    QList<TextShadow> textShadows;
    std::optional<QColor> memoRingColor;
    // The selected disc and the today tint; the primary colour and secondaryAccent without one.
    std::optional<QColor> cellColor;

    friend bool operator==(const NarrowDayCellData &, const NarrowDayCellData &) = default;
};

// The compact day cell: the day number in a disc inside a ring of done entries, with the memo and
// birthday badges at its corners, in a square centred in the space offered. It only draws.
class NarrowDayCell : public QWidget
{
    Q_OBJECT

public:
    explicit NarrowDayCell(NarrowDayCellData cell, QWidget *parent = nullptr);

    void setData(NarrowDayCellData cell);
    [[nodiscard]] const NarrowDayCellData &cellData() const { return m_data; }
    // The square everything is drawn in, in the cell's pixels.
    [[nodiscard]] QRectF square() const;

protected:
    void resizeEvent(QResizeEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void relayout();

    NarrowDayCellData m_data;
    DayCellName m_name;
    double m_builtSide = 0;
    ProgressRing *m_ring = nullptr;
    DayDisc *m_circle = nullptr;
    MemoBadge *m_memo = nullptr;
    BirthdayBadge *m_birthday = nullptr;
};

} // namespace velto
