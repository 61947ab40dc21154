/*
 * Gives the friend tests a provider graph whose inputs they move by hand. The scripted stores
 * answer from memory and record what they are asked to save, and their loads can be made to wait.
 * The fixture puts them, a scripted account and a fake friend service in place of the real ones,
 * so a test changes a field or signs somebody in and then reads what the graph made of it. A
 * provider that has to stay alive between two reads is held with `keep`.
 */
#pragma once

#include "providers/account/account_providers.h"
#include "providers/friends/birthday_providers.h"
#include "providers/friends/friend_color_providers.h"
#include "providers/friends/friend_overlay_providers.h"
#include "providers/friends/friend_providers.h"
#include "support/fake_friend_service.h"
#include "support/friend_records.h"
#include "support/pending.h"
#include "support/scripted_account.h"
#include "support/state_fixture.h"

#include <QHash>
#include <QList>
#include <QString>

#include <memory>
#include <optional>
#include <utility>
#include <vector>

namespace velto::test {

// Each user's stored collection, answered at once or when the test resolves `hold`, changed by
// each edit at once, and what every edit left stored, in order.
template <typename Collection>
struct ScriptedCollections {
    QCoro::Task<Collection> load(QString userId)
    {
        loads.append(userId);
        // Taken before the wait, so a held load answers with what was stored when it was asked,
        // whatever is edited meanwhile. A user with nothing stored gets an empty collection.
        const Collection collection = stored.value(userId);
        // The copy lives in this coroutine, so the test may replace or reset `hold` while the load
        // is still suspended.
        if (hold)
            (void)co_await Pending<bool>(*hold);
        co_return collection;
    }
    QCoro::Task<> edit(QString userId, CollectionEdit<Collection> edit)
    {
        // The edit is a function of the current collection: with {a} stored, one that adds b
        // records and stores {a, b}. Nothing suspends between the read and the insert, so no other
        // edit can come in between.
        const Collection collection = edit(stored.value(userId));
        saves.append({userId, collection});
        stored.insert(userId, collection);
        co_return;
    }

    QHash<QString, Collection> stored;
    std::optional<Pending<bool>> hold;
    QStringList loads;
    QList<std::pair<QString, Collection>> saves;
};

class ScriptedColorPrefs final : public FriendColorPrefs, public ScriptedCollections<FriendColors>
{
public:
    // The base is named because a plain `load` would find this override and call itself without
    // end.
    QCoro::Task<FriendColors> load(QString userId) override { return ScriptedCollections::load(userId); }
    QCoro::Task<> edit(QString userId, CollectionEdit<FriendColors> edit) override
    {
        return ScriptedCollections::edit(std::move(userId), std::move(edit));
    }
};

class ScriptedOverlayPrefs final : public OverlayPrefs, public ScriptedCollections<OrderedSet<QString>>
{
public:
    QCoro::Task<OrderedSet<QString>> loadVisible(QString userId) override { return load(userId); }
    QCoro::Task<> editVisible(QString userId, CollectionEdit<OrderedSet<QString>> edit) override
    {
        return ScriptedCollections::edit(std::move(userId), std::move(edit));
    }
    QCoro::Task<bool> introSeen() override { co_return false; }
    QCoro::Task<> setIntroSeen() override { co_return; }
};

class ScriptedNotificationPrefs final : public NotificationPrefs
{
public:
    QCoro::Task<bool> loadBirthdayAlert() override
    {
        if (hold)
            (void)co_await Pending<bool>(*hold);
        // Unlike the collections, this is read after the wait, so a value the test sets during the
        // hold is the one answered.
        co_return stored;
    }
    QCoro::Task<> saveBirthdayAlert(bool on) override
    {
        // Only recorded: `stored` stays as the test set it, so a later load does not see the saved
        // value.
        saves.append(on);
        co_return;
    }

    bool stored = true;
    std::optional<Pending<bool>> hold;
    QList<bool> saves;
};

// A graph whose signed-in user, friend service and friend stores the test moves: the service
// exists while somebody is signed in, as the real one does.
class FriendProviders : public StateTest
{
protected:
    [[nodiscard]] std::unique_ptr<state::Container> start(std::vector<state::Override> more = {})
    {
        std::vector<state::Override> overrides = scriptedAccount(account, std::make_shared<QStringList>());
        // Watching the user id makes the service come and go with the sign-in. The same fake
        // serves each user, so its counters run on across sign-ins.
        overrides.push_back(state::overrideWith(friendServiceProvider, [this](state::Ref &ref) {
            return ref.watch(signedInUserIdProvider) ? std::shared_ptr<FriendService>(service) : nullptr;
        }));
        overrides.push_back(state::overrideValue(friendColorPrefsProvider, colorPrefs));
        overrides.push_back(state::overrideValue(overlayPrefsProvider, overlayPrefs));
        overrides.push_back(state::overrideValue(notificationPrefsProvider, notificationPrefs));
        for (state::Override &extra : more)
            overrides.push_back(std::move(extra));
        return makeContainer(std::move(overrides));
    }

    void signIn(const QString &userId)
    {
        account->report(AppUser{.id = userId});
        settle();
    }
    void signOut()
    {
        account->report(std::nullopt);
        settle();
    }

    template <typename V>
    void keep(state::Container &container, const state::Provider<V> &provider)
    {
        // The listener does nothing; its subscription counts as a reader. Without one the provider
        // can be dropped between reads, and the next read would put another question to the
        // service.
        m_kept.push_back(container.listen(provider, [](const V &) {}));
    }

    std::shared_ptr<ScriptedAuthService> account = std::make_shared<ScriptedAuthService>();
    std::shared_ptr<FakeFriendService> service = std::make_shared<FakeFriendService>();
    std::shared_ptr<ScriptedColorPrefs> colorPrefs = std::make_shared<ScriptedColorPrefs>();
    std::shared_ptr<ScriptedOverlayPrefs> overlayPrefs = std::make_shared<ScriptedOverlayPrefs>();
    std::shared_ptr<ScriptedNotificationPrefs> notificationPrefs = std::make_shared<ScriptedNotificationPrefs>();
    // Released with the fixture, after a container local to the test body is gone.
    std::vector<state::Subscription> m_kept;
};

} // namespace velto::test
