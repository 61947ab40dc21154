/*
 * Draws two round, checkable swatches of equal size: one for a target's default colour and one for
 * a background picture. Both place their disc with discOf, which leaves room for the ring that
 * paintChosen puts around it, and paint their interaction states last. DefaultSwatch is told
 * whether it is chosen, whereas PictureSwatch counts as chosen whenever it has a file.
 */
#include "chat_swatches.h"

#include "screens/calendar/themes/theme_swatches.h"
#include "theme/text_look.h"
#include "theme/theme_scope.h"
#include "widgets/icons/icon.h"
#include "widgets/photo/picture_loader.h"

#include <QPainter>
#include <QPainterPath>

using namespace Qt::Literals::StringLiterals;

namespace velto {

namespace {

constexpr TextLook kDefaultLook{&AppTextTheme::labelSmall, &AppColorScheme::onSurface, 11, QFont::Bold};
constexpr double kRing = 2.5;
constexpr int kPictureWidth = 96;

// The disc of a swatch inside its cell, and the chosen mark around it.
[[nodiscard]] QRectF discOf(const QWidget &swatch)
{
    // Takes the ring's width off both sides and one more pixel each: a cell of 40 gives a disc of
    // 33, starting at 3.5.
    const double side = qMin(swatch.width(), swatch.height()) - 2 * kRing - 2;
    return {(swatch.width() - side) / 2, (swatch.height() - side) / 2, side, side};
}

void paintChosen(QPainter &painter, const QRectF &disc, const AppTheme &theme)
{
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(theme.velto.accent, kRing));
    // A pen is centred on its path, so growing the disc by half the ring's width puts the ring's
    // inner edge on the disc's rim and covers none of the swatch.
    painter.drawEllipse(disc.adjusted(-kRing / 2, -kRing / 2, kRing / 2, kRing / 2));
}

} // namespace

DefaultSwatch::DefaultSwatch(QWidget *parent) : Pressable(parent)
{
    setAccessibleName(u"기본"_s);
    setCheckable(true);
}

void DefaultSwatch::setChosen(bool chosen)
{
    // The ring follows this field rather than the checked state, so it moves only through this
    // call.
    m_chosen = chosen;
    setChecked(chosen);
    update();
}

QSize DefaultSwatch::sizeHint() const
{
    return {ThemeSwatch::side, ThemeSwatch::side};
}

void DefaultSwatch::paintEvent(QPaintEvent *)
{
    const AppTheme &theme = *themeOf(this);
    const QRectF disc = discOf(*this);
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(theme.velto.outline, 1));
    painter.setBrush(theme.colorScheme.surface);
    painter.drawEllipse(disc);
    painter.setFont(theme.font(kDefaultLook.styleIn(theme)));
    painter.setPen(theme.colorScheme.onSurface);
    painter.drawText(disc, Qt::AlignCenter, u"기본"_s);
    if (m_chosen)
        paintChosen(painter, disc, theme);
    QPainterPath shape;
    shape.addEllipse(disc);
    paintStates(painter, shape, theme.colorScheme.onSurface);
}

PictureSwatch::PictureSwatch(QWidget *parent) : Pressable(parent)
{
    setObjectName(u"chat-bg-photo-pick"_s);
    setAccessibleName(u"사진으로 정하기"_s);
    setCheckable(true);
}

void PictureSwatch::setPicture(const std::optional<QString> &file)
{
    // Comes before the early return, so that the checked state is brought back in line with the
    // file even when the path is unchanged.
    setChecked(file.has_value());
    if (file == m_file)
        return;
    m_file = file;
    m_picture = QImage();
    if (file) {
        PictureLoader::shared().load({.path = *file, .width = kPictureWidth}, this, [this](const QImage &image) {
            m_picture = image;
            update();
        });
    }
    update();
}

QSize PictureSwatch::sizeHint() const
{
    return {ThemeSwatch::side, ThemeSwatch::side};
}

void PictureSwatch::paintEvent(QPaintEvent *)
{
    const AppTheme &theme = *themeOf(this);
    const QRectF disc = discOf(*this);
    QPainterPath shape;
    shape.addEllipse(disc);
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillPath(shape, theme.velto.chipFill);
    // A file whose image is not loaded yet falls to the icon, in the accent colour instead of the
    // soft ink.
    if (m_file && !m_picture.isNull()) {
        // The clip has to be gone before the ring is painted, because the ring lies wholly outside
        // the disc.
        painter.save();
        painter.setClipPath(shape);
        const QSizeF picture = m_picture.deviceIndependentSize();
        // Covers the disc: for a disc of 33 and a picture of 96 x 48 the larger ratio, 0.6875,
        // gives 66 x 33, centred, with the sides clipped.
        const double scale = qMax(disc.width() / picture.width(), disc.height() / picture.height());
        const QSizeF shown = picture * scale;
        painter.drawImage(QRectF(disc.center() - QPointF(shown.width(), shown.height()) / 2, shown), m_picture);
        painter.restore();
    } else {
        const double icon = disc.width() * 0.55;
        paintIcon(painter, Icon::image, QRectF(disc.center() - QPointF(icon, icon) / 2, QSizeF(icon, icon)),
                  m_file ? theme.velto.accent : theme.velto.inkSoft);
    }
    if (m_file)
        paintChosen(painter, disc, theme);
    paintStates(painter, shape, theme.colorScheme.onSurface);
}

} // namespace velto
