#pragma once

#include "base/ordered_map.h"
#include "base/scheduler.h"
#include "base/task_launcher.h"
#include "chat_prefs_providers.h"
#include "providers/account/account_providers.h"
#include "state/state.h"

#include <QString>

#include <QCoro/QCoroTask>

#include <memory>
#include <optional>
#include <utility>

namespace velto {

// The stored ids with those added since the build.
[[nodiscard]] OrderedSet<QString> mergedWithStored(OrderedSet<QString> stored, const OrderedSet<QString> &current);
// The stored entries with those set since the build written over them: a later moment wins.
[[nodiscard]] OrderedMap<QString, qint64> mergedWithStored(OrderedMap<QString, qint64> stored,
                                                           const OrderedMap<QString, qint64> &current);

// The state of a notifier kept per signed-in user in the chat store. A build for a user answers
// the empty collection at once and loads the stored one in the background; a change is in
// effect at once and saved whole without waiting. A load merges the stored collection with the
// changes made meanwhile, and stores the result when there were any, so that the store ends with
// the last state. A load that lands after the user changed, or after the provider went, is dropped.
template <typename Collection>
class PerUserCollection : public state::Notifier<Collection>
{
public:
    Collection build(state::Ref &ref) override
    {
        m_userId = ref.watch(signedInUserIdProvider);
        m_prefs = ref.watch(chatPrefsProvider);
        m_changedBeforeLoad = false;
        ++m_build;
        if (m_userId) {
            // After the build: a store that answers at once must not change the state inside it.
            ref.scheduler().post([this, alive = this->alive(), prefs = m_prefs, userId = *m_userId, build = m_build] {
                if (alive)
                    launchTask(load(prefs, userId, build));
            });
        }
        return Collection();
    }

protected:
    using Prefs = std::shared_ptr<ChatPrefs>;
    using Load = QCoro::Task<Collection> (ChatPrefs::*)(QString userId);
    using Save = QCoro::Task<> (ChatPrefs::*)(QString userId, Collection collection);

    PerUserCollection(Load loadFrom, Save saveTo) : m_load(loadFrom), m_save(saveTo) {}

    // The stored collection of the current build has been read and taken in.
    virtual void loaded() {}

    void change(Collection next)
    {
        this->setState(next);
        m_changedBeforeLoad = true;
        if (m_userId)
            save(*m_userId, std::move(next));
    }

private:
    void save(const QString &userId, Collection collection)
    {
        launchTask(keeping(m_prefs, ((*m_prefs).*m_save)(userId, std::move(collection))));
    }

    // The store object lives until the task that uses it is done.
    [[nodiscard]] static QCoro::Task<> keeping(Prefs, QCoro::Task<> task) { co_await std::move(task); }

    [[nodiscard]] QCoro::Task<> load(Prefs prefs, QString userId, quint64 build)
    {
        const state::AliveToken alive = this->alive();
        Collection stored = co_await ((*prefs).*m_load)(userId);
        if (!alive || build != m_build)
            co_return;
        if (!stored.isEmpty()) {
            const bool changed = std::exchange(m_changedBeforeLoad, false);
            Collection next = mergedWithStored(std::move(stored), this->state());
            this->setState(next);
            if (changed)
                save(userId, std::move(next));
        }
        loaded();
    }

    Load m_load;
    Save m_save;
    std::optional<QString> m_userId;
    Prefs m_prefs;
    bool m_changedBeforeLoad = false;
    quint64 m_build = 0;
};

} // namespace velto
