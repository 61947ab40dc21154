// Times normalising a 4000 × 3000 JPEG into the kept photo and its thumbnail, next to
// ImageMagick's convert doing the same two resizes and qualities from the command line.
#include "images/image_package_processor.h"
#include "samples.h"
#include "support/wait_for_task.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QImage>
#include <QImageWriter>
#include <QLinearGradient>
#include <QPainter>
#include <QProcess>
#include <QTemporaryDir>

#include <cstdio>
#include <cstring>

using namespace Qt::Literals::StringLiterals;

using velto::bench::BenchClock;
using velto::bench::Samples;

namespace {

// A camera-like picture: smooth gradients with detail, so the encoder has real work.
QByteArray cameraPicture()
{
    QImage image(4000, 3000, QImage::Format_RGB32);
    QPainter painter(&image);
    QLinearGradient gradient(0, 0, 4000, 3000);
    gradient.setColorAt(0, QColor(40, 90, 160));
    gradient.setColorAt(1, QColor(230, 180, 90));
    painter.fillRect(image.rect(), gradient);
    for (int i = 0; i < 400; ++i)
        painter.fillRect((i * 97) % 4000, (i * 61) % 3000, 60, 40, QColor::fromHsv((i * 7) % 360, 160, 200));
    painter.end();
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "jpeg");
    writer.setQuality(92);
    writer.write(image);
    return bytes;
}

// ImageMagick's convert, not the stand-in some machines carry under the same name.
QString imageMagick()
{
    for (const QString &candidate : {u"/usr/bin/convert"_s, u"convert"_s}) {
        QProcess probe;
        probe.start(candidate, {u"-version"_s});
        if (probe.waitForFinished(5000) && probe.readAllStandardOutput().contains("ImageMagick"))
            return candidate;
    }
    return {};
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication application(argc, argv);
    const int runs = argc > 1 && std::strcmp(argv[1], "--quick") == 0 ? 1 : 9;
    QTemporaryDir folder;
    const QString source = folder.filePath(u"camera.jpg"_s);
    {
        QFile file(source);
        file.open(QIODevice::WriteOnly);
        file.write(cameraPicture());
    }

    velto::ImagePackageProcessor processor;
    Samples ours;
    for (int run = 0; run <= runs; ++run) {
        const auto start = BenchClock::now();
        const velto::ProcessedImage result = velto::test::waitForTask(processor.process(source));
        if (run > 0)
            ours.add(BenchClock::now() - start);
        if (result.photo.isEmpty())
            return 1;
    }
    std::printf("normalise 4000x3000 JPEG (photo 1600 q75 + thumbnail 360 q70), %d runs, build %s\n", runs,
                VELTO_BENCH_BUILD_TYPE);
    std::printf("  velto            median %8.1f ms  (min %.1f, max %.1f)\n", ours.median(), ours.min(), ours.max());

    const QString convert = imageMagick();
    if (convert.isEmpty()) {
        std::printf("  ImageMagick convert is not installed (apt-get install imagemagick): no comparison\n");
        return 0;
    }
    const QStringList arguments{source,
                                u"-resize"_s,
                                u"1600x1600>"_s,
                                u"-quality"_s,
                                u"75"_s,
                                u"-write"_s,
                                folder.filePath(u"photo.jpg"_s),
                                u"-resize"_s,
                                u"360x360>"_s,
                                u"-quality"_s,
                                u"70"_s,
                                folder.filePath(u"thumb.jpg"_s)};
    Samples theirs;
    for (int run = 0; run <= runs; ++run) {
        QProcess process;
        const auto start = BenchClock::now();
        process.start(convert, arguments);
        if (!process.waitForFinished(60'000) || process.exitCode() != 0)
            return 1;
        if (run > 0)
            theirs.add(BenchClock::now() - start);
    }
    std::printf("  convert          median %8.1f ms  (min %.1f, max %.1f)\n", theirs.median(), theirs.min(),
                theirs.max());
    std::printf("  ratio velto / convert: %.2f\n", ours.median() / theirs.median());
    return 0;
}
