/*
 * Shows the desktop widget's card for tests with its providers replaced by fixed values and
 * recording fakes. A test fills a WidgetWorld, hands it to showCard and works with the screen it
 * gets back. What the card then asks of the window, the settings store and the event repository
 * lands in the lists and counters of the fakes, which the fixture keeps under their concrete types
 * so that tests can read them. The fakes' coroutines never suspend, so a call is noted as soon as
 * it is made.
 */
#pragma once

#include "models/birthday.h"
#include "models/day_photo.h"
#include "models/event.h"
#include "models/event_theme.h"
#include "providers/account/account_providers.h"
#include "providers/calendar/calendar_state_providers.h"
#include "providers/data/data_providers.h"
#include "providers/friends/birthday_providers.h"
#include "providers/photos/photo_providers.h"
#include "providers/widget/desktop_widget_inputs.h"
#include "providers/widget/widget_providers.h"
#include "repositories/event_repository.h"
#include "screens/widget/desktop_widget_screen.h"
#include "services/window/widget_window.h"
#include "support/fixed_now.h"
#include "support/gui/screen_fixture.h"
#include "support/scripted_account.h"
#include "support/test_records.h"

#include <QStringList>

#include <memory>

namespace velto::test {

// A widget window of a platform that has one, noting what the card asks of it.
class RecordingWidgetWindow final : public WidgetWindow
{
public:
    [[nodiscard]] bool isSupported() const override { return true; }
    [[nodiscard]] QCoro::Task<> setPassThrough(bool on, std::optional<QRectF> receiveRect) override
    {
        // Repeated calls with equal values are appended again, so a test can check their number
        // and order as well as the last state.
        passThrough.append({on, receiveRect});
        co_return;
    }
    [[nodiscard]] QCoro::Task<> startDrag() override
    {
        ++drags;
        co_return;
    }
    [[nodiscard]] QCoro::Task<> focusApp() override
    {
        ++focusRequests;
        co_return;
    }
    [[nodiscard]] QCoro::Task<> setGlassStrength(double strength) override
    {
        glass.append(strength);
        co_return;
    }
    // Answers default-constructed ids and, unlike the calls above, leaves no trace.
    [[nodiscard]] QCoro::Task<WidgetViewIds> viewIds() override { co_return WidgetViewIds{}; }

    QList<std::pair<bool, std::optional<QRectF>>> passThrough;
    QList<double> glass;
    int drags = 0;
    int focusRequests = 0;
};

// Saving does not feed back into load(), which answers the defaults every time. The settings of a
// WidgetWorld reach the card through initialWidgetSettingsProvider instead.
class RecordingWidgetPrefs final : public WidgetPrefs
{
public:
    [[nodiscard]] QCoro::Task<WidgetSettings> load() override { co_return kDefaultWidgetSettings; }
    [[nodiscard]] QCoro::Task<> save(WidgetSettings settings) override
    {
        saved.append(settings);
        co_return;
    }

    QList<WidgetSettings> saved;
};

// Notes the done flags asked for; nothing else is used by the card.
class DoneRecordingEvents final : public EventRepository
{
public:
    [[nodiscard]] ListStream<Event> watchAll() override { return ListStream<Event>::just({}); }
    [[nodiscard]] QCoro::Task<> save(Event) override { co_return; }
    [[nodiscard]] QCoro::Task<> add(Event) override { co_return; }
    [[nodiscard]] QCoro::Task<> saveAll(QList<Event>) override { co_return; }
    [[nodiscard]] QCoro::Task<> delete_(QString) override { co_return; }
    [[nodiscard]] QCoro::Task<> deleteSeries(QString) override { co_return; }
    [[nodiscard]] QCoro::Task<> setDone(QString id, bool done) override
    {
        // setDone("a", true) is noted as "a=done" and setDone("a", false) as "a=open". The events
        // the card was given stay as they were.
        doneAsked.append(id + (done ? QStringLiteral("=done") : QStringLiteral("=open")));
        co_return;
    }
    [[nodiscard]] QCoro::Task<> startNow(QString, QDateTime) override { co_return; }
    [[nodiscard]] QCoro::Task<> endNow(QString, QDateTime) override { co_return; }

