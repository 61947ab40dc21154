/*
 * Lets the user pick a month and a day and hands the pick back through a route result. The month
 * list drives the day list: a change of month refills the days, and the birthday is read from the
 * item data of both lists, not from their labels. Clearing closes with an empty pick, confirming
 * with a filled one, and cancelling dismisses without any.
 */
#include "birthday_dialog.h"

#include "widgets/buttons/text_button.h"
#include "widgets/dialogs/show_dialog.h"
#include "widgets/frame/route_keys.h"
#include "widgets/scroll/overlay_scroll_bar.h"
#include "widgets/text_view.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QHBoxLayout>
#include <QVBoxLayout>

using namespace Qt::Literals::StringLiterals;

namespace velto {

namespace {
constexpr int kPadding = 24;
constexpr TextLook kTitle{&AppTextTheme::headlineSmall, &AppColorScheme::onSurface};
} // namespace

QCoro::Task<std::optional<BirthdayPick>> showBirthdayPicker(const QWidget *context, std::optional<Birthday> initial)
{
    return showCenteredDialog<BirthdayPick>(
        context, [initial](RouteResult<BirthdayPick> result) { return new BirthdayDialog(initial, result); });
}

BirthdayDialog::BirthdayDialog(std::optional<Birthday> initial, RouteResult<BirthdayPick> result, QWidget *parent)
    : DialogSurface(parent), m_month(new QComboBox), m_day(new QComboBox)
{
    setObjectName(u"birthday-dialog"_s);
    setAccessibleName(u"생일을 골라 주세요"_s);
    m_month->setObjectName(u"birthday-month"_s);
    m_month->setAccessibleName(u"월"_s);
    m_day->setObjectName(u"birthday-day"_s);
    m_day->setAccessibleName(u"일"_s);
    // Their lists scroll under the program's bar, not Qt's grey one.
    for (QComboBox *list : {m_month, m_day})
        new OverlayScrollBar(list->view());
    for (int month = 1; month <= 12; ++month)
        m_month->addItem(u"%1월"_s.arg(month), month);
    const Birthday start = initial.value_or(Birthday{.month = 1, .day = 1});
    // Months count from 1 and rows from 0, so month 3 is row 2. The change signal is connected
    // further down, so this selection does not fill the days; the explicit fillDays() does.
    m_month->setCurrentIndex(start.month - 1);
    fillDays(start.day);
    // The day chosen so far is handed on, so the 15th stays the 15th across a change of month,
    // while the 31st becomes the 30th on a change to April.
    connect(m_month, &QComboBox::currentIndexChanged, this, [this] { fillDays(m_day->currentData().toInt()); });

    auto *lists = new QHBoxLayout;
    lists->setSpacing(12);
    lists->addWidget(m_month, 1);
    lists->addWidget(m_day, 1);

    auto *buttons = new QHBoxLayout;
    buttons->setSpacing(8);
    buttons->addStretch();
    // Without a birthday to start from there is nothing to clear, so the button is left out.
    if (initial) {
        auto *clear = new TextButton(u"지우기"_s, &AppColorScheme::primary);
        clear->setObjectName(u"birthday-clear"_s);
        connect(clear, &TextButton::clicked, this, [result] { result.close(BirthdayPick{}); });
        buttons->addWidget(clear);
    }
    auto *cancel = new TextButton(u"취소"_s, &AppColorScheme::primary);
    cancel->setObjectName(u"birthday-cancel"_s);
    connect(cancel, &TextButton::clicked, this, [result] { result.dismiss(); });
    buttons->addWidget(cancel);
    auto *confirm = new TextButton(u"확인"_s, &AppColorScheme::primary);
    confirm->setObjectName(u"birthday-confirm"_s);
    connect(confirm, &TextButton::clicked, this, [this, result] { result.close(BirthdayPick{chosen()}); });
    setEnterButton(confirm);
    buttons->addWidget(confirm);

    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(kPadding, kPadding, kPadding, kPadding);
    column->setSpacing(0);
    column->addWidget(new TextView(u"생일을 골라 주세요"_s, kTitle));
    column->addSpacing(16);
    column->addLayout(lists);
    column->addSpacing(kPadding);
    column->addLayout(buttons);
}

Birthday BirthdayDialog::chosen() const
{
    return {.month = m_month->currentData().toInt(), .day = m_day->currentData().toInt()};
}

// Needs the month to be selected already, since the number of days comes from it. With February
// selected and `keepDay` 31, the list gets 29 items and qBound(1, 31, 29) - 1 selects row 28, the
// 29th. A 0, which toInt() gives for missing data, ends up on day 1.
void BirthdayDialog::fillDays(int keepDay)
{
    const int days = daysInMonthOfAnyYear(m_month->currentData().toInt());
    // Clearing and refilling a combo box changes its current index along the way; the blocker
    // keeps these passing states from anything connected to the day list.
    const QSignalBlocker quiet(m_day);
    m_day->clear();
    for (int day = 1; day <= days; ++day)
        m_day->addItem(u"%1일"_s.arg(day), day);
    // A day the month does not have becomes its last.
    m_day->setCurrentIndex(qBound(1, keepDay, days) - 1);
}

} // namespace velto
