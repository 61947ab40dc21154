#include "data/remote/calendar_tables.h"
#include "data/remote/supabase_table.h"
#include "providers/account/account_providers.h"
#include "providers/chat/chat_choice_providers.h"
#include "providers/chat/chat_prefs_providers.h"
#include "repositories/supabase_event_repository.h"
#include "support/chat_fakes.h"
#include "support/local_backend.h"
#include "support/signed_in_user.h"
#include "support/state_fixture.h"
#include "support/test_values.h"
#include "support/wait_for_task.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

// An event card added to the calendar from two devices of one user, over the local test backend.
namespace velto {
namespace {

using test::at;

class CardEntries : public test::StateTest
{
protected:
    // A device of Ana's: a client of its own, signed in, and a record of added cards of its own.
    struct Device {
        explicit Device(const test::SignedInUser &user) : client(test::LocalBackend::shared().client(folder.path()))
        {
            test::waitForTask(client->auth().signInWithPassword(user.user().email, user.user().password));
        }
        QTemporaryDir folder;
        std::unique_ptr<backend::SupabaseClient> client;
        std::shared_ptr<test::FakeChatPrefs> prefs = std::make_shared<test::FakeChatPrefs>();
        std::unique_ptr<state::Container> container;
        std::vector<state::Subscription> kept;
    };

    void start(Device &device)
    {
        device.container =
            makeContainer({state::overrideValue(backendClientProvider, device.client.get()),
                           state::overrideValue(chatPrefsProvider, std::shared_ptr<ChatPrefs>(device.prefs))});
        device.kept.push_back(device.container->listen(
            addedCardsProvider, [](const OrderedSet<QString> &) {}, state::Fire::immediately));
        ASSERT_TRUE(settleUntil([&] { return device.container->read(signedInUserIdProvider) == ana.id(); }));
    }

    [[nodiscard]] bool add(Device &device)
    {
        return test::waitForTask(device.container->notifier(addedCardsProvider).addToCalendar(u"m1"_s, card));
    }

    [[nodiscard]] QList<Event> anasEntries() { return test::waitForTask(firstList(calendar.watchAll())); }

    test::SignedInUser ana{u"아나"_s};
    SupabaseEventRepository calendar{std::make_unique<SupabaseTable>(ana.client(), CalendarTables::events, ana.id())};
    const EventCard card{.title = u"저녁"_s, .start = at(2026, 3, 8, 18), .end = at(2026, 3, 8, 20)};
    Device phone{ana};
    Device laptop{ana};
};

// The laptop has no record of the card, so it adds it again: the entry the phone made and the user
// edited since stays as edited, and the card shows as added there too.
TEST_F(CardEntries, AddingACardAgainOnAnotherDeviceKeepsTheEditedEntry)
{
    start(phone);
    ASSERT_TRUE(add(phone));
    QList<Event> entries = anasEntries();
    ASSERT_EQ(entries.size(), 1);
    Event edited = entries.first();
    edited.title = u"저녁 (장소 바뀜)"_s;
    edited.memo = u"역 앞에서"_s;
    test::waitForTask(calendar.save(edited));

    start(laptop);
    EXPECT_TRUE(add(laptop)) << "told as added";
    EXPECT_TRUE(laptop.container->read(addedCardsProvider).contains(u"m1"_s));
    entries = anasEntries();
    ASSERT_EQ(entries.size(), 1) << "one card, one entry";
    EXPECT_EQ(entries.first().title, u"저녁 (장소 바뀜)"_s);
    EXPECT_EQ(entries.first().memo, u"역 앞에서"_s);
}

} // namespace
} // namespace velto
