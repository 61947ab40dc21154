#pragma once

#include "models/day_photo.h"
#include "models/event.h"
#include "models/event_theme.h"
#include "support/fake_remote_files.h"
#include "support/fixed_now.h"
#include "support/gui/screen_fixture.h"
#include "support/gui/scripted_picker.h"
#include "support/in_memory_repositories.h"
#include "support/recording_sharers.h"
#include "support/temp_app_data.h"

#include <QDate>
#include <QDateTime>
#include <QStringList>
#include <QWidget>

#include <memory>
#include <optional>

namespace velto::test {

// The fixed "now" of every photo screen test.
inline const QDateTime kTestNow(QDate(2025, 5, 5), QTime(14, 30));

// A blank page of the program's window over a state graph whose data lives in memory and whose
// photo files live in a temporary folder, with the picture library and the share facility in the
// test's hands.
class PhotoScreenTest : public ScreenTest
{
protected:
    PhotoScreenTest();

    // A right click: the long press the desktop offers besides holding the button.
    void longPress(QWidget *widget);

    // Types the text as key presses that carry it, Korean included.
    void typeText(QWidget *widget, const QString &text);

    // Signs the graph in: uploads go to m_remote and the account limit applies.
    void signIn();

    // A JPEG written into the test's folder, with an EXIF taken time when given.
    [[nodiscard]] QString picture(const QString &name, std::optional<QDateTime> takenAt = std::nullopt,
                                  QColor color = QColor(0x4f, 0x7a, 0x9c)) const;
    // Photo records with their files in the photo folder, as an attach would leave them.
    DayPhoto storePhoto(const QDate &day, std::optional<QString> eventId = std::nullopt,
                        std::optional<QDateTime> takenAt = std::nullopt, QColor color = QColor(0xd9, 0x8c, 0x5f));
    void storeRecords(const QList<DayPhoto> &photos);
    void storeEvent(const Event &event);
    void storeTheme(const EventTheme &theme);
    [[nodiscard]] QList<DayPhoto> storedPhotos();
    [[nodiscard]] QString photoFolder();

    TempAppData m_data;
    FixedNow m_now{kTestNow};
    InMemoryRepositories m_memory;
    std::shared_ptr<ScriptedPicker> m_picker = std::make_shared<ScriptedPicker>();
    std::shared_ptr<RecordingSharer> m_sharer = std::make_shared<RecordingSharer>();
    std::shared_ptr<FakeRemoteFiles> m_remote = std::make_shared<FakeRemoteFiles>();
};

} // namespace velto::test
