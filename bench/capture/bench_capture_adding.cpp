// Times ten 12-megapixel pictures from their drop on the capture tab until the analysis starts,
// and the longest the UI thread went without turning meanwhile: each picture is normalised on a
// worker, so the UI thread should stay free for frames (16 ms).
#include "base/task_launcher.h"
#include "camera_picture.h"
#include "patience.h"
#include "providers/capture/capture_notifier.h"
#include "providers/capture/capture_providers.h"
#include "providers/data/data_providers.h"
#include "ready_service.h"
#include "samples.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QTemporaryDir>
#include <QTimer>

#include <cstdio>
#include <cstring>

using namespace Qt::Literals::StringLiterals;

using velto::bench::BenchClock;
using velto::bench::Samples;

namespace {

constexpr int kPictures = 10;

// Runs the event loop until `done` holds, noting the longest gap between two turns; the run fails
// when `what` does not come.
double longestStall(const QString &what, const std::function<bool()> &done)
{
    const velto::bench::Patience waiting(what);
    QElapsedTimer clock;
    clock.start();
    qint64 last = 0;
    qint64 longest = 0;
    QEventLoop loop;
    QTimer beat;
    beat.setInterval(1);
    QObject::connect(&beat, &QTimer::timeout, &loop, [&] {
        const qint64 now = clock.elapsed();
        longest = std::max(longest, now - last);
        last = now;
        if (done())
            loop.quit();
    });
    beat.start();
    loop.exec();
    return double(longest);
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication application(argc, argv);
    const int runs = argc > 1 && std::strcmp(argv[1], "--quick") == 0 ? 1 : 5;
    QTemporaryDir folder;
    QStringList paths;
    for (int i = 0; i < kPictures; ++i) {
        const QString path = folder.filePath(u"camera-%1.jpg"_s.arg(i));
        QFile file(path);
        file.open(QIODevice::WriteOnly);
        file.write(velto::bench::cameraPicture(i, {4000, 3000}));
        paths.append(path);
    }

    Samples toAnalysing;
    Samples stalls;
    for (int run = 0; run <= runs; ++run) {
        velto::state::Container container({
            velto::state::overrideValue(
                velto::captureServiceProvider,
                std::shared_ptr<velto::CaptureService>(std::make_shared<velto::bench::ReadyService>(kPictures, 0))),
            velto::state::overrideValue(velto::eventsProvider, velto::state::AsyncValue<QList<velto::Event>>::data({})),
            velto::state::overrideValue(velto::themesProvider,
                                        velto::state::AsyncValue<QList<velto::EventTheme>>::data({})),
        });
        // Watched as the tab watches it, so that it lives through the run.
        const velto::state::Subscription watching =
            container.listen(velto::captureVmProvider, [](const velto::CaptureVm &) {});
        velto::CaptureNotifier &capture = container.notifier(velto::captureProvider);
        const auto vm = [&container] { return container.read(velto::captureVmProvider); };
        (void)longestStall(u"the capture status"_s, [&] { return vm().status.has_value(); });

        const auto start = BenchClock::now();
        velto::launchTask(capture.drop(paths));
        const double stall = longestStall(u"the dropped pictures to be held"_s, [&] { return !vm().busy; });
        velto::launchTask(capture.analyse());
        const auto analysing = BenchClock::now();
        // The stand-in answers at once, so the run may be over already.
        if (vm().images.size() != kPictures || vm().phase == velto::CapturePhase::home) {
            std::printf("held %d of %d pictures: %s\n", int(vm().images.size()), kPictures,
                        qPrintable(vm().error.value_or(u"-"_s)));
            return 1;
        }
        (void)longestStall(u"the analysis"_s, [&] { return !vm().busy; });
        if (run > 0) {
            toAnalysing.add(analysing - start);
            stalls.add(stall);
        }
    }
    std::printf("capture: %d pictures of 4000x3000 dropped until the analysis starts, %d runs, build %s\n", kPictures,
                runs, VELTO_BENCH_BUILD_TYPE);
    std::printf("  drop to analysing   median %8.1f ms  (min %.1f, max %.1f)\n", toAnalysing.median(),
                toAnalysing.min(), toAnalysing.max());
    std::printf("  longest UI stall    median %8.1f ms  (max %.1f; aim: under 16)\n", stalls.median(), stalls.max());
    return 0;
}
