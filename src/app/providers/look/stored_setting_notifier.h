#pragma once

#include "background_save.h"
#include "base/scheduler.h"
#include "state/state.h"

#include <QCoro/QCoroTask>

#include <memory>

namespace velto {

// What becomes of a change that the store did not keep.
enum class Unkept {
    // It stays in effect for this run; the next start loads the older value.
    stays,
    // The state goes back to the value before it, unless it has changed again meanwhile: for a
    // change whose picture file is removed again when it was not kept.
    goesBack,
};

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

    // Takes a value that differs from the current one and saves it without waiting.
    void store(const Value &value)
    {
        if (take(value))
            saveInBackground(m_prefs, value);
    }

    // Takes a value that differs from the current one at once and saves the change from the
    // current one, for a setting kept under several keys: only the keys that change are written,
    // so that another instance's change of the others stays. Whether the store keeps it (an
    // unchanged value counts as kept).
    [[nodiscard]] QCoro::Task<bool> keep(Value value, Unkept unkept)
    {
        const Value before = this->state();
        if (!take(value))
            co_return true;
        const state::AliveToken alive = this->alive();
        const std::shared_ptr<Prefs> prefs = m_prefs;
        const bool kept = co_await savedBy(prefs, before, value);
        if (!kept && unkept == Unkept::goesBack && alive && this->state() == value)
            this->setState(before);
        co_return kept;
    }

private:
    [[nodiscard]] bool take(const Value &value)
    {
        if (value == this->state())
            return false;
        m_changed = true;
        this->setState(value);
        return true;
    }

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
