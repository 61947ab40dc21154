#pragma once

#include "account_providers.h"
#include "base/task_launcher.h"
#include "providers/look/background_save.h"
#include "services/prefs/collection_edit.h"
#include "state/state.h"

#include <QList>
#include <QString>

#include <QCoro/QCoroTask>

#include <memory>
#include <optional>
#include <utility>

namespace velto {

// The state of a notifier kept per signed-in user in a store of type Prefs. Each build, on the
// first read and at every change of user, answers the empty collection at once and loads the
// user's stored one in the background. A change is an edit (CollectionEdit): it is in effect at
// once, and the store applies the same edit to the collection it holds then, without waiting, so
// that a change another instance of the program made meanwhile stays. The stored collection, once
// it arrives, becomes the state with the edits made since the build applied to it again. A load
// that lands after the user changed, or after the provider went, is dropped. Nobody signed in, or
// no store: changes live in memory only.
template <typename Prefs, typename Collection>
class PerUserPrefsNotifier : public state::Notifier<Collection>
{
public:
    Collection build(state::Ref &ref) override
    {
        m_userId = ref.watch(signedInUserIdProvider);
        m_prefs = ref.watch(m_prefsProvider);
        m_editsBeforeLoad.reset();
        const quint64 build = ++m_build;
        // After the build: a store that answers at once must not change the state inside it.
        if (m_userId && m_prefs) {
            m_editsBeforeLoad.emplace();
            ref.scheduler().post([this, alive = this->alive(), prefs = m_prefs, userId = *m_userId, build] {
                if (alive)
                    launchTask(load(prefs, userId, build));
            });
        }
        return Collection();
    }

protected:
    using Edit = CollectionEdit<Collection>;
    using Load = QCoro::Task<Collection> (Prefs::*)(QString userId);
    using Store = QCoro::Task<> (Prefs::*)(QString userId, Edit edit);

    PerUserPrefsNotifier(state::Provider<std::shared_ptr<Prefs>> prefs, Load loader, Store editor)
        : m_prefsProvider(std::move(prefs)), m_load(loader), m_edit(editor)
    {
    }

    // The stored collection of the current build has been read and taken in.
    virtual void loaded() {}

    void change(const Edit &edit)
    {
        this->setState(edit(this->state()));
        if (m_editsBeforeLoad)
            m_editsBeforeLoad->append(edit);
        if (m_userId && m_prefs)
            runInBackground(m_prefs, ((*m_prefs).*m_edit)(*m_userId, edit));
    }

private:
    [[nodiscard]] QCoro::Task<> load(std::shared_ptr<Prefs> prefs, QString userId, quint64 build)
    {
        const state::AliveToken alive = this->alive();
        Collection stored = co_await ((*prefs).*m_load)(userId);
        if (!alive || build != m_build)
            co_return;
        // The store may have answered after taking some of these edits: made twice, an edit still
        // sets just what it is about.
        const QList<Edit> edits = std::exchange(m_editsBeforeLoad, std::nullopt).value_or(QList<Edit>());
        for (const Edit &edit : edits)
            stored = edit(std::move(stored));
        this->setState(std::move(stored));
        loaded();
    }

    state::Provider<std::shared_ptr<Prefs>> m_prefsProvider;
    Load m_load;
    Store m_edit;
    std::optional<QString> m_userId;
    std::shared_ptr<Prefs> m_prefs;
    // While the stored collection is on its way.
    std::optional<QList<Edit>> m_editsBeforeLoad;
    quint64 m_build = 0;
};

} // namespace velto
