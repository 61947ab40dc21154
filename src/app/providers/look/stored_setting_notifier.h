#pragma once

#include "background_save.h"
#include "base/scheduler.h"
#include "state/state.h"

#include <QCoro/QCoroTask>

#include <memory>

namespace velto {

// A setting of the installation kept in a preference store. It is the default at once and takes the
// stored value once that has loaded, unless the stored one is the default too or the setting was
// changed meanwhile: that change is newer, and it is what the store holds from then on.
template <typename Value, typename Prefs>
class StoredSettingNotifier : public state::Notifier<Value>
{
protected:
    Value buildFrom(state::Ref &ref, const state::Provider<std::shared_ptr<Prefs>> &prefsProvider)
    {
        m_prefs = ref.read(prefsProvider);
        m_changed = false;
        // After the build: a store that answers at once must not change the state inside it.
        ref.scheduler().post([this, alive = this->alive(), prefs = m_prefs] {
            if (alive)
                launchTask(load(prefs));
        });
        return Value{};
    }

    // Takes and saves a value that differs from the current one.
    void store(const Value &value)
    {
        if (value == this->state())
            return;
        m_changed = true;
        this->setState(value);
        saveInBackground(m_prefs, value);
    }

private:
    [[nodiscard]] QCoro::Task<> load(std::shared_ptr<Prefs> prefs)
    {
        const state::AliveToken alive = this->alive();
        const Value stored = co_await prefs->load();
        if (!alive || m_changed || stored == Value{})
            co_return;
        this->setState(stored);
    }

    std::shared_ptr<Prefs> m_prefs;
    bool m_changed = false;
};

} // namespace velto
