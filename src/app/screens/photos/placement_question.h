#pragma once

#include <QDate>
#include <QDateTime>
#include <QList>
#include <QString>

#include <QCoro/QCoroTask>

#include <optional>

class QWidget;

namespace velto {

// Where the attach sheet files pictures taken on another day than its own.
enum class DatePlacement {
    currentDay, // every picture under the sheet's day
    takenDay,   // each under the day it was taken
};

// What the placement question says: its text and the label of the button that files by the
// taken day.
struct PlacementQuestion {
    QString text;
    QString takenDayLabel;

    friend bool operator==(const PlacementQuestion &, const PlacementQuestion &) = default;
};

// The question for pictures with these taken times and a sheet on `day`; none when no picture
// was taken on another day, so that there is nothing to ask.
[[nodiscard]] std::optional<PlacementQuestion> placementQuestion(const QList<std::optional<QDateTime>> &takenTimes,
                                                                 const QDate &day);

// Asks it: "취소", "지금 보는 날에 담기" and the filled taken-day button. None for "취소" and a
// dismissal.
[[nodiscard]] QCoro::Task<std::optional<DatePlacement>> askPlacement(const QWidget *context,
                                                                     const PlacementQuestion &question);

} // namespace velto
