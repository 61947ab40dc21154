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
    // The change from `before` to `after`: writes the keys whose values differ, as one write, and
    // leaves the others as the store has them, since another instance of the program may have
    // changed those. Whether the store holds them.
    [[nodiscard]] virtual QCoro::Task<bool> save(WidgetPhotos before, WidgetPhotos after) = 0;
};

// The choices in the preference store under "wphoto_<kind>_*". "cal_bg_widget" is the older
// on/off form, when all widgets showed the calendar's picture: it is read for a kind without a
// stored mode, and never written. A save also writes the mode of every kind that has none stored
// yet, as the file then reads it, so that a kind keeps the mode it shows, whatever an older
// version of the program does to the older switch later.
class SharedWidgetPhotoPrefs final : public WidgetPhotoPrefs
{
public:
    static inline const PrefField<bool> legacyKey{QStringLiteral("cal_bg_widget"), false};

    // "wphoto_<kind>", before the keys of the kind's own background.
    [[nodiscard]] static QString prefixOf(WidgetKind kind);

    [[nodiscard]] QCoro::Task<WidgetPhotos> load() override;
    [[nodiscard]] QCoro::Task<bool> save(WidgetPhotos before, WidgetPhotos after) override;
};

} // namespace velto
