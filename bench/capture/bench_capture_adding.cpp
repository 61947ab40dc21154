// Times ten 12-megapixel pictures from their drop on the capture tab until the analysis starts,
// and the longest the UI thread went without turning meanwhile: each picture is normalised on a
// worker, so the UI thread should stay free for frames (16 ms).
#include "providers/capture/capture_controller.h"
#include "providers/capture/capture_providers.h"
#include "providers/data/data_providers.h"
#include "samples.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QImage>
#include <QImageWriter>
#include <QLinearGradient>
#include <QPainter>
#include <QTemporaryDir>
#include <QTimer>

#include <cstdio>
#include <cstring>

using namespace Qt::Literals::StringLiterals;

using velto::bench::BenchClock;
using velto::bench::Samples;

namespace {

constexpr int kPictures = 10;

// A camera-like 4000 × 3000 picture with detail, different for each index.
QByteArray cameraPicture(int index)
{
    QImage image(4000, 3000, QImage::Format_RGB32);
    QPainter painter(&image);
    QLinearGradient gradient(0, 0, 4000, 3000);
    gradient.setColorAt(0, QColor::fromHsv((index * 37) % 360, 120, 160));
    gradient.setColorAt(1, QColor(230, 180, 90));
    painter.fillRect(image.rect(), gradient);
    for (int i = 0; i < 400; ++i)
        painter.fillRect((i * 97) % 4000, (i * 61) % 3000, 60, 40, QColor::fromHsv((i * 7 + index) % 360, 160, 200));
    painter.end();
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "jpeg");
    writer.setQuality(92);
    writer.write(image);
    return bytes;
}

// Consented with room for every picture; the analysis itself is not what is timed.
class ReadyService final : public velto::CaptureService
{
public:
    [[nodiscard]] QCoro::Task<velto::CaptureStatus> status() override
    {
        co_return velto::CaptureStatus{.consented = true, .used = 0, .dailyLimit = kPictures};
    }
    [[nodiscard]] QCoro::Task<> setConsent(bool) override { co_return; }
    [[nodiscard]] QCoro::Task<velto::CaptureResult> analyze(QByteArray, QDateTime) override { co_return {}; }
};

// Runs the event loop until `done` holds, noting the longest gap between two turns.
double longestStall(const std::function<bool()> &done)
{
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
        file.write(cameraPicture(i));
        paths.append(path);
    }

    Samples toAnalysing;
    Samples stalls;
    for (int run = 0; run <= runs; ++run) {
        velto::state::Container container({
            velto::state::overrideValue(velto::captureServiceProvider,
                                        std::shared_ptr<velto::CaptureService>(std::make_shared<ReadyService>())),
            velto::state::overrideValue(velto::eventsProvider, velto::state::AsyncValue<QList<velto::Event>>::data({})),
            velto::state::overrideValue(velto::themesProvider,
                                        velto::state::AsyncValue<QList<velto::EventTheme>>::data({})),
        });
        velto::CaptureController controller(container);
        (void)longestStall([&] { return controller.vm().status.has_value(); });

        const auto start = BenchClock::now();
        controller.drop(paths);
        const double stall = longestStall([&] { return !controller.vm().busy; });
        controller.startAnalysis();
        const auto analysing = BenchClock::now();
        // The stand-in answers at once, so the run may be over already.
        if (controller.vm().images.size() != kPictures || controller.vm().phase == velto::CapturePhase::home) {
            std::printf("held %d of %d pictures: %s\n", int(controller.vm().images.size()), kPictures,
                        qPrintable(controller.vm().error.value_or(u"-"_s)));
            return 1;
        }
        (void)longestStall([&] { return !controller.vm().busy; });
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
