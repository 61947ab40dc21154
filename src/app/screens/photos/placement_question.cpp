/*
 * Builds the question about pictures taken on another day than the sheet's, then asks it.
 * placementQuestion turns the taken times into wording, or into nothing when there is no reason to
 * ask; askPlacement shows that wording in an alert and hands back the answer. The two share no
 * state: the caller carries the PlacementQuestion from one to the other.
 */
#include "placement_question.h"

#include "models/korean_format.h"
#include "widgets/dialogs/show_dialog.h"

#include <map>

using namespace Qt::Literals::StringLiterals;

namespace velto {

std::optional<PlacementQuestion> placementQuestion(const QList<std::optional<QDateTime>> &takenTimes, const QDate &day)
{
    // Ordered by date, earliest first.
    std::map<QDate, int> perDate;
    int others = 0;
    for (const std::optional<QDateTime> &taken : takenTimes) {
        // A picture without a taken time is treated like one of the sheet's day: it neither raises
        // the question nor enters the counts.
        if (!taken || taken->date() == day)
            continue;
        ++perDate[taken->date()];
        ++others;
    }
    if (perDate.empty())
        return std::nullopt;
    // A single date is named without a count, however many pictures it has.
    if (perDate.size() == 1) {
        return PlacementQuestion{
            .text = u"%1에 찍은 사진이에요.\n그날에 담을까요?"_s.arg(koreanDate(perDate.begin()->first, u"M월 d일")),
            .takenDayLabel = u"그날에 담기"_s};
    }
    QStringList entries;
    for (const auto &[date, count] : perDate)
        entries.append(u"%1 %2장"_s.arg(koreanDate(date, u"M월 d일")).arg(count));
    // With a sheet on 5 May and pictures of 3 May, 3 May and 4 May, others is 3 and the entries
    // are two: 3 May with 2 and 4 May with 1.
    return PlacementQuestion{.text =
                                 u"다른 날 찍은 사진이 %1장 있어요.\n(%2)\n각각 찍은 날에 담을까요?"_s.arg(others).arg(
                                     entries.join(u", "_s)),
                             .takenDayLabel = u"찍은 날에 담기"_s};
}

QCoro::Task<std::optional<DatePlacement>> askPlacement(const QWidget *context, const PlacementQuestion &question)
{
    // This is no coroutine: it reads the question while building the alert and passes on the
    // dialog's own task.
    return showAlertDialog<DatePlacement>(
        context,
        Alert<DatePlacement>{.title = u"찍은 날이 달라요"_s,
                             .text = question.text,
                             .answers = {{.label = u"취소"_s, .value = std::nullopt, .key = u"placement-cancel"_s},
                                         {.label = u"지금 보는 날에 담기"_s,
                                          .value = DatePlacement::currentDay,
                                          .key = u"placement-current-day"_s},
                                         {.label = question.takenDayLabel,
                                          .value = DatePlacement::takenDay,
                                          .key = u"placement-taken-day"_s,
                                          .filled = true}},
                             .key = u"placement-question"_s});
}

} // namespace velto
