/*
 * Runs the blocking of a person as one coroutine: question, check for the service, the write, then
 * the confirmation. The widget that asked may be destroyed during either wait, so it is followed
 * through a QPointer and tested after each. The name and user id are taken by value and live in
 * the coroutine, while the container is a reference and must outlive it.
 */
#include "block_user.h"

#include "providers/chat/safety_providers.h"
#include "providers/chat/safety_writes.h"
#include "state/state.h"
#include "widgets/dialogs/show_dialog.h"
#include "widgets/feedback/message_bar.h"
#include "widgets/feedback/reporting_failure.h"

#include <QPointer>

using namespace Qt::Literals::StringLiterals;

namespace velto {

namespace {

[[nodiscard]] Alert<bool> blockQuestion(const QString &name)
{
    const QString who = name.isEmpty() ? u"이 사람"_s : name;
    return {.title = who + u" 님을 차단할까요?"_s,
            .text = u"친구 관계가 끊기고, 서로 대화와 친구 신청을 할 수 없어요.\n"
                    u"이 사람의 메시지는 내게 보이지 않아요.\n"
                    u"설정 > 차단 목록에서 언제든 풀 수 있어요."_s,
            .answers = {{.label = u"취소"_s},
                        {.label = u"차단"_s, .value = true, .key = u"block-confirm"_s, .ink = &AppColorScheme::error}},
            .key = u"block-dialog"_s};
}

} // namespace

QCoro::Task<bool> confirmBlockUser(const QWidget *context, state::Container &container, QString name, QString userId)
{
    const QPointer<const QWidget> caller(context);
    // Moved in from a local: GCC 12 destroys temporaries of a co_await expression twice.
    Alert<bool> question = blockQuestion(name);
    // A dialog that ends without an answer counts as a no.
    const bool confirmed = (co_await showAlertDialog<bool>(context, std::move(question))).value_or(false);
    if (!confirmed || caller.isNull())
        co_return false;
    if (!container.read(safetyServiceProvider))
        co_return false;
    // The bar is looked up before the wait, while the caller is known to exist from the check
    // above.
    QCoro::Task<bool> blocking = reportingFailure(blockUser(container, std::move(userId)), MessageBar::of(caller));
    const bool blocked = co_await std::move(blocking);
    if (!blocked)
        co_return false;
    // The block has already happened, so a vanished caller only loses the message; the result is
    // still yes.
    if (caller)
        showMessage(caller, u"차단했어요"_s);
    co_return true;
}

} // namespace velto
