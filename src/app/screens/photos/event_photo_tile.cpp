/*
 * Draws one photo of a grid together with its selection state. The base class keeps whether
 * selection mode is on and whether this tile is picked; selectionChanged() carries both to the
 * disc and to the names, and paintSelection() asks for them again when it draws the overlay. The
 * disc is a child widget that lets mouse events through, so a press on it still reaches the tile.
 */
#include "event_photo_tile.h"

#include "theme/theme_scope.h"
#include "widgets/icons/icon.h"
#include "widgets/photo/photo_thumb.h"

#include <QPainter>
#include <QPainterPath>

using namespace Qt::Literals::StringLiterals;

namespace velto {

namespace {
constexpr double kRadius = 12;
constexpr double kBorder = 2.5;
constexpr int kDisc = 24;
constexpr int kDiscInset = 6;
constexpr double kDiscBorder = 1.6;
constexpr double kCheck = 15;
const QColor kUnselectedTint(0, 0, 0, 31);
const QColor kEmptyDisc(0, 0, 0, 77);
} // namespace

// The disc in the top right corner of a tile in selection mode; keyed by whether it is checked.
class SelectionDisc final : public QWidget
{
public:
    explicit SelectionDisc(QWidget *parent) : QWidget(parent)
    {
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setFixedSize(kDisc, kDisc);
    }

    void setChecked(bool checked)
    {
        m_checked = checked;
        update();
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        // A pen is centred on the outline, so the ellipse is drawn in by half the pen's width,
        // 0.8: the 1.6 wide ring then ends at the widget's edge instead of being cut there.
        const QRectF disc =
            QRectF(rect()).adjusted(kDiscBorder / 2, kDiscBorder / 2, -kDiscBorder / 2, -kDiscBorder / 2);
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(QPen(Qt::white, kDiscBorder));
        painter.setBrush(m_checked ? velto(this).accent : kEmptyDisc);
        painter.drawEllipse(disc);
        if (m_checked) {
            const QPointF centre = disc.center();
            paintIcon(painter, Icon::check, QRectF(centre - QPointF(kCheck / 2, kCheck / 2), QSizeF(kCheck, kCheck)),
                      Qt::white);
        }
    }

private:
    bool m_checked = false;
};

EventPhotoTile::EventPhotoTile(const DayPhoto &photo, const QString &folder, int filesVersion, QWidget *parent)
    : SelectableTile(kRadius, parent), m_photo(photo),
      m_thumb(new PhotoThumb(folder, photo.fileName, 1, kRadius, filesVersion)), m_disc(new SelectionDisc(this))
{
    setObjectName(u"event-photo-tile-"_s + photo.id);
    setPicture(m_thumb);
    m_disc->hide();
    // Sets the first names. It uses m_disc, so it has to come after the initialiser list has made
    // it.
    selectionChanged();
}

void EventPhotoTile::setFilesVersion(int version)
{
    m_thumb->setVersion(version);
}

void EventPhotoTile::selectionChanged()
{
    setAccessibleName(inSelectionMode() ? u"사진 선택"_s : u"사진 크게 보기"_s);
    m_disc->setVisible(inSelectionMode());
    m_disc->setChecked(isSelected());
    // The disc's object name changes with its state, so a lookup by name finds it only under its
    // present state.
    m_disc->setObjectName((isSelected() ? u"photo-picked-"_s : u"photo-unpicked-"_s) + m_photo.id);
}

void EventPhotoTile::resizeEvent(QResizeEvent *event)
{
    SelectableTile::resizeEvent(event);
    m_thumb->setSide(width());
    // At a width of 100 the disc lands at x = 100 - 6 - 24 = 70, y = 6.
    m_disc->move(width() - kDiscInset - kDisc, kDiscInset);
}

void EventPhotoTile::paintSelection(QPainter &painter, const QPainterPath &shape)
{
    if (!isSelected()) {
        painter.fillPath(shape, kUnselectedTint);
        return;
    }
    const QColor accent = velto(this).accent;
    painter.fillPath(shape, withOpacity(accent, 0.28));
    painter.setPen(QPen(accent, kBorder));
    painter.setBrush(Qt::NoBrush);
    // The border's centre line lies 1.25 inside the tile, and the radius shrinks by as much, from
    // 12 to 10.75, so the stroke stays within the tile and its corners run parallel to the tile's.
    const double inset = kBorder / 2;
    painter.drawRoundedRect(QRectF(rect()).adjusted(inset, inset, -inset, -inset), kRadius - inset, kRadius - inset);
}

} // namespace velto
