/*
 * Measures how the day photos view fills up, from building it to the last decoded picture. It
 * first seeds a photo folder and table, then loads the list and folder providers once and keeps
 * them subscribed. Each run builds a fresh view with an empty picture cache and reads one clock at
 * three points, so the figures are cumulative: the time for all pictures includes the first frame
 * and the pictures in sight.
 */
#include "day_panel_case.h"

#include "camera_pictures.h"
#include "finish.h"
#include "models/photo_file_name.h"
#include "providers/data/data_providers.h"
#include "providers/photos/photo_providers.h"
#include "pump.h"
#include "scoped_app_data.h"
#include "screens/photos/day_photo_tile.h"
#include "screens/photos/day_photos_view.h"
#include "state/state.h"
#include "theme/theme_scope.h"
#include "widgets/photo/cover_picture.h"
#include "widgets/photo/picture_loader.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QScrollArea>
#include <QTemporaryDir>
#include <QUuid>

#include <stdexcept>

using namespace Qt::Literals::StringLiterals;

namespace velto::bench {

namespace {

const QDate kDay(2025, 5, 5);
const QSize kPanel(400, 800);
const QSize kPhotoSize(1600, 1200);
// The same 4:3 shape as the photos above.
const QSize kThumbSize(360, 270);

// The photo folder and the local table as attaches leave them: each photo with its thumbnail.
void seedDay(state::Container &container, int photos)
{
    const QString folder = finish(u"the photo folder"_s, container.read(photoStoreProvider)->directoryPath());
    const QTemporaryDir scratch;
    const QStringList photoFiles = writeCameraPictures(scratch.path(), u"p"_s, 8, kPhotoSize);
    const QStringList thumbFiles = writeCameraPictures(scratch.path(), u"t"_s, 8, kThumbSize);
    QList<DayPhoto> rows;
    for (int index = 0; index < photos; ++index) {
        // A fresh name per copy gives each row its own file: photos 1 and 9 both hold picture 1
        // but count as different photos.
        const QString name = newPhotoFileName();
        // Eight distinct pictures under 200 names: every file is decoded on its own all the same.
        QFile::copy(photoFiles.at(index % 8), QDir(folder).filePath(name));
        // Thumbnail and photo come from the same index of their sets, so they show the same
        // colours. The thumbnail's name is derived from the photo's.
        QFile::copy(thumbFiles.at(index % 8), QDir(folder).filePath(thumbFileName(name)));
        // The creation times are a minute apart, which gives the rows a clear order. The last of
        // 200 falls at 03:19, still on the same day.
        rows.append(DayPhoto{.id = QUuid::createUuid().toString(QUuid::WithoutBraces),
                             .day = kDay,
                             .fileName = name,
                             .createdAt = MicroDateTime(kDay.startOfDay().addSecs(index * 60))});
    }
    finish(u"the day's photos to be stored"_s, container.read(photoRepositoryProvider)->addAll(rows));
}

// Any state other than loading and empty counts, so a wait ends whichever other state the tile
// settles in.
[[nodiscard]] bool drawn(const DayPhotoTile *tile)
{
    return tile->picture()->state() != CoverPicture::State::loading &&
           tile->picture()->state() != CoverPicture::State::empty;
}

} // namespace

DayPanelFigures measureDayPanel(int photos, int repetitions)
{
    // The program's data (database, photo folder) in a folder of this case's own.
    const QTemporaryDir data;
    const ScopedAppData scoped(data.path());
    DayPanelFigures figures{.photos = photos};
    {
        state::Container container;
        seedDay(container, photos);
        // Kept alive as the calendar screen keeps them, so each run starts from a loaded list.
        const state::Subscription photoList = container.listen(photosProvider, [](const auto &) {});
        const state::Subscription folder = container.listen(photoDirProvider, [](const auto &) {});
        // Both providers load asynchronously. Without this wait the first run would also time the
        // loading, and its tiles would not be there when they are counted.
        pumpUntilLoaded(u"the day's photos and their folder"_s, [&] {
            return container.read(photosProvider).hasValue() && container.read(photoDirProvider).hasValue();
        });
        for (int run = -1; run < repetitions; ++run) {
            // Must come before the view is built, or its tiles could take the pictures decoded by
            // the run before.
            PictureLoader::shared().clear();
            QScrollArea panel;
            setTheme(&panel, AppTheme::light(VeltoThemeChoice::morning, AppFont::pretendard));
            panel.resize(kPanel);
            panel.setWidgetResizable(true);
            const BenchClock::time_point start = BenchClock::now();
            // The scroll area takes ownership in setWidget, so the view goes away with the panel
            // at the end of each run.
            auto *view = new DayPhotosView(container, kDay, [] {});
            panel.setWidget(view);
            panel.show();
            // Layout requests are posted events. Delivering them first puts the tiles in place
            // before the remaining events are handled.
            QCoreApplication::sendPostedEvents();
            QCoreApplication::processEvents();
            const QList<DayPhotoTile *> tiles = view->findChildren<DayPhotoTile *>();
            // The list was loaded beforehand, so all tiles must exist after this single pass. A
            // missing tile would make every later figure too small.
            if (tiles.size() != photos)
                throw std::runtime_error(
                    u"the view shows %1 of the day's %2 photos"_s.arg(tiles.size()).arg(photos).toStdString());
            // Read before any wait for pictures, so it holds only the building, layout and first
            // pass of events.
            const double first = std::chrono::duration<double, std::milli>(BenchClock::now() - start).count();
            QList<DayPhotoTile *> inSight;
            for (DayPhotoTile *tile : tiles) {
                // The region is empty for a tile that the scroll area clips away, so only tiles at
                // least partly inside the 400 × 800 panel are kept.
                if (!tile->visibleRegion().isEmpty())
                    inSight.append(tile);
            }
            pumpUntilLoaded(u"the photos in sight"_s,
                            [&] { return std::all_of(inSight.begin(), inSight.end(), drawn); });
            const BenchClock::duration visible = BenchClock::now() - start;
            pumpUntilLoaded(u"every photo"_s, [&] { return std::all_of(tiles.begin(), tiles.end(), drawn); });
            const BenchClock::duration all = BenchClock::now() - start;
            if (run < 0)
                continue;
            figures.firstFrame.add(first);
            figures.visibleDrawn.add(visible);
            figures.allDecoded.add(all);
        }
        // Closed before the container and the temporary data folder go away.
        finish(u"the store to close"_s, container.read(databaseProvider)->close());
    }
    return figures;
}

} // namespace velto::bench
