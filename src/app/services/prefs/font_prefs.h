#pragma once

#include "models/app_font.h"
#include "pref_key.h"

#include <QCoro/QCoroTask>

namespace velto {

// Where the chosen font is kept between runs.
class FontPrefs
{
public:
    virtual ~FontPrefs() = default;

    // Never fails: anything wrong with the store gives gowunBatang.
    [[nodiscard]] virtual QCoro::Task<AppFont> load() = 0;
    // A failure is ignored.
    [[nodiscard]] virtual QCoro::Task<> save(AppFont font) = 0;
};

// The font's name in the preference store under "app_font", the same for every account.
class SharedFontPrefs final : public FontPrefs
{
public:
    // Nothing readable stored reads as no name, which AppFont takes as its default.
    static inline const PrefKey<QString> fontKey{QStringLiteral("app_font")};

    [[nodiscard]] QCoro::Task<AppFont> load() override;
    [[nodiscard]] QCoro::Task<> save(AppFont font) override;
};

} // namespace velto
