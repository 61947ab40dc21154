/*
 * Writes 200 photos and their thumbnail files into a temporary folder once, then shows them in a
 * scroll area built anew for each pass. A pass empties the shared picture loader, builds and shows
 * the grid, waits first for the thumbs in view and then for all, and last scrolls down from the
 * top. The waits pump the event loop until no thumb is still loading, and every pass adds to the
 * same sets of samples, printed at the end.
 */
#include "thumb_grid.h"

#include "frame_times.h"
#include "models/photo_file_name.h"
#include "pump.h"
#include "theme/theme_scope.h"
#include "widgets/photo/photo_thumb.h"
#include "widgets/photo/picture_loader.h"

#include <QDir>
#include <QGridLayout>
#include <QImage>
#include <QPainter>
#include <QScrollArea>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QUuid>

using namespace Qt::Literals::StringLiterals;

namespace velto::bench {

namespace {

constexpr int kPhotos = 200;
constexpr int kColumns = 6;
constexpr int kThumb = 96;
constexpr int kScrollStep = 48;
const QSize kPhotoSize(1200, 900);
// Both sizes are 4:3, 360 × 270 being 0.3 of 1200 × 900, so scaling without regard to the aspect
// ratio distorts nothing.
const QSize kThumbFileSize(360, 270);

// The photo folder as the program fills it: each photo with its thumbnail file beside it.
QStringList writePhotos(const QTemporaryDir &folder)
{
    QStringList names;
    for (int index = 0; index < kPhotos; ++index) {
        QImage photo(kPhotoSize, QImage::Format_RGB32);
        photo.fill(QColor::fromHsv(index * 37 % 360, 120, 200));
        QPainter painter(&photo);
        painter.setBrush(QColor::fromHsv(index * 53 % 360, 200, 120));
        // The centre moves from x 300 to 840 over seven photos, so with a radius of 250 the circle
        // stays between 50 and 1090, inside the picture.
        painter.drawEllipse(QPoint(300 + index % 7 * 90, 450), 250, 250);
        // The painter must let go of the photo before it is saved and scaled.
        painter.end();
        const QString name = QUuid::createUuid().toString(QUuid::WithoutBraces) + u".jpg"_s;
        photo.save(QDir(folder.path()).filePath(name), "JPG", 85);
        photo.scaled(kThumbFileSize, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
            .save(QDir(folder.path()).filePath(thumbFileName(name)), "JPG", 85);
        names.append(name);
    }
    return names;
}

bool allShown(const QList<PhotoThumb *> &thumbs)
{
    // Any state but loading counts, and an empty list passes at once.
    return std::all_of(thumbs.begin(), thumbs.end(),
                       [](const PhotoThumb *thumb) { return thumb->state() != PhotoThumb::State::loading; });
}

} // namespace

void runThumbGrid(QTextStream &out, int passes)
{
    const QTemporaryDir folder;
    const QStringList names = writePhotos(folder);
    Samples firstFrames;
    Samples visibleTimes;
    Samples allTimes;
    Samples scrollFrames;
    for (int pass = 0; pass < passes; ++pass) {
        // The loader is shared between passes, so a later pass could otherwise find the pictures
        // of an earlier one.
        PictureLoader::shared().clear();
        QScrollArea area;
        setTheme(&area, AppTheme::light(VeltoThemeChoice::morning, AppFont::pretendard));
        area.resize(kColumns * (kThumb + 8) + 40, 600);
        const BenchClock::time_point start = BenchClock::now();
        auto *grid = new QWidget;
        auto *cells = new QGridLayout(grid);
        cells->setSpacing(8);
        QList<PhotoThumb *> thumbs;
        for (int index = 0; index < kPhotos; ++index) {
            auto *thumb = new PhotoThumb(folder.path(), names[index], kThumb, 12);
            cells->addWidget(thumb, index / kColumns, index % kColumns);
            thumbs.append(thumb);
        }
        // The layout must be on the widget before it is set here; the area then owns the grid and
        // deletes it with itself at the end of the pass.
        area.setWidget(grid);
        area.show();
        firstFrames.add(timeFrame([] {}) +
                        std::chrono::duration<double, std::milli>(BenchClock::now() - start).count());
        QList<PhotoThumb *> visible;
        for (PhotoThumb *thumb : thumbs) {
            // A thumb scrolled out of view has an empty region, which can be told only once the
            // area is shown and laid out.
            if (!thumb->visibleRegion().isEmpty())
                visible.append(thumb);
        }
        pumpUntilLoaded(u"the visible pictures"_s, [&] { return allShown(visible); });
        visibleTimes.add(BenchClock::now() - start);
        pumpUntilLoaded(u"every picture"_s, [&] { return allShown(thumbs); });
        // Counted from the same start, so this includes the wait for the visible ones.
        allTimes.add(BenchClock::now() - start);
        QScrollBar *bar = area.verticalScrollBar();
        // With a maximum of 100 the offsets would be 0, 48 and 96.
        for (int offset = 0; offset <= bar->maximum(); offset += kScrollStep)
            scrollFrames.add(timeFrame([&] { bar->setValue(offset); }));
    }
    out << Qt::endl
        << "Thumbnail grid of " << kPhotos << " photos (" << kThumb << " px, " << kColumns
        << " across, thumbnail files of " << kThumbFileSize.width() << " × " << kThumbFileSize.height() << "), "
        << passes << " passes with a cold cache" << Qt::endl;
    out << qSetFieldWidth(34) << Qt::left << "from start (ms)" << qSetFieldWidth(10) << Qt::right << "median"
        << "min"
        << "max" << qSetFieldWidth(0) << Qt::endl;
    const auto line = [&out](const QString &name, const Samples &times) {
        out << qSetFieldWidth(34) << Qt::left << name << qSetFieldWidth(10) << Qt::right
            << QString::number(times.median(), 'f', 1) << QString::number(times.min(), 'f', 1)
            << QString::number(times.max(), 'f', 1) << qSetFieldWidth(0) << Qt::endl;
    };
    line(u"first frame (placeholders)"_s, firstFrames);
    line(u"visible pictures drawn"_s, visibleTimes);
    line(u"all 200 pictures decoded"_s, allTimes);
    printFrameHeader(out);
    printFrames(out, u"scrolling, 48 px a frame"_s, scrollFrames);
}

} // namespace velto::bench
