/*
 * Builds the tile for one picked file: a picture over the whole tile and a remove mark above its
 * top right corner. A click on the mark is passed on as removeRequested; the tile drops nothing
 * itself and leaves that to whoever listens. Both children are placed by hand on each resize.
 */
#include "picked_thumb.h"

#include "widgets/desktop/pressable.h"
#include "widgets/icons/icon.h"
#include "widgets/photo/cover_picture.h"

#include <QPainter>
#include <QPainterPath>

using namespace Qt::Literals::StringLiterals;

namespace velto {

namespace {
constexpr double kCornerRadius = 10;
constexpr int kTapArea = 44;
constexpr double kMarkRadius = 11;
constexpr double kCloseIcon = 14;
// The mark's disc sits this far inside the tile's corner.
constexpr double kMarkInset = 4;
const QColor kMarkFill(0, 0, 0, 140);
} // namespace

// The remove mark: a 44-px tap area holding a small translucent disc with a white cross.
class RemoveMark final : public Pressable
{
public:
    explicit RemoveMark(QWidget *parent) : Pressable(parent)
    {
        setObjectName(u"picked-remove"_s);
        setAccessibleName(u"사진 빼기"_s);
        setToolTip(u"사진 빼기"_s);
        setFixedSize(kTapArea, kTapArea);
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        // Measured from the top right corner, not the middle of the tap area: at 44 wide the
        // centre is x = 44 - 4 - 11 = 29, y = 15.
        const QPointF centre(width() - kMarkInset - kMarkRadius, kMarkInset + kMarkRadius);
        QPainterPath disc;
        disc.addEllipse(centre, kMarkRadius, kMarkRadius);
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.fillPath(disc, kMarkFill);
        // Painted between the disc and the cross, so that the state tint stays in the disc's shape
        // and the cross remains on top.
        paintStates(painter, disc, Qt::white);
        paintIcon(painter, Icon::close,
                  QRectF(centre - QPointF(kCloseIcon / 2, kCloseIcon / 2), QSizeF(kCloseIcon, kCloseIcon)), Qt::white);
    }
};

PickedThumb::PickedThumb(const QString &path, QWidget *parent)
    : QWidget(parent), m_picture(new CoverPicture(kCornerRadius, Icon::brokenImage, this)),
      m_remove(new RemoveMark(this))
{
    setObjectName(u"picked-"_s + path);
    m_picture->showFile(path, decodeWidth, 0);
    connect(m_remove, &QAbstractButton::clicked, this, &PickedThumb::removeRequested);
}

QWidget *PickedThumb::removeMark() const
{
    // Defined here because the header only forward-declares RemoveMark, and the conversion to
    // QWidget needs the full class.
    return m_remove;
}

void PickedThumb::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    m_picture->setGeometry(rect());
    m_remove->move(width() - m_remove->width(), 0);
    // The mark overlaps the picture and must stay above it to be seen and to get the clicks.
    m_remove->raise();
}

} // namespace velto
