#pragma once

#include "models/day_photo.h"
#include "models/event.h"
#include "models/event_theme.h"

#include <QHash>
#include <QPointer>
#include <QWidget>

#include <optional>

namespace velto {

// Everything a tile of the day panel draws.
struct TileInputs {
    Event event;
    std::optional<EventTheme> theme;
    QList<DayPhoto> photos;
    std::optional<QString> photoFolder;
    // For an entry with photos: a new version remakes the tile, which then shows files fetched
    // since.
    int photoFilesVersion = 0;

    friend bool operator==(const TileInputs &, const TileInputs &) = default;
};

// The day panel's tiles carried from one body to the next: a new list rebuilds the body, and an
// entry whose tile would draw the same keeps its tile instead of making a new one.
class TileShelf
{
public:
    // A new body begins: the tiles shown so far may be taken into it, the rest go with the old body.
    void restock();
    // The shown tile made from equal inputs, taken off the shelf; null when there is none.
    [[nodiscard]] QWidget *take(const TileInputs &inputs);
    // The tile now shows `inputs`.
    void put(TileInputs inputs, QWidget *tile);

private:
    struct Shelved {
        TileInputs inputs;
        QPointer<QWidget> tile;
    };

    // By entry id: the tiles of the body being built and those of the body before it.
    QHash<QString, Shelved> m_shown;
    QHash<QString, Shelved> m_spare;
};

} // namespace velto
