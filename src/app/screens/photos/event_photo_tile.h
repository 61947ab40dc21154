#pragma once

#include "models/day_photo.h"
#include "selectable_tile.h"

namespace velto {

class PhotoThumb;
class SelectionDisc;

// A tile of the event photos dialog: the photo's thumb, and in selection mode an accent overlay
// with a check disc for a selected photo, a faint dark one with an empty disc otherwise.
class EventPhotoTile final : public SelectableTile
{
    Q_OBJECT

public:
    EventPhotoTile(const DayPhoto &photo, const QString &folder, int filesVersion, QWidget *parent = nullptr);

    [[nodiscard]] const DayPhoto &photo() const { return m_photo; }
    [[nodiscard]] PhotoThumb *thumb() const { return m_thumb; }
    void setFilesVersion(int version);

protected:
    void paintSelection(QPainter &painter, const QPainterPath &shape) override;
    void selectionChanged() override;
    void resizeEvent(QResizeEvent *event) override;

private:
    DayPhoto m_photo;
    PhotoThumb *m_thumb;
    SelectionDisc *m_disc;
};

} // namespace velto
