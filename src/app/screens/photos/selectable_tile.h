#pragma once

#include "widgets/desktop/pressable.h"

class QPainter;

namespace velto {

// A photo tile that can be selected: a tap reports tapped(), a long press (held, a right click
// or the menu key) longPressed(), and the release after a held press is no tap. Its picture lies
// under an overlay that shows the selection looks of the kind of tile, and the hover, press and
// focus looks over all.
class SelectableTile : public Pressable
{
    Q_OBJECT

public:
    void setSelection(bool selectionMode, bool selected);
    [[nodiscard]] bool inSelectionMode() const { return m_selectionMode; }
    [[nodiscard]] bool isSelected() const { return isChecked(); }

Q_SIGNALS:
    void tapped();
    void longPressed();

protected:
    SelectableTile(double cornerRadius, QWidget *parent = nullptr);

    // Puts the picture in, under the overlay; the tile owns it.
    void setPicture(QWidget *picture);
    // The looks of the selection mode over the picture.
    virtual void paintSelection(QPainter &painter, const QPainterPath &shape) = 0;
    // The selection has changed: the accessible name may follow.
    virtual void selectionChanged() {}
    [[nodiscard]] double cornerRadius() const { return m_radius; }

    void nextCheckState() override {}
    void resizeEvent(QResizeEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    friend class TileOverlay;
    void paintOverlay(QPainter &painter);

    double m_radius;
    bool m_selectionMode = false;
    QWidget *m_picture = nullptr;
    QWidget *m_overlay;
};

} // namespace velto
