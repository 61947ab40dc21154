/*
 * Builds the capture tab on a provider graph that is part real and part in memory: the capture
 * service talks to the local backend as the signed-in user, while events, themes, clipboard and
 * picker come from the fixture's own members. A test usually calls consent() before open(), then
 * hold() or review() to reach a later phase. open(), hold() and reviewEach() wait until the view
 * model shows the change and then settle the widgets. A fatal assertion in a helper ends only that
 * helper, not the test that called it.
 */
#include "capture_screen_fixture.h"

#include "base/task_launcher.h"
#include "providers/capture/capture_providers.h"
#include "providers/data/data_providers.h"
#include "providers/photos/photo_providers.h"
#include "screens/capture/capture_tab.h"
#include "services/capture/supabase_capture_service.h"
#include "support/gui/scripted_picker.h"
#include "support/local_backend.h"
#include "support/test_pictures.h"
#include "support/test_values.h"
#include "support/wait_for_task.h"

#include <QFile>
#include <QJsonArray>

using namespace Qt::Literals::StringLiterals;

namespace velto::test {

CaptureScreenTest::CaptureScreenTest() : picker(std::make_shared<ScriptedPicker>()) {}

CaptureScreenTest::~CaptureScreenTest()
{
    // The container closes first, while the store, the user and the temporary folders it was built
    // over still exist; members are destroyed only after this body. The reset then goes to the
    // backend that other tests share.
    closeContainer();
    LocalBackend::shared().control(u"reset"_s);
}

void CaptureScreenTest::open(QSize size, const AppTheme &theme, std::vector<state::Override> more)
{
    std::vector<state::Override> overrides{
        state::overrideValue(captureServiceProvider,
                             std::shared_ptr<CaptureService>(std::make_shared<SupabaseCaptureService>(user.client()))),
        state::overrideValue(eventRepositoryProvider,
                             std::shared_ptr<EventRepository>(std::make_shared<InMemoryEventRepository>(store))),
        state::overrideValue(themeRepositoryProvider,
                             std::shared_ptr<ThemeRepository>(std::make_shared<InMemoryThemeRepository>(store))),
        state::overrideValue(clipboardImagesProvider,
                             std::shared_ptr<ClipboardImages>(
                                 std::make_shared<PasteboardClipboardImages>(clipboard, pasteFolder.path()))),
        state::overrideValue(photoPickerProvider, std::shared_ptr<PhotoPicker>(picker)),
    };
    // Last, so that they win over the fixture's own.
    overrides.insert(overrides.end(), more.begin(), more.end());
    makeContainer(std::move(overrides));
    show(new CaptureTab(container()), size, theme);
    // Either outcome ends the wait, so a test that makes the status fail can open the tab too.
    ASSERT_TRUE(settleUntil([this] { return vm().status.has_value() || vm().statusFailed; }));
    settle();
}

CaptureNotifier &CaptureScreenTest::capture() const
{
    return container().notifier(captureProvider);
}

CaptureVm CaptureScreenTest::vm() const
{
    return container().read(captureVmProvider);
}

void CaptureScreenTest::run(QCoro::Task<CaptureNotes> action)
{
    launchTask(std::move(action));
}

void CaptureScreenTest::consent()
{
    waitForTask(SupabaseCaptureService(user.client()).setConsent(true));
}

void CaptureScreenTest::queue(const QJsonObject &reply)
{
    ASSERT_EQ(LocalBackend::shared().control(u"function-replies"_s, reply).status, 200);
}

void CaptureScreenTest::queueEvents(const QJsonArray &events)
{
    queue({{u"body"_s, QJsonObject{{u"events"_s, events}}}});
}

QStringList CaptureScreenTest::pictures(int count)
{
    QStringList paths;
    for (int i = 0; i < count; ++i) {
        // Names start at shot-0.png on each call, so a later call overwrites the files of an
        // earlier one. Every picture has the same content.
        const QString path = files.filePath(u"shot-%1.png"_s.arg(i));
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly) || file.write(encoded(quarters({300, 500}), "PNG")) < 0)
            ADD_FAILURE() << "cannot write " << path.toStdString();
        paths.append(path);
    }
    return paths;
}

void CaptureScreenTest::hold(int count)
{
    // Counted before the drop, because the wait is for a sum: with one picture held, hold(2) waits
    // for three.
    const qsizetype before = vm().images.size();
    run(capture().drop(pictures(count)));
    ASSERT_TRUE(settleUntil([&] { return !vm().busy && vm().images.size() == before + count; }));
    settle();
}

int CaptureScreenTest::usedToday()
{
    // Asks the backend itself, so the answer does not depend on what the tab last fetched.
    return waitForTask(SupabaseCaptureService(user.client()).status()).used;
}

void CaptureScreenTest::review(const QJsonArray &events)
{
    reviewEach({events});
}

void CaptureScreenTest::reviewEach(const QList<QJsonArray> &eventsPerPicture)
{
    store->events().update([](QList<Event> &rows) {
        rows.append(Event{
            .id = u"e1"_s, .title = u"팀회의"_s, .startAt = at(2025, 5, 5), .endAt = at(2025, 5, 5), .allDay = true});
    });
    hold(int(eventsPerPicture.size()));
    // One reply for each held picture, all queued before the tap starts the reads.
    for (const QJsonArray &events : eventsPerPicture)
        queueEvents(events);
    tap(u"capture-analyze"_s);
    ASSERT_TRUE(settleUntil([&] { return vm().phase == CapturePhase::review && !vm().busy; }));
    settle();
}

bool CaptureScreenTest::idle()
{
    return settleUntil([this] { return !vm().busy; });
}

} // namespace velto::test
