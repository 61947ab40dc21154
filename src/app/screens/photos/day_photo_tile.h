#pragma once

#include "models/day_photo.h"
#include "selectable_tile.h"

#include <QColor>

#include <optional>

namespace velto {

class CoverPicture;
class LinkDot;
class TimeTag;

// A photo of the day photos view: its thumbnail cropped to fill the tile, its time in the bottom
// left corner, a dot in its event's colour when it is linked to an event that exists, and in
// selection mode a tint with a check circle or an empty circle.
class DayPhotoTile final : public SelectableTile
{
    Q_OBJECT

public:
    // Tiles decode their pictures at this width, never at full size.
    static constexpr int decodeWidth = 360;

    explicit DayPhotoTile(const DayPhoto &photo, QWidget *parent = nullptr);

    [[nodiscard]] const DayPhoto &photo() const { return m_photo; }
    [[nodiscard]] CoverPicture *picture() const { return m_picture; }
    // None while the folder is still being found: a plain fill.
    void setFolder(const std::optional<QString> &folder, int filesVersion);
    // The colour of the linked event's dot; none hides it.
    void setLinkColor(const std::optional<QColor> &color);

protected:
    void paintSelection(QPainter &painter, const QPainterPath &shape) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    DayPhoto m_photo;
    CoverPicture *m_picture;
    TimeTag *m_time;
    LinkDot *m_dot;
};

} // namespace velto
