#pragma once

#include "providers/capture/capture_notifier.h"
#include "screens/capture/capture_screen.h"
#include "support/gui/screen_fixture.h"
#include "support/held_clipboard.h"
#include "support/in_memory_repositories.h"
#include "support/signed_in_user.h"

#include <QJsonObject>
#include <QStringList>
#include <QTemporaryDir>

#include <memory>
#include <vector>

namespace velto::test {

class ScriptedPicker;

// The capture tab of a signed-in user of the local test backend, with calendar data in memory,
// picture files the test writes and a clipboard it fills.
class CaptureScreenTest : public ScreenTest
{
protected:
    CaptureScreenTest();
    ~CaptureScreenTest() override;

    // Shows the tab, over the fixture's graph with `more` on top, and waits for today's status.
    void open(QSize size = kNarrowWindow, const AppTheme &theme = lightTheme(), std::vector<state::Override> more = {});
    void consent();
    // The function stand-in's next reply.
    static void queue(const QJsonObject &reply);
    static void queueEvents(const QJsonArray &events);
    [[nodiscard]] QStringList pictures(int count);
    // Drops pictures on the tab and waits for them.
    void hold(int count);
    [[nodiscard]] int usedToday();
    [[nodiscard]] CaptureNotifier &capture() const;
    [[nodiscard]] CaptureVm vm() const;
    // Starts the action as the tab's controls do; what it tells goes nowhere.
    static void run(QCoro::Task<CaptureNotes> action);
    [[nodiscard]] bool idle();
    // Holds one picture, reads it with the function giving these events, and waits for the review;
    // a stored all-day "팀회의" on 5 May 2025 makes "팀 회의" that day a duplicate.
    void review(const QJsonArray &events);
    // The same over one picture for each list, each read giving its own events.
    void reviewEach(const QList<QJsonArray> &eventsPerPicture);

    SignedInUser user{QStringLiteral("캡처")};
    std::shared_ptr<InMemoryStore> store = std::make_shared<InMemoryStore>();
    std::shared_ptr<HeldClipboard> clipboard = std::make_shared<HeldClipboard>();
    std::shared_ptr<ScriptedPicker> picker;
    QTemporaryDir pasteFolder;
    QTemporaryDir files;
};

} // namespace velto::test
