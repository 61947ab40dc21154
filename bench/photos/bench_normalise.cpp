// Times normalising a 4000 × 3000 JPEG into the kept photo and its thumbnail, next to
// ImageMagick's convert doing the same two resizes and qualities from the command line.
#include "camera_picture.h"
#include "finish.h"
#include "images/image_package_processor.h"
#include "samples.h"

#include <QCoreApplication>
#include <QProcess>
#include <QTemporaryDir>

#include <cstdio>
#include <cstring>

using namespace Qt::Literals::StringLiterals;

using velto::bench::BenchClock;
using velto::bench::Samples;

namespace {

// ImageMagick's convert, not the stand-in some machines carry under the same name.
QString imageMagick()
{
    // The fixed path is tried first, then whatever the search path finds under the name.
    for (const QString &candidate : {u"/usr/bin/convert"_s, u"convert"_s}) {
        QProcess probe;
        probe.start(candidate, {u"-version"_s});
        // The wait returns false when the program cannot be started or takes over five seconds;
        // the next candidate is then tried. The version text must name ImageMagick, as the file
        // name alone proves nothing.
        if (probe.waitForFinished(5000) && probe.readAllStandardOutput().contains("ImageMagick"))
            return candidate;
    }
    // Empty tells the caller to leave the comparison out.
    return {};
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication application(argc, argv);
    // An odd number of runs makes the median a time that was really measured: the fifth of nine.
    const int runs = argc > 1 && std::strcmp(argv[1], "--quick") == 0 ? 1 : 9;
    QTemporaryDir folder;
    const QString source = folder.filePath(u"camera.jpg"_s);
    {
        // The file is closed at the end of this block, which writes out what is buffered before
        // the processor opens it by path.
        QFile file(source);
        file.open(QIODevice::WriteOnly);
        file.write(velto::bench::cameraPicture(0, QSize(4000, 3000)));
    }

    velto::ImagePackageProcessor processor;
    Samples ours;
    // Run 0 warms up and is not counted, so --quick normalises twice and keeps one time.
    for (int run = 0; run <= runs; ++run) {
        const auto start = BenchClock::now();
        const velto::ProcessedImage result =
            velto::bench::finish(u"the picture to be normalised"_s, processor.process(source));
        if (run > 0)
            ours.add(BenchClock::now() - start);
        // Checked on the warm-up run too: without a photo there is nothing worth timing.
        if (result.photo.isEmpty())
            return 1;
    }
    std::printf("normalise 4000x3000 JPEG (photo 1600 q75 + thumbnail 360 q70), %d runs, build %s\n", runs,
                VELTO_BENCH_BUILD_TYPE);
    std::printf("  velto            median %8.1f ms  (min %.1f, max %.1f)\n", ours.median(), ours.min(), ours.max());

    const QString convert = imageMagick();
    if (convert.isEmpty()) {
        std::printf("  ImageMagick convert is not installed (apt-get install imagemagick): no comparison\n");
        // The missing tool is not an error, as the program's own figures are already printed.
        return 0;
    }
    // The order matters, because convert works through its options from left to right. The first
    // resize and quality apply to the photo that -write saves, and the second resize then works on
    // that smaller image: 4000 × 3000 becomes 1600 × 1200, then 360 × 270. The ">" only ever
    // shrinks a picture.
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
        // Started before the process, so the time includes launching convert and its exit.
        const auto start = BenchClock::now();
        process.start(convert, arguments);
        // A run that fails or takes over a minute ends the program, as its time would mean
        // nothing.
        if (!process.waitForFinished(60'000) || process.exitCode() != 0)
            return 1;
        if (run > 0)
            theirs.add(BenchClock::now() - start);
    }
    std::printf("  convert          median %8.1f ms  (min %.1f, max %.1f)\n", theirs.median(), theirs.min(),
                theirs.max());
    // Above 1 means velto is slower: 300 ms against 200 ms prints 1.50.
    std::printf("  ratio velto / convert: %.2f\n", ours.median() / theirs.median());
    return 0;
}
