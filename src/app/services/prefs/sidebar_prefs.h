#pragma once

#include "pref_key.h"
#include <QString>

#include <QCoro/QCoroTask>

namespace velto {

// Where the home shell keeps whether its side bar is collapsed.
class SidebarPrefs
{
public:
    virtual ~SidebarPrefs() = default;

    // Never fails: absent or unreadable is not collapsed.
    [[nodiscard]] virtual QCoro::Task<bool> load() = 0;
    // A failure is ignored.
    [[nodiscard]] virtual QCoro::Task<> save(bool collapsed) = 0;
};

// The flag in the preference store under "nav_sidebar_collapsed", the same for every user.
class SharedSidebarPrefs final : public SidebarPrefs
{
public:
    static inline const PrefKey<bool> collapsedKey{QStringLiteral("nav_sidebar_collapsed"), false};

    [[nodiscard]] QCoro::Task<bool> load() override;
    [[nodiscard]] QCoro::Task<> save(bool collapsed) override;
};

} // namespace velto
