#include "build_note.h"
#include "camera_picture.h"
#include "frame_times.h"
#include "review_window.h"

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>
#include <QTextStream>

#include <stdexcept>

using namespace Qt::Literals::StringLiterals;

namespace {

constexpr int kPictures = 10;
constexpr int kPerPicture = 6;
constexpr int kScrollStep = 48;
// A highlight change has half a frame.
constexpr double kHighlightAimMs = 8;

[[nodiscard]] QStringList writeScreenshots(const QTemporaryDir &folder)
{
    QStringList paths;
    for (int i = 0; i < kPictures; ++i) {
        const QString path = folder.filePath(u"screenshot-%1.jpg"_s.arg(i));
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly) || file.write(velto::bench::cameraPicture(i, {1170, 2532})) < 0)
            throw std::runtime_error("cannot write the screenshots");
        paths.append(path);
    }
    return paths;
}

} // namespace

// Times the capture tab's review of 60 candidates found on 10 phone screenshots, offscreen, wide
// and narrow: the frames that move the highlight from card to card (as the pointer or the arrow
// keys do) and the frames of scrolling the candidates' list to its end and back. Aims: a highlight
// change under 8 ms, no frame over 16 ms. --quick: one run.
int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    const int repetitions = application.arguments().contains(u"--quick"_s) ? 1 : 5;

    QTextStream out(stdout);
    QTextStream err(stderr);
    try {
        const QTemporaryDir folder;
        const QStringList paths = writeScreenshots(folder);
        out << u"bench_capture_review: %1 build, %2 candidates on %3 screenshots of 1170x2532, %4 repetitions "
               u"after 1 unmeasured"_s.arg(QStringLiteral(VELTO_BENCH_BUILD_TYPE))
                   .arg(kPictures * kPerPicture)
                   .arg(kPictures)
                   .arg(repetitions)
            << '\n';
        velto::bench::noteUnoptimisedBuild(out, QStringLiteral(VELTO_BENCH_BUILD_TYPE));
        out.flush();

        for (const QSize size : {QSize(1280, 720), QSize(400, 800)}) {
            velto::bench::Samples highlights;
            velto::bench::Samples scrolls;
            for (int run = 0; run <= repetitions; ++run) {
                velto::bench::ReviewWindow window(kPictures, kPerPicture, size);
                window.openReview(paths);
                if (window.candidates() != kPictures * kPerPicture)
                    throw std::runtime_error("the review does not hold every candidate");
                velto::bench::Samples moves;
                for (int index = 0; index < window.candidates(); ++index)
                    moves.add(window.highlight(index));
                const velto::bench::Samples frames = window.scrollThrough(kScrollStep);
                if (run == 0)
                    continue;
                highlights.add(moves);
                scrolls.add(frames);
            }
            out << Qt::endl << u"The review at %1x%2"_s.arg(size.width()).arg(size.height()) << Qt::endl;
            velto::bench::printFrameHeader(out);
            velto::bench::printFrames(out, u"highlight change (aim: under %1)"_s.arg(kHighlightAimMs), highlights);
            velto::bench::printFrames(out, u"scrolling, %1 px a frame"_s.arg(kScrollStep), scrolls);
        }
    } catch (const std::exception &failure) {
        err << "bench_capture_review: " << failure.what() << '\n';
        return 1;
    }
    return 0;
}
