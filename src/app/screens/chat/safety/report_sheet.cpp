/*
 * Collects a report and sends it through a callback supplied by the opener. Clicks only change
 * m_reason, m_alsoBlock or m_error, and refresh() then brings every control in line with those
 * fields and m_busy. submit() holds the busy flag while the callback runs, then either keeps the
 * sheet open with an error or closes its route result with true. showReportSheet() awaits that
 * result and tells the caller about it.
 */
#include "report_sheet.h"

#include "base/user_facing_error.h"
#include "report_choice_row.h"
#include "report_detail_field.h"
#include "widgets/buttons/stadium_button.h"
#include "widgets/feedback/message_bar.h"
#include "widgets/scroll/scroll_pane.h"
#include "widgets/sheets/handle_drag_sheet.h"
#include "widgets/sheets/show_handle_drag_sheet.h"
#include "widgets/text_view.h"

#include <QPlainTextEdit>
#include <QPointer>
#include <QVBoxLayout>

using namespace Qt::Literals::StringLiterals;

namespace velto {

namespace {

constexpr int kSide = 20;
constexpr int kBottom = 16;
constexpr int kSubmitHeight = 50;

constexpr TextLook kTitleLook{&AppTextTheme::bodyMedium, &AppColorScheme::onSurface, 21, QFont::Bold};
constexpr TextLook kQuestionLook{&AppTextTheme::bodyMedium, &AppColorScheme::onSurface};
constexpr TextLook kErrorLook{&AppTextTheme::bodyMedium, &AppColorScheme::error};

// Reasons exclude each other and look like radio buttons; the block choice below stands on its own
// and looks like a check box.
constexpr ReportChoiceRow::Look kReasonLook{
    .markOn = Icon::radioChecked, .markOff = Icon::emptyCircle, .verticalPadding = 12, .boldWhenOn = true};
constexpr ReportChoiceRow::Look kBlockLook{
    .markOn = Icon::checkBox, .markOff = Icon::checkBoxBlank, .verticalPadding = 10, .boldWhenOn = false};

} // namespace

ReportSheet::ReportSheet(const QString &name, ReportSubmit onSubmit, RouteResult<bool> result, QWidget *parent)
    : QWidget(parent), m_onSubmit(std::move(onSubmit)), m_result(std::move(result)), m_detail(new ReportDetailField),
      m_blockRow(new ReportChoiceRow(u"신고하면서 이 사람도 차단하기"_s, kBlockLook)),
      m_errorLine(new TextView({}, kErrorLook)),
      m_submit(
          new StadiumButton(u"신고 보내기"_s, {.fill = &VeltoColors::accent, .ink = std::nullopt, .cornerRadius = 16}))
{
    auto *scroll = new ScrollPane(ScrollPane::Height::content);
    QVBoxLayout *column = scroll->column();
    column->setContentsMargins(kSide, 0, kSide, kBottom);
    column->addWidget(new TextView(u"신고하기"_s, kTitleLook));
    column->addSpacing(4);
    auto *question = new TextView(name + u" 님의 어떤 점이 문제인가요?"_s, kQuestionLook);
    question->setWrapped(true);
    column->addWidget(question);
    column->addSpacing(12);
    // Each row is stored at the index of its reason in values(), and refresh() relies on that
    // pairing to find the one that is on.
    for (std::size_t index = 0; index < m_reasons.size(); ++index) {
        const ReportReason reason = ReportReason::values()[index];
        auto *row = new ReportChoiceRow(reason.label(), kReasonLook);
        row->setObjectName(u"report-reason-"_s + reason.code());
        // The reason is captured by value, since the loop variable is gone by the time of a click.
        // The row does not check itself, so refresh() moves the mark.
        connect(row, &QAbstractButton::clicked, this, [this, reason] {
            m_reason = reason;
            refresh();
        });
        column->addWidget(row);
        m_reasons[index] = row;
    }
    column->addSpacing(8);
    column->addWidget(m_detail);
    m_blockRow->setObjectName(u"report-also-block"_s);
    connect(m_blockRow, &QAbstractButton::clicked, this, [this] {
        m_alsoBlock = !m_alsoBlock;
        refresh();
    });
    column->addWidget(m_blockRow);
    m_errorLine->setObjectName(u"report-error"_s);
    m_errorLine->setWrapped(true);
    m_errorLine->setContentsMargins(0, 0, 0, 6);
    column->addWidget(m_errorLine);
    column->addSpacing(4);
    m_submit->setObjectName(u"report-submit"_s);
    m_submit->setFixedHeight(kSubmitHeight);
    connect(m_submit, &QAbstractButton::clicked, this, [this] { submit(); });
    column->addWidget(m_submit);

    auto *box = new QVBoxLayout(this);
    box->setContentsMargins(0, 0, 0, 0);
    box->addWidget(scroll);
    // Needs all the controls and every slot of m_reasons filled, so it comes last. It hides the
    // empty error line and leaves the submit button disabled until a reason is chosen.
    refresh();
}

void ReportSheet::refresh()
{
    for (std::size_t index = 0; index < m_reasons.size(); ++index) {
        // An empty m_reason equals no value, so at first no row is on.
        m_reasons[index]->setOn(m_reason == ReportReason::values()[index]);
        m_reasons[index]->setEnabled(!m_busy.isSet());
    }
    m_blockRow->setOn(m_alsoBlock);
    m_blockRow->setEnabled(!m_busy.isSet());
    m_detail->setEnabled(!m_busy.isSet());
    m_errorLine->setText(m_error.value_or(QString()));
    m_errorLine->setVisible(m_error.has_value());
    m_submit->setText(m_busy.isSet() ? u"보내는 중…"_s : u"신고 보내기"_s);
    m_submit->setEnabled(m_reason.has_value() && !m_busy.isSet());
    // The label has just changed between two texts of different width, so the layout has to ask
    // for the size again.
    m_submit->updateGeometry();
    m_submit->update();
}

ScreenAction ReportSheet::submit()
{
    if (!m_reason)
        co_return;
    // An empty hold means a report is already on its way, and this call ends without sending a
    // second one.
    std::optional<BusyFlag::Hold> busy = m_busy.hold();
    if (!busy)
        co_return;
    // Clears the message of an earlier try before the new one starts.
    m_error.reset();
    refresh();
    try {
        // Moved from a local: no temporary that owns a string may stand in a co_await (GCC 12).
        QString detail = m_detail->text().trimmed();
        // The controls are disabled during the wait, so the reason, detail and block choice cannot
        // change while the report is being sent.
        co_await m_onSubmit(*m_reason, std::move(detail), m_alsoBlock);
    } catch (const UserFacingError &failure) {
        // Shown in the sheet, not the bar: every choice stays for another try.
        m_error = failure.message();
        co_return;
    }
    // Busy to the end: the sheet sends nothing again while it closes.
    BusyFlag::keepSet(std::move(*busy));
    // This ends the wait in showReportSheet() with a yes.
    m_result.close(true);
}

QCoro::Task<bool> showReportSheet(const QWidget *context, ReportSubmit onSubmit, QString name)
{
    const QPointer<const QWidget> caller(context);
    // Moved in from a local: GCC 12 destroys temporaries of a co_await expression twice.
    auto build = [onSubmit = std::move(onSubmit), name](RouteResult<bool> result) {
        // The builder owns its copies of the name and callback, and the sheet receives copies in
        // turn, so neither depends on the opener's variables.
        return new HandleDragSheet(new ReportSheet(name, onSubmit, result));
    };
    const std::optional<bool> sent = co_await showHandleDragSheet<bool>(context, std::move(build));
    // A sheet dismissed without sending carries no value and counts as no.
    if (!sent.value_or(false))
        co_return false;
    if (caller)
        showMessage(caller, u"신고를 보냈어요. 확인한 뒤 조치할게요"_s);
    co_return true;
}

} // namespace velto
