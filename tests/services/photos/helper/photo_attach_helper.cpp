// Attaches photos on this device and removes them again, for ever, in a process of its own that
// the tests kill at any moment:
//   photo_attach_helper <data folder> <picture>
// Prints "attached" or "removed" once each step is done.

#include "base/app_paths.h"
#include "data/database/local_database.h"
#include "data/photos/file_photo_store.h"
#include "images/image_package_processor.h"
#include "repositories/local_photo_repository.h"
#include "services/photos/photo_service.h"

#include <QCoreApplication>
#include <QTimer>

#include <QCoro/QCoroTask>

#include <cstdio>
#include <exception>
#include <memory>

namespace {

using namespace velto;

void say(const char *line)
{
    std::fputs(line, stdout);
    std::fputc('\n', stdout);
    std::fflush(stdout);
}

// Keeps a few photos, so that attaches and removals take turns.
[[nodiscard]] QCoro::Task<> attachAndRemove(std::shared_ptr<PhotoRepository> repository, PhotoService service,
                                            QString picture)
{
    const PhotoInput input{.path = picture, .day = QDate(2025, 6, 1)};
    const QList<PhotoInput> inputs{input, input};
    for (;;) {
        (void)co_await service.attach(inputs);
        say("attached");
        const QList<DayPhoto> photos = co_await firstList(repository->watchAll());
        if (photos.size() > 3) {
            DayPhoto oldest = photos.first();
            co_await service.remove(std::move(oldest));
            say("removed");
        }
    }
}

[[nodiscard]] QCoro::Task<> run(QString picture)
{
    auto repository = std::make_shared<LocalPhotoRepository>(std::make_shared<LocalDatabase>());
    const PhotoService service(repository, std::make_shared<FilePhotoStore>(),
                               std::make_shared<ImagePackageProcessor>(), nullptr);
    try {
        co_await attachAndRemove(repository, service, std::move(picture));
    } catch (const std::exception &failure) {
        std::fprintf(stderr, "%s\n", failure.what());
        QCoreApplication::exit(1);
    }
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication application(argc, argv);
    if (argc != 3) {
        std::fputs("usage: photo_attach_helper <data folder> <picture>\n", stderr);
        return 2;
    }
    setAppDataFolder(QString::fromLocal8Bit(argv[1]));
    // Runs until the process ends; nobody awaits it.
    QTimer::singleShot(0, [picture = QString::fromLocal8Bit(argv[2])] { (void)run(picture); });
    return application.exec();
}
