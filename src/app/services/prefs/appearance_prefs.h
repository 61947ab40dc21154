#pragma once

#include "models/appearance.h"
#include "whole_record.h"

#include <QCoro/QCoroTask>

namespace velto {

// Where the chosen look is kept between runs.
class AppearancePrefs
{
public:
    virtual ~AppearancePrefs() = default;

    // Never fails: anything wrong with the store gives the default look (morning, system).
    [[nodiscard]] virtual QCoro::Task<Appearance> load() = 0;
    // Writes the parts given, as one write, and leaves the others as the store has them: another
    // instance of the program may have changed those. Whether the store holds them.
    [[nodiscard]] virtual QCoro::Task<bool> save(AppearanceChanges changes) = 0;
};

// The look in the preference store, under "appearance_theme" and "appearance_mode"; the keys are
// not per user.
class SharedAppearancePrefs final : public AppearancePrefs
{
public:
    static inline const PrefField<QString> themeKey{QStringLiteral("appearance_theme")};
    static inline const PrefField<QString> modeKey{QStringLiteral("appearance_mode")};

    [[nodiscard]] QCoro::Task<Appearance> load() override;
    [[nodiscard]] QCoro::Task<bool> save(AppearanceChanges changes) override;
};

} // namespace velto
