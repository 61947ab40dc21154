/*
 * Stacks a picture and an overlay as two children of a checkable button whose own paint does
 * nothing. The overlay's paintEvent calls back into paintOverlay, which lets the subclass draw its
 * selection looks before the shared states. The selection is held in the mode flag and the
 * button's checked state, and setSelection changes both together.
 */
#include "selectable_tile.h"

#include "widgets/gestures/long_press.h"

#include <QPainter>
#include <QPainterPath>

namespace velto {

// Draws the tile's overlay above its picture; clicks pass through to the tile.
class TileOverlay final : public QWidget
{
public:
    explicit TileOverlay(SelectableTile *tile) : QWidget(tile), m_tile(tile)
    {
        setAttribute(Qt::WA_TransparentForMouseEvents);
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        m_tile->paintOverlay(painter);
    }

private:
    SelectableTile *m_tile;
};

SelectableTile::SelectableTile(double cornerRadius, QWidget *parent)
    : Pressable(parent), m_radius(cornerRadius), m_overlay(new TileOverlay(this))
{
    // Checkable only so that the checked state can hold the selection: nextCheckState is empty, so
    // a click leaves it as it was.
    setCheckable(true);
    connect(new LongPress(this), &LongPress::pressed, this, &SelectableTile::longPressed);
    connect(this, &QAbstractButton::clicked, this, &SelectableTile::tapped);
}

void SelectableTile::setSelection(bool selectionMode, bool selected)
{
    if (selectionMode == m_selectionMode && selected == isChecked())
        return;
    m_selectionMode = selectionMode;
    setChecked(selected);
    // Called after both values are stored, so that an override reads the new state.
    selectionChanged();
    m_overlay->update();
}

void SelectableTile::setPicture(QWidget *picture)
{
    m_picture = picture;
    picture->setParent(this);
    picture->setAttribute(Qt::WA_TransparentForMouseEvents);
    picture->setGeometry(rect());
    // A child added later lies on top, so the picture has to be moved below the overlay. This
    // works only between siblings, hence after setParent, which also hides the widget and makes
    // show() necessary.
    picture->stackUnder(m_overlay);
    picture->show();
}

void SelectableTile::resizeEvent(QResizeEvent *event)
{
    Pressable::resizeEvent(event);
    if (m_picture != nullptr)
        m_picture->setGeometry(rect());
    m_overlay->setGeometry(rect());
}

void SelectableTile::paintEvent(QPaintEvent *)
{
    // The picture and the overlay draw everything.
}

void SelectableTile::paintOverlay(QPainter &painter)
{
    QPainterPath shape;
    shape.addRoundedRect(QRectF(rect()), m_radius, m_radius);
    if (m_selectionMode)
        paintSelection(painter, shape);
    paintStates(painter, shape, Qt::white);
}

} // namespace velto
