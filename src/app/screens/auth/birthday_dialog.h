#pragma once

#include "models/birthday.h"
#include "widgets/dialogs/dialog_surface.h"
#include "widgets/frame/route_result.h"

#include <QCoro/QCoroTask>

#include <optional>

class QComboBox;

namespace velto {

// The answer of the birthday dialog: a birthday, or none when the user cleared it. No pick at all
// means the dialog was cancelled or dismissed.
struct BirthdayPick {
    std::optional<Birthday> birthday;
};

// Opens the month and day dialog over the window of `context`, starting at `initial` (1월 1일
// without one).
[[nodiscard]] QCoro::Task<std::optional<BirthdayPick>> showBirthdayPicker(const QWidget *context,
                                                                          std::optional<Birthday> initial);

// The dialog (key "birthday-dialog"): a month list and a day list that offers the month's days,
// 29 for February.
class BirthdayDialog : public DialogSurface
{
    Q_OBJECT

public:
    BirthdayDialog(std::optional<Birthday> initial, RouteResult<BirthdayPick> result, QWidget *parent = nullptr);

    [[nodiscard]] Birthday chosen() const;

private:
    void fillDays(int keepDay);

    QComboBox *m_month;
    QComboBox *m_day;
};

} // namespace velto
