/*
 * Shows the signed-in home and asks about importing the device's data. The constructor puts the
 * child on screen and posts maybeAsk(), which needs a signed-in user and an importer, then looks
 * at the stored decision and the number of items. Only when the question is open and there is
 * something to copy does askOnce() show the dialog.
 */
#include "local_import_prompt.h"

#include "local_import.h"
#include "providers/account/account_providers.h"
#include "providers/account/import_decision_provider.h"
#include "providers/photos/photo_providers.h"
#include "state/state.h"

#include <QPointer>
#include <QVBoxLayout>

using namespace Qt::Literals::StringLiterals;

namespace velto {

namespace {

// Settled whatever the answer, a dismissal included, and also when the home goes while it asks:
// the question is asked once.
QCoro::Task<> askOnce(QPointer<const QWidget> home, state::Container &container,
                      std::shared_ptr<ImportDecisionPrefs> decisions, QString userId, int count)
{
    const std::optional<bool> answer = co_await showImportDialog(home, count);
    // Stored before the import starts, so a copy that fails or is cut short does not bring the
    // question back.
    co_await decisions->markDecided(userId);
    // A dismissal has no value and counts as a no. `home` is tested again because it may have gone
    // during either wait.
    if (answer.value_or(false) && home)
        co_await runImport(home, container);
}

} // namespace

LocalImportPrompt::LocalImportPrompt(state::Container &container, QWidget *child, QWidget *parent)
    : QWidget(parent), m_container(container), m_child(child)
{
    setObjectName(u"home-shell"_s);
    auto *page = new QVBoxLayout(this);
    page->setContentsMargins(0, 0, 0, 0);
    page->addWidget(child);
    container.watcher(this)->watch(photoDownloadProvider, [](std::monostate) {});
    // After the first frame: the home is on screen before anything is asked.
    container.scheduler().post([self = QPointer(this)] {
        // The widget can be deleted before the posted call runs; the guarded pointer is null then.
        if (self)
            self->maybeAsk();
    });
}

ScreenAction LocalImportPrompt::maybeAsk()
{
    state::Container &container = m_container;
    const std::optional<QString> userId = container.read(signedInUserIdProvider);
    const std::shared_ptr<LocalImporter> importer = container.read(localImporterProvider);
    if (!userId || !importer)
        co_return;
    const std::shared_ptr<ImportDecisionPrefs> decisions = container.read(importDecisionPrefsProvider);
    if (co_await decisions->isDecided(*userId))
        co_return;
    const int count = co_await importer->countImportable();
    // Nothing to copy settles the question too: data kept on the device later does not raise it
    // again for this user.
    if (count == 0) {
        co_await decisions->markDecided(*userId);
        co_return;
    }
    co_await askOnce(this, container, decisions, *userId, count);
}

} // namespace velto
