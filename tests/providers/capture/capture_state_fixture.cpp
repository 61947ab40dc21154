/*
 * Builds the capture state over a container whose capture service talks to the local test backend,
 * while events, themes, pasted images and picked photos come from objects the fixture holds. Both
 * ways of starting end in startWith, which has to run before vm, capture, run or hold, since these
 * go through the container it makes. Actions run as launched tasks whose notes gather in toasts,
 * and a test then waits for a condition on the view model.
 */
#include "capture_state_fixture.h"

#include "base/task_launcher.h"
#include "providers/capture/capture_providers.h"
#include "providers/data/data_providers.h"
#include "providers/photos/photo_providers.h"
#include "services/capture/supabase_capture_service.h"
#include "support/gui/scripted_picker.h"
#include "support/test_pictures.h"
#include "support/wait_for_task.h"

#include <QFile>
#include <QJsonArray>

using namespace Qt::Literals::StringLiterals;

namespace velto::test {

CaptureStateTest::CaptureStateTest() : picker(std::make_shared<ScriptedPicker>()) {}

CaptureStateTest::~CaptureStateTest()
{
    // The subscription goes before the container it came from, and both go before the backend is
    // told to reset, so the graph is no longer there at that point.
    watching = {};
    container.reset();
    LocalBackend::shared().control(u"reset"_s);
}

void CaptureStateTest::start(std::vector<state::Override> overrides)
{
    startWith(std::make_shared<SupabaseCaptureService>(user.client()), std::move(overrides));
}

void CaptureStateTest::startSignedOut()
{
    startWith(nullptr, {});
}

void CaptureStateTest::startWith(std::shared_ptr<CaptureService> service, std::vector<state::Override> overrides)
{
    std::vector<state::Override> all{state::overrideValue(captureServiceProvider, std::move(service))};
    all.push_back(state::overrideValue(
        eventRepositoryProvider, std::shared_ptr<EventRepository>(std::make_shared<InMemoryEventRepository>(store))));
    all.push_back(state::overrideValue(
        themeRepositoryProvider, std::shared_ptr<ThemeRepository>(std::make_shared<InMemoryThemeRepository>(store))));
    all.push_back(state::overrideValue(
        clipboardImagesProvider,
        std::shared_ptr<ClipboardImages>(std::make_shared<PasteboardClipboardImages>(clipboard, pasteFolder.path()))));
    all.push_back(state::overrideValue(photoPickerProvider, std::shared_ptr<PhotoPicker>(picker)));
    // Last, so that they win over the fixture's own.
    all.insert(all.end(), overrides.begin(), overrides.end());
    container = makeContainer(std::move(all));
    // The listener does nothing; it keeps the view model watched between reads. The wait below
    // ends on a failed status too, so a test of that failure also gets past the start.
    watching = container->listen(captureVmProvider, [](const CaptureVm &) {});
    ASSERT_TRUE(waitFor([this] { return vm().status.has_value() || vm().statusFailed; }));
}

void CaptureStateTest::consent()
{
    test::waitForTask(SupabaseCaptureService(user.client()).setConsent(true));
}

void CaptureStateTest::queue(const QJsonObject &reply)
{
    ASSERT_EQ(LocalBackend::shared().control(u"function-replies"_s, reply).status, 200);
}

void CaptureStateTest::queueEvents(const QJsonArray &events)
{
    queue({{u"body"_s, QJsonObject{{u"events"_s, events}}}});
}

QString CaptureStateTest::picture(const QString &name, const char *format)
{
    const QString path = files.filePath(name);
    QFile file(path);
    // A failed open skips the write. Either failure marks the test as failed but still returns the
    // path, so the caller runs on.
    if (!file.open(QIODevice::WriteOnly) || file.write(encoded(quarters({40, 30}), format)) < 0)
        ADD_FAILURE() << "cannot write " << path.toStdString();
    return path;
}

QStringList CaptureStateTest::pictures(int count)
{
    QStringList paths;
    for (int i = 0; i < count; ++i)
        paths.append(picture(u"shot-%1.png"_s.arg(i)));
    return paths;
}

bool CaptureStateTest::waitFor(const std::function<bool()> &done)
{
    return settleUntil(done);
}

bool CaptureStateTest::idle()
{
    return waitFor([this] { return !vm().busy; });
}

void CaptureStateTest::hold(int count)
{
    // Counted before the drop because pictures may be held already: with 2 held and a count of 3
    // the wait is for 5. If the drop takes fewer, the wait fails the test.
    const qsizetype before = vm().images.size();
    run(capture().drop(pictures(count)));
    ASSERT_TRUE(waitFor([&] { return !vm().busy && vm().images.size() == before + count; }));
}

void CaptureStateTest::run(QCoro::Task<CaptureNotes> action)
{
    // The fixture and the action are parameters, not captures: a coroutine copies or moves its
    // parameters into its frame, while the lambda object is gone once this statement ends.
    launchTask([](CaptureStateTest *test, QCoro::Task<CaptureNotes> running) -> QCoro::Task<> {
        const CaptureNotes notes = co_await std::move(running);
        test->toasts.append(notes);
    }(this, std::move(action)));
}

int CaptureStateTest::usedToday()
{
    return test::waitForTask(SupabaseCaptureService(user.client()).status()).used;
}

} // namespace velto::test
