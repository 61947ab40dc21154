#pragma once

#include "models/widget_photo.h"
#include "whole_record.h"

#include <QString>

#include <QCoro/QCoroTask>

namespace velto {

// Where each widget kind's picture choice is kept between runs, once for the installation.
class WidgetPhotoPrefs
{
public:
    virtual ~WidgetPhotoPrefs() = default;

    // Never fails: a broken store or a value of the wrong kind gives no entries (every kind off).
    [[nodiscard]] virtual QCoro::Task<WidgetPhotos> load() = 0;
    // Writes every kind as one write; whether the store holds them.
    [[nodiscard]] virtual QCoro::Task<bool> save(WidgetPhotos photos) = 0;
};

// The choices in the preference store under "wphoto_<kind>_*". "cal_bg_widget" is the older
// on/off form, when all widgets showed the calendar's picture: it is read for a kind without a
// stored mode, and never written.
class SharedWidgetPhotoPrefs final : public WidgetPhotoPrefs
{
public:
    static inline const PrefField<bool> legacyKey{QStringLiteral("cal_bg_widget"), false};

    // "wphoto_<kind>", before the keys of the kind's own background.
    [[nodiscard]] static QString prefixOf(WidgetKind kind);

    [[nodiscard]] QCoro::Task<WidgetPhotos> load() override;
    [[nodiscard]] QCoro::Task<bool> save(WidgetPhotos photos) override;
};

} // namespace velto