    QStringList doneAsked;
};

// What the card is shown over.
struct WidgetWorld {
    // A list left empty counts as loaded and empty, not as still loading, because showCard wraps
    // it in AsyncValue::data.
    QList<Event> events;
    QList<EventTheme> themes;
    QList<DayNote> notes;
    QList<BirthdayEntry> birthdays;
    WidgetSettings settings = kDefaultWidgetSettings;
    std::optional<AppUser> user;
    // Read only when `account` is null: true supplies a fresh scripted service the test has no
    // handle on, false a null service pointer.
    bool backend = false;
    // A backend whose sign-ins and sign-outs the test reports as they come; it takes the place
    // of `user` and `backend`.
    std::shared_ptr<ScriptedAuthService> account;
    std::optional<CalendarBackground> background;
    QString photoFolder = QStringLiteral("/nonexistent");
};

// The desktop widget's card over a supported fake window, today being 5 March 2026, a Thursday.
class WidgetScreenTest : public ScreenTest
{
protected:
    // The fixed clock and todayAt both build on this date, so they move together when it changes.
    static inline const QDate kToday{2026, 3, 5};

    DesktopWidgetScreen *showCard(const WidgetWorld &world, bool side = false, QSize size = {420, 760})
    {
        // The casts to the interface types matter because overrideValue is handed the pointer type
        // itself, while the fixture keeps the same objects under their recording types.
        std::vector<state::Override> overrides{
            state::overrideValue(widgetWindowProvider, std::shared_ptr<WidgetWindow>(m_window_)),
            state::overrideValue(widgetPrefsProvider, std::shared_ptr<WidgetPrefs>(m_prefs)),
            state::overrideValue(initialWidgetSettingsProvider, world.settings),
            state::overrideValue(eventsProvider, state::AsyncValue<QList<Event>>::data(world.events)),
            state::overrideValue(themesProvider, state::AsyncValue<QList<EventTheme>>::data(world.themes)),
            state::overrideValue(notesProvider, state::AsyncValue<QList<DayNote>>::data(world.notes)),
            state::overrideValue(birthdayEntriesProvider, world.birthdays),
            state::overrideValue(photoDirProvider, state::AsyncValue<QString>::data(world.photoFolder)),
            state::overrideValue(desktopWidgetBackgroundProvider, world.background),
            state::overrideValue(eventRepositoryProvider, std::shared_ptr<EventRepository>(m_events)),
        };
        // With a scripted account only the service is replaced and authUserProvider is left alone,
        // so that the user can follow what the service reports. Otherwise both are fixed
        // separately, which also allows a user without a service.
        if (world.account) {
            overrides.push_back(state::overrideValue(authServiceProvider, std::shared_ptr<AuthService>(world.account)));
        } else {
            overrides.push_back(
                state::overrideValue(authUserProvider, state::AsyncValue<std::optional<AppUser>>::data(world.user)));
            overrides.push_back(state::overrideValue(
                authServiceProvider, world.backend
                                         ? std::shared_ptr<AuthService>(std::make_shared<ScriptedAuthService>())
                                         : std::shared_ptr<AuthService>()));
        }
        // The container has to exist before the screen, whose constructor takes it.
        makeContainer(std::move(overrides));
        return show(new DesktopWidgetScreen(container(), side), size);
    }

    // An hour-long entry today.
    [[nodiscard]] static Event todayAt(const QString &id, const QString &title, int hour)
    {
        // `hour` must be 0 to 23, or QTime is invalid. With the clock at 10:00, hour 9 starts
        // before now and hour 11 after it.
        Event event = plainEvent(title, QDateTime(kToday, QTime(hour, 0)));
        event.id = id;
        return event;
    }

    FixedNow m_now{QDateTime(kToday, QTime(10, 0))};
    // GoogleTest builds a new fixture object for each test, so the records start out empty.
    std::shared_ptr<RecordingWidgetWindow> m_window_ = std::make_shared<RecordingWidgetWindow>();
    std::shared_ptr<RecordingWidgetPrefs> m_prefs = std::make_shared<RecordingWidgetPrefs>();
    std::shared_ptr<DoneRecordingEvents> m_events = std::make_shared<DoneRecordingEvents>();
};

} // namespace velto::test
