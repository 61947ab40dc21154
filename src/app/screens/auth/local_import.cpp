/*
 * Asks whether to copy this device's data into the account, and carries the copy out. The two
 * tasks do not call each other, so the caller decides whether a question comes before the import.
 * The dialog only returns the answer; the import awaits the importer from the container and
 * reports the number copied, or the failure.
 */
#include "local_import.h"

#include "providers/photos/photo_providers.h"
#include "state/container.h"
#include "widgets/dialogs/show_dialog.h"
#include "widgets/feedback/message_bar.h"
#include "widgets/feedback/reporting_failure.h"

#include <QPointer>

using namespace Qt::Literals::StringLiterals;

namespace velto {

QCoro::Task<std::optional<bool>> showImportDialog(const QWidget *context, int count)
{
    return showAlertDialog<bool>(
        context,
        Alert<bool>{
            .title = u"이 기기의 일정·사진 %1개를 내 계정으로 옮길까요?"_s.arg(count),
            .text = u"옮겨도 이 기기의 원본은 그대로 남아요. 사진도 함께 옮겨요.\n나중에 설정에서도 옮길 수 있어요."_s,
            .answers = {{.label = u"나중에"_s, .value = false, .key = u"import-later"_s},
                        {.label = u"옮기기"_s, .value = true, .key = u"import-yes"_s, .filled = true}},
            .key = u"import-dialog"_s,
        });
}

QCoro::Task<> runImport(const QWidget *context, state::Container &container)
{
    // Looked up before the wait. The guarded pointer turns null if the bar is destroyed while the
    // copy runs; a success then goes untold, and a failure goes to the log instead.
    const QPointer<MessageBar> bar = MessageBar::of(context);
    const std::shared_ptr<LocalImporter> importer = container.read(localImporterProvider);
    if (!importer)
        co_return;
    try {
        const int copied = co_await importer->run();
        if (bar)
            bar->enqueue(u"%1개를 내 계정으로 옮겼어요"_s.arg(copied));
    } catch (const std::exception &failure) {
        // Every failure is told, behind the message showing, and never escapes to the caller.
        if (bar)
            tellFailure(*bar, failure, u"옮기지 못했어요. 잠시 후 다시 시도해 주세요"_s, FailureShown::behind);
        else
            qWarning("velto: the local data could not be copied: %s", failure.what());
    }
}

} // namespace velto
