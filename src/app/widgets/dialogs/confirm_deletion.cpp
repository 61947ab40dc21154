#include "confirm_deletion.h"

#include "show_dialog.h"

using namespace Qt::Literals::StringLiterals;

namespace velto {

namespace {

[[nodiscard]] Alert<bool> deletionAlert(DeletionQuestion question)
{
    // The way back is quiet, as "취소" is in the sheets; the action that cannot be undone wears the
    // error colour.
    AlertAnswer<bool> cancel{.label = u"취소"_s, .ink = ThemeColor(&VeltoColors::inkSoft)};
    AlertAnswer<bool> remove{.label = std::move(question.action),
                             .value = true,
                             .key = std::move(question.actionKey),
                             .ink = ThemeColor(&AppColorScheme::error)};
    return {.title = std::move(question.title),
            .text = std::move(question.text),
            .answers = {std::move(cancel), std::move(remove)},
            .key = std::move(question.dialogKey)};
}

} // namespace

QCoro::Task<bool> confirmDeletion(const QWidget *context, DeletionQuestion question)
{
    const std::optional<bool> answer = co_await showAlertDialog<bool>(context, deletionAlert(std::move(question)));
    co_return answer.value_or(false);
}

} // namespace velto
