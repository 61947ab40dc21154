#include "photo_screen_fixture.h"

#include "models/photo_file_name.h"
#include "models/time_range.h"
#include "providers/data/data_providers.h"
#include "providers/photos/photo_providers.h"
#include "support/state_fixture.h"
#include "support/test_pictures.h"
#include "support/wait_for_task.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QDir>
#include <QKeyEvent>

using namespace Qt::Literals::StringLiterals;

namespace velto::test {

namespace {

const auto signedInCell = state::notifierProvider<Cell<bool>>("signedIn");

[[nodiscard]] QImage plainPicture(QSize size, const QColor &color)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(color);
    return image;
}

} // namespace

PhotoScreenTest::PhotoScreenTest()
{
    EXPECT_TRUE(m_data.isValid());
    const std::shared_ptr<InMemoryStore> store = m_memory.store;
    makeContainer({
        state::overrideValue(eventRepositoryProvider, std::shared_ptr<EventRepository>(store, &m_memory.events)),
        state::overrideValue(themeRepositoryProvider, std::shared_ptr<ThemeRepository>(store, &m_memory.themes)),
        state::overrideValue(photoRepositoryProvider, std::shared_ptr<PhotoRepository>(store, &m_memory.photos)),
        state::overrideValue(noteRepositoryProvider, std::shared_ptr<NoteRepository>(store, &m_memory.notes)),
        state::overrideValue(photoPickerProvider, std::shared_ptr<PhotoPicker>(m_picker)),
        state::overrideValue(photoSharerProvider, std::shared_ptr<PhotoSharer>(m_sharer)),
        state::overrideWith(remoteFilesProvider,
                            [this](state::Ref &ref) -> std::shared_ptr<RemoteFiles> {
                                return ref.watch(signedInCell) ? m_remote : nullptr;
                            }),
    });
    showPage();
}

void PhotoScreenTest::longPress(QWidget *widget)
{
    const QPoint centre = widget->rect().center();
    QContextMenuEvent event(QContextMenuEvent::Mouse, centre, widget->mapToGlobal(centre));
    QApplication::sendEvent(widget, &event);
    settle();
}

void PhotoScreenTest::typeText(QWidget *widget, const QString &text)
{
    for (const QChar character : text) {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(character));
        QApplication::sendEvent(widget, &press);
    }
    settleEvents();
}

void PhotoScreenTest::signIn()
{
    m_container->notifier(signedInCell).setState(true);
    settle();
}

QString PhotoScreenTest::picture(const QString &name, std::optional<QDateTime> takenAt, QColor color) const
{
    QByteArray jpeg = encoded(plainPicture({640, 480}, color), "jpeg");
    if (takenAt) {
        const QByteArray text = takenAt->toString(u"yyyy:MM:dd HH:mm:ss"_s).toLatin1();
        jpeg = withExif(jpeg, exifBlock({{ExifField::Directory::exif, kDateTimeOriginalTag, text}}));
    }
    const QString path = m_data.filePath(name);
    writeTestFile(path, jpeg);
    return path;
}

QString PhotoScreenTest::photoFolder()
{
    const QString folder = m_data.filePath(u"photos"_s);
    QDir().mkpath(folder);
    return folder;
}

DayPhoto PhotoScreenTest::storePhoto(const QDate &day, std::optional<QString> eventId, std::optional<QDateTime> takenAt,
                                     QColor color)
{
    const QList<DayPhoto> before = storedPhotos();
    DayPhoto photo{.id = QUuid::createUuid().toString(QUuid::WithoutBraces),
                   .day = day,
                   .fileName = newPhotoFileName(),
                   .createdAt = MicroDateTime(kTestNow).addMicroseconds(before.size()),
                   .takenAt = takenAt,
                   .eventId = std::move(eventId)};
    const QDir folder(photoFolder());
    writeTestFile(folder.filePath(photo.fileName), encoded(plainPicture({800, 600}, color), "jpeg"));
    writeTestFile(folder.filePath(thumbFileName(photo.fileName)), encoded(plainPicture({360, 270}, color), "jpeg"));
    storeRecords({photo});
    return photo;
}

void PhotoScreenTest::storeRecords(const QList<DayPhoto> &photos)
{
    waitForTask(m_memory.photos.addAll(photos));
    settle();
}

void PhotoScreenTest::storeEvent(const Event &event)
{
    waitForTask(m_memory.events.save(event));
    settle();
}

void PhotoScreenTest::storeTheme(const EventTheme &theme)
{
    waitForTask(m_memory.themes.save(theme));
    settle();
}

QList<DayPhoto> PhotoScreenTest::storedPhotos()
{
    return waitForTask(firstList(m_memory.photos.watchAll()));
}

} // namespace velto::test
