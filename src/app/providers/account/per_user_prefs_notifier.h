#pragma once

#include "account_providers.h"
#include "base/ordered_map.h"
#include "base/task_launcher.h"
#include "providers/look/background_save.h"
#include "state/state.h"

#include <QString>

#include <QCoro/QCoroTask>

#include <memory>
#include <optional>
#include <utility>

namespace velto {

// What the store held, with the changes made since the build: the members added meanwhile...
template <typename T>
[[nodiscard]] OrderedSet<T> keepingChanges(OrderedSet<T> stored, const OrderedSet<T> &current)
{
    for (const T &member : current)
        stored.insert(member);
    return stored;
}

// ...or the entries set meanwhile, written over the stored ones.
template <typename K, typename V>
[[nodiscard]] OrderedMap<K, V> keepingChanges(OrderedMap<K, V> stored, const OrderedMap<K, V> &current)
{
    for (const auto &[key, value] : current)
        stored.insert(key, value);
    return stored;
}

// The state of a notifier kept per signed-in user in a store of type Prefs. Each build, on the
// first read and at every change of user, answers the empty collection at once and loads the
// user's stored one in the background; a change is in effect at once and saved whole without
// waiting. The stored collection is merged with the changes made before it arrived, and saved
// again when there were any, so that the store ends with everything. A load that lands after
// the user changed, or after the provider went, is dropped. Nobody signed in, or no store: changes
// live in memory only.
template <typename Prefs, typename Collection>
class PerUserPrefsNotifier : public state::Notifier<Collection>
{
public:
    Collection build(state::Ref &ref) override
    {
        m_userId = ref.watch(signedInUserIdProvider);
        m_prefs = ref.watch(m_prefsProvider);
        m_changedSinceBuild = false;
        const quint64 build = ++m_build;
        // After the build: a store that answers at once must not change the state inside it.
        if (m_userId && m_prefs) {
            ref.scheduler().post([this, alive = this->alive(), prefs = m_prefs, userId = *m_userId, build] {
                if (alive)
                    launchTask(load(prefs, userId, build));
            });
        }
        return Collection();
    }

protected:
    using Load = QCoro::Task<Collection> (Prefs::*)(QString userId);
    using Save = QCoro::Task<> (Prefs::*)(QString userId, Collection collection);

    PerUserPrefsNotifier(state::Provider<std::shared_ptr<Prefs>> prefs, Load loader, Save saver)
        : m_prefsProvider(std::move(prefs)), m_load(loader), m_save(saver)
    {
    }

    void change(Collection next)
    {
        this->setState(next);
        m_changedSinceBuild = true;
        if (m_userId && m_prefs)
            save(*m_userId, std::move(next));
    }

private:
    void save(const QString &userId, Collection collection)
    {
        runInBackground(m_prefs, ((*m_prefs).*m_save)(userId, std::move(collection)));
    }

    [[nodiscard]] QCoro::Task<> load(std::shared_ptr<Prefs> prefs, QString userId, quint64 build)
    {
        const state::AliveToken alive = this->alive();
        Collection stored = co_await ((*prefs).*m_load)(userId);
        if (!alive || build != m_build || stored.isEmpty())
            co_return;
        Collection next = keepingChanges(std::move(stored), this->state());
        this->setState(next);
        if (std::exchange(m_changedSinceBuild, false))
            save(userId, std::move(next));
    }

    state::Provider<std::shared_ptr<Prefs>> m_prefsProvider;
    Load m_load;
    Save m_save;
    std::optional<QString> m_userId;
    std::shared_ptr<Prefs> m_prefs;
    bool m_changedSinceBuild = false;
    quint64 m_build = 0;
};

} // namespace velto
