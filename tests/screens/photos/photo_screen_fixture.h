#pragma once

#include "models/day_photo.h"
#include "models/event.h"
#include "models/event_theme.h"
#include "state/state.h"
#include "support/fake_remote_files.h"
#include "support/gui/pointer.h"
#include "support/gui/reduced_motion.h"
#include "support/gui/scripted_picker.h"
#include "support/in_memory_repositories.h"
#include "support/recording_sharers.h"
#include "support/temp_app_data.h"
#include "support/virtual_scheduler.h"
#include "theme/app_theme.h"

#include <QDate>
#include <QDateTime>
#include <QStringList>
#include <QWidget>

#include <gtest/gtest.h>

#include <memory>
#include <optional>

namespace velto {
class MessageBar;
class Navigator;
class Page;
} // namespace velto

namespace velto::test {

// A window as the program has it (a navigator over a page, the message bar over it), over a state
// graph whose data lives in memory and whose photo files live in a temporary folder, with the
// picture library and the share facility in the test's hands. Motion is reduced and timers run on
// virtual time.
class PhotoScreenTest : public ::testing::Test
{
protected:
    PhotoScreenTest();
    ~PhotoScreenTest() override;

    // Lets queued work, decoding and the database's threads finish, without moving the clock.
    void settle();
    void advance(std::chrono::milliseconds span);
    // Settles until `done` holds; false when it does not within twenty seconds.
    [[nodiscard]] bool settleUntil(const std::function<bool()> &done);

    // A right click: the long press the desktop offers besides holding the button.
    void longPress(QWidget *widget);

    // Types the text as key presses that carry it, Korean included.
    void typeText(QWidget *widget, const QString &text);

    void useTheme(const AppTheme &theme);
    void resizeWindow(QSize size);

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

    [[nodiscard]] QString messageText() const;

    TempAppData m_data;
    ReducedMotion m_reducedMotion;
    Pointer m_pointer;
    std::shared_ptr<VirtualScheduler> m_scheduler = std::make_shared<VirtualScheduler>();
    InMemoryRepositories m_memory;
    std::shared_ptr<ScriptedPicker> m_picker = std::make_shared<ScriptedPicker>();
    std::shared_ptr<RecordingSharer> m_sharer = std::make_shared<RecordingSharer>();
    std::shared_ptr<FakeRemoteFiles> m_remote = std::make_shared<FakeRemoteFiles>();
    std::unique_ptr<state::Container> m_container;
    std::unique_ptr<QWidget> m_window;
    Page *m_page = nullptr;
    Navigator *m_navigator = nullptr;
    MessageBar *m_messages = nullptr;

private:
    std::function<QDateTime()> m_savedNow;
};

// The fixed "now" of every photo screen test.
inline const QDateTime kTestNow(QDate(2025, 5, 5), QTime(14, 30));

} // namespace velto::test
