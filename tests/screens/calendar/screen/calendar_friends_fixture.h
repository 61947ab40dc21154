#pragma once

#include "calendar_tab_fixture.h"
#include "providers/friends/friend_overlay_providers.h"
#include "providers/friends/friend_providers.h"
#include "screens/calendar/screen/calendar_screen.h"
#include "screens/calendar/screen/slide_switcher.h"
#include "support/fake_friend_service.h"
#include "support/friend_records.h"
#include "support/pending.h"
#include "widgets/frame/navigator.h"

#include <QContextMenuEvent>
#include <QCoreApplication>

#include <memory>
#include <vector>

namespace velto::test {

// The overlay's store in memory: the explanation's flag as the test sets it, how often the screen
// stored it and, while `storeHold` is set, a store that ends only when the test resolves it.
class MemoryOverlayPrefs final : public OverlayPrefs
{
public:
    QCoro::Task<OrderedSet<QString>> loadVisible(QString) override { co_return OrderedSet<QString>{}; }
    QCoro::Task<> editVisible(QString, CollectionEdit<OrderedSet<QString>>) override { co_return; }
    QCoro::Task<bool> introSeen() override { co_return seen; }
    QCoro::Task<> setIntroSeen() override
    {
        ++stores;
        if (storeHold)
            (void)co_await *storeHold;
        seen = true;
    }

    bool seen = false;
    int stores = 0;
    std::optional<Pending<bool>> storeHold;
};

// The calendar tab of a user with a friend service and three friends, 미나, 준 and 소라, in that
// order; `overlayOn` turns the overlay's switch on in the test's graph.
class CalendarFriendsTest : public CalendarTabTest
{
protected:
    explicit CalendarFriendsTest(bool overlayOn = false) : m_overlayOn(overlayOn)
    {
        m_friends->relations = {namedRelation(QStringLiteral("mina"), QStringLiteral("미나")),
                                namedRelation(QStringLiteral("jun"), QStringLiteral("준")),
                                namedRelation(QStringLiteral("sora"), QStringLiteral("소라"))};
        makeFriendsContainer();
    }

    // The test's graph over the fake friend service, with `more` overrides.
    void makeFriendsContainer(std::vector<state::Override> more = {})
    {
        std::vector<state::Override> overrides{
            state::overrideValue(photoPickerProvider, std::shared_ptr<PhotoPicker>(m_picker)),
            state::overrideValue(friendServiceProvider, std::shared_ptr<FriendService>(m_friends)),
            state::overrideValue(overlayPrefsProvider, std::shared_ptr<OverlayPrefs>(m_overlayPrefs)),
            state::overrideValue(friendOverlayEnabledProvider, m_overlayOn)};
        for (state::Override &extra : more)
            overrides.push_back(std::move(extra));
        makeContainer(std::move(overrides));
    }

    void open(QSize size = {1280, 720})
    {
        m_screen = new CalendarScreen(*m_container);
        show(m_screen, size);
    }

    // The key of the calendar the switcher shows, and of the one on its way out, if any.
    [[nodiscard]] QString shownKey() const { return m_screen->switcher()->current()->objectName(); }

    void tapKey(const QString &key) { tap(m_window->findChild<QWidget *>(key)); }

    // A long press on the widget with that key, the desktop's way: the context menu.
    void holdKey(const QString &key)
    {
        QWidget *widget = m_window->findChild<QWidget *>(key);
        ASSERT_NE(widget, nullptr) << key.toStdString();
        const QPoint centre = widget->rect().center();
        QContextMenuEvent event(QContextMenuEvent::Mouse, centre, widget->mapToGlobal(centre));
        QCoreApplication::sendEvent(widget, &event);
        settle();
    }

    bool m_overlayOn;
    std::shared_ptr<FakeFriendService> m_friends = std::make_shared<FakeFriendService>();
    std::shared_ptr<MemoryOverlayPrefs> m_overlayPrefs = std::make_shared<MemoryOverlayPrefs>();
    CalendarScreen *m_screen = nullptr;
};

} // namespace velto::test
