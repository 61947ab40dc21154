#pragma once

#include "providers/capture/capture_notifier.h"
#include "providers/capture/capture_providers.h"
#include "support/held_clipboard.h"
#include "support/in_memory_repositories.h"
#include "support/signed_in_user.h"
#include "support/state_fixture.h"

#include <QJsonObject>
#include <QStringList>
#include <QTemporaryDir>

#include <memory>
#include <vector>

namespace velto::test {

class ScriptedPicker;

// The capture state of a signed-in user of the local test backend, with calendar data in memory,
// picture files the test writes and a clipboard it fills, on virtual time.
class CaptureStateTest : public StateTest
{
protected:
    CaptureStateTest();
    ~CaptureStateTest() override;

    // The capture state, kept watched, over a graph with these overrides on top of the fixture's.
    void start(std::vector<state::Override> overrides = {});
    // The same without a capture service, as when nobody is signed in.
    void startSignedOut();

    void consent();
    // The function stand-in's next reply.
    static void queue(const QJsonObject &reply);
    static void queueEvents(const QJsonArray &events);
    // The path of a new picture file of that name.
    [[nodiscard]] QString picture(const QString &name, const char *format = "PNG");
    [[nodiscard]] QStringList pictures(int count);
    // Lets everything under way finish that `done` waits for.
    [[nodiscard]] bool waitFor(const std::function<bool()> &done);
    [[nodiscard]] bool idle();
    [[nodiscard]] CaptureVm vm() const { return container->read(captureVmProvider); }
    [[nodiscard]] CaptureNotifier &capture() const { return container->notifier(captureProvider); }
    // Starts the action; what it tells the user goes to `toasts`.
    void run(QCoro::Task<CaptureNotes> action);
    // Adds pictures by dropping them and waits for them.
    void hold(int count);
    [[nodiscard]] int usedToday();

private:
    void startWith(std::shared_ptr<CaptureService> service, std::vector<state::Override> overrides);

protected:
    SignedInUser user{QStringLiteral("캡처")};
    std::shared_ptr<InMemoryStore> store = std::make_shared<InMemoryStore>();
    std::shared_ptr<HeldClipboard> clipboard = std::make_shared<HeldClipboard>();
    std::shared_ptr<ScriptedPicker> picker;
    QTemporaryDir pasteFolder;
    QTemporaryDir files;
    std::unique_ptr<state::Container> container;
    state::Subscription watching;
    QStringList toasts;
};

} // namespace velto::test
