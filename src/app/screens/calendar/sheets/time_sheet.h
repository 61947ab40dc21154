#pragma once

#include "base/scheduler.h"
#include "time_sheet_state.h"

#include <QWidget>

#include <QCoro/QCoroTask>

#include <optional>

namespace velto {

class CorrectionNotice;
class DraggableDayBar;
class SheetHeader;
class SoftPill;
class TextView;
class TimeCard;
class VeltoTimeWheels;

// Picks a start and an end time: two cards choose the end the wheels move, the day bar drags
// either end or the whole range, and four presets set the length. A correction of the end is
// told for 2 s.
class TimeSheet : public QWidget
{
    Q_OBJECT

public:
    static constexpr std::chrono::milliseconds noticeTime{2000};

    TimeSheet(const TimeSheetState &state, Scheduler &scheduler, QWidget *parent = nullptr);

    [[nodiscard]] const TimeSheetState &state() const { return m_state; }
    [[nodiscard]] SheetHeader *header() const { return m_header; }
    [[nodiscard]] VeltoTimeWheels *wheels() const { return m_wheels; }
    [[nodiscard]] DraggableDayBar *dayBar() const { return m_bar; }
    [[nodiscard]] CorrectionNotice *noticeBox() const { return m_notice; }

Q_SIGNALS:
    void cancelled();
    void confirmed();

private:
    void editEnd(bool end);
    void showNotice(const std::optional<QString> &notice);
    void refresh();

    TimeSheetState m_state;
    Scheduler &m_scheduler;
    Timer m_noticeClearing;
    SheetHeader *m_header;
    TimeCard *m_startCard;
    TimeCard *m_endCard;
    CorrectionNotice *m_notice;
    TextView *m_day;
    TextView *m_dayOffset;
    TextView *m_length;
    DraggableDayBar *m_bar;
    VeltoTimeWheels *m_wheels;
    std::vector<std::pair<int, SoftPill *>> m_presets;
};

// A start and an end time in a bottom sheet; none when it is cancelled or dismissed. The range
// starts on `startDay`; its end may lie on a later day. Without both times the sheet proposes the
// next full hour.
[[nodiscard]] QCoro::Task<std::optional<TimeRange>> showTimeSheet(const QWidget *context, QDate startDay, QDate endDay,
                                                                  std::optional<QTime> startTime,
                                                                  std::optional<QTime> endTime, bool focusEnd);

} // namespace velto
