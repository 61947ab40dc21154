#pragma once

#include <QColor>
#include <QString>

namespace velto {

enum class Brightness { light, dark };

// A colour category of entries, shown to users as "빛깔". Matched by id.
struct EventTheme {
    QString id;
    QString name;
    quint32 colorValue = 0; // 32-bit ARGB, alpha in the top byte
    int sortOrder = 0;

    [[nodiscard]] QColor color() const;
    [[nodiscard]] QColor colorFor(Brightness brightness) const;
    [[nodiscard]] EventTheme copyWith(quint32 newColorValue, const QString &newName) const;

    friend bool operator==(const EventTheme &, const EventTheme &) = default;
};

// The colour an entry of the given theme colour is drawn with; dark mode lifts dark colours.
[[nodiscard]] QColor adaptEventColor(const QColor &color, Brightness brightness);

} // namespace velto
