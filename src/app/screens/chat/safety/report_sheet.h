#pragma once

#include "models/safety.h"
#include "widgets/frame/busy_flag.h"
#include "widgets/frame/route_result.h"
#include "widgets/frame/screen_action.h"

#include <QString>
#include <QWidget>

#include <QCoro/QCoroTask>

#include <array>
#include <functional>
#include <optional>

namespace velto {

class ReportChoiceRow;
class ReportDetailField;
class StadiumButton;
class TextView;

// Sends the report: the reason, the detail already trimmed and whether to block as well. Raises a
// failure meant for the user (its message shown in the sheet) when the report was not stored.
using ReportSubmit = std::function<QCoro::Task<>(ReportReason reason, QString detail, bool alsoBlock)>;

// What the report sheet shows: the question about the person, one row per reason, the optional
// detail, the choice to block as well, the last failure and "신고 보내기". It closes with yes once
// the report went out; a failure stays in the sheet with every choice kept, for another try.
class ReportSheet : public QWidget
{
    Q_OBJECT

public:
    ReportSheet(const QString &name, ReportSubmit onSubmit, RouteResult<bool> result, QWidget *parent = nullptr);

    [[nodiscard]] bool isBusy() const { return m_busy.isSet(); }

private:
    ScreenAction submit();
    void refresh();

    ReportSubmit m_onSubmit;
    RouteResult<bool> m_result;
    std::optional<ReportReason> m_reason;
    bool m_alsoBlock = false;
    // Set while the report is on its way; every control waits for it.
    BusyFlag m_busy{[this](bool) { refresh(); }};
    std::optional<QString> m_error;
    std::array<ReportChoiceRow *, ReportReason::table.size()> m_reasons{};
    ReportDetailField *m_detail;
    ReportChoiceRow *m_blockRow;
    TextView *m_errorLine;
    StadiumButton *m_submit;
};

// Opens the report sheet about `name`; yes when a report was sent, after which "신고를 보냈어요.
// 확인한 뒤 조치할게요" is shown if the caller is still there. A sheet closed otherwise gives no.
[[nodiscard]] QCoro::Task<bool> showReportSheet(const QWidget *context, ReportSubmit onSubmit, QString name);

} // namespace velto
