/*
 * Shows one photo as a tile made of a cover picture, a time tag and a link dot, with the selection
 * look painted by an override of the base tile. The owner feeds it from outside: setFolder starts
 * or clears the picture, and setLinkColor shows or hides the dot. The tag and the dot are plain
 * child widgets without a layout, so resizeEvent places them by hand.
 */
#include "day_photo_tile.h"

#include "photo_lists.h"
#include "theme/theme_scope.h"
#include "widgets/icons/icon.h"
#include "widgets/photo/cover_picture.h"
#include "widgets/photo/photo_thumb.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <QtMath>

using namespace Qt::Literals::StringLiterals;

namespace velto {

namespace {
constexpr double kRadius = 14;
constexpr int kTagInset = 5;
constexpr double kTagRadius = 8;
constexpr double kTagFontSize = 10.5;
constexpr double kTagPadding = 6;
constexpr int kDotSide = 12;
constexpr int kDotInset = 6;
constexpr double kDotBorder = 1.8;
constexpr double kMarkIcon = 20;
constexpr double kMarkInset = 6;
constexpr double kBorder = 2.5;
const QColor kTagFill(0, 0, 0, 128);
const QColor kUnselectedTint(0, 0, 0, 31);
} // namespace

// The photo's time on a dark rounded tag.
class TimeTag final : public QWidget
{
public:
    TimeTag(const QString &text, QWidget *parent) : QWidget(parent), m_text(text)
    {
        setObjectName(u"time-tag"_s);
        // The tag lies over the tile, so presses have to pass through it to reach the tile's tap
        // and long press.
        setAttribute(Qt::WA_TransparentForMouseEvents);
    }

    [[nodiscard]] const QString &text() const { return m_text; }

    [[nodiscard]] QSize sizeHint() const override
    {
        const QFontMetricsF metrics(tagFont());
        // Rounded up so that the text is not cut by a fraction: a text 30.2 px wide needs 30.2 + 2
        // * 6 = 42.2 and gets 43.
        return {qCeil(metrics.horizontalAdvance(m_text) + 2 * kTagPadding), qCeil(metrics.height() + 2)};
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        painter.setBrush(kTagFill);
        painter.drawRoundedRect(QRectF(rect()), kTagRadius, kTagRadius);
        painter.setFont(tagFont());
        painter.setPen(Qt::white);
        painter.drawText(QRectF(rect()), Qt::AlignCenter | Qt::TextSingleLine, m_text);
    }

private:
    // Used for both measuring and painting; a different font in either place would make the text
    // miss its tag.
    [[nodiscard]] QFont tagFont() const
    {
        const std::shared_ptr<const AppTheme> theme = themeOf(this);
        AppTextStyle style = theme->textTheme.labelSmall;
        style.size = kTagFontSize;
        style.weight = QFont::DemiBold;
        return theme->font(style);
    }

    QString m_text;
};

// The linked event's colour in a small disc with a white rim.
class LinkDot final : public QWidget
{
public:
    explicit LinkDot(QWidget *parent) : QWidget(parent)
    {
        setObjectName(u"link-dot"_s);
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setFixedSize(kDotSide, kDotSide);
    }

    void setColor(const QColor &color)
    {
        m_color = color;
        update();
    }
    [[nodiscard]] const QColor &color() const { return m_color; }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(QPen(Qt::white, kDotBorder));
        painter.setBrush(m_color);
        // Half the rim's 1.8 px goes inside the path, so the ellipse is 12 - 1.8 = 10.2 px across
        // and the rim's outer edge just touches the widget's 12 px.
        const double inset = kDotBorder / 2;
        painter.drawEllipse(QRectF(rect()).adjusted(inset, inset, -inset, -inset));
    }

private:
    QColor m_color;
};

DayPhotoTile::DayPhotoTile(const DayPhoto &photo, QWidget *parent)
    : SelectableTile(kRadius, parent), m_photo(photo), m_picture(new CoverPicture(kRadius, Icon::brokenImage)),
      m_time(new TimeTag(photoTimeText(photo), this)), m_dot(new LinkDot(this))
{
    setObjectName(u"photo-"_s + photo.id);
    // The tag already holds the formatted time, so the spoken name and the visible one agree.
    setAccessibleName(u"사진 "_s + m_time->text());
    setPicture(m_picture);
    // The dot has no colour yet; it stays hidden until setLinkColor brings one.
    m_dot->hide();
}

void DayPhotoTile::setFolder(const std::optional<QString> &folder, int filesVersion)
{
    if (!folder) {
        m_picture->clear();
        return;
    }
    // The files version goes along with the path, so a call with the same path can still tell the
    // picture that the files have changed.
    m_picture->showFile(photoPicturePath(*folder, m_photo.fileName), decodeWidth, filesVersion);
}

void DayPhotoTile::setLinkColor(const std::optional<QColor> &color)
{
    m_dot->setVisible(color.has_value());
    if (color)
        m_dot->setColor(*color);
}

void DayPhotoTile::resizeEvent(QResizeEvent *event)
{
    SelectableTile::resizeEvent(event);
    const QSize tag = m_time->sizeHint();
    // The tag hugs the bottom left corner and is cut to the tile's inner width: a 90-px tile
    // leaves it at most 90 - 2 * 5 = 80 px.
    m_time->setGeometry(kTagInset, height() - kTagInset - tag.height(), std::min(tag.width(), width() - 2 * kTagInset),
                        tag.height());
    // On a 90-px tile the dot starts at x = 90 - 6 - 12 = 72, in the top right corner, clear of
    // the selection mark at the top left.
    m_dot->move(width() - kDotInset - kDotSide, kDotInset);
}

// An unselected tile gets a faint dark tint and an empty circle, and returns early; a selected one
// gets a tint and border in the primary colour. The mark is painted last in both cases, so the
// tint does not dull it.
void DayPhotoTile::paintSelection(QPainter &painter, const QPainterPath &shape)
{
    const QRectF mark(kMarkInset, kMarkInset, kMarkIcon, kMarkIcon);
    if (!isSelected()) {
        painter.fillPath(shape, kUnselectedTint);
        paintIcon(painter, Icon::emptyCircle, mark, Qt::white);
        return;
    }
    const QColor primary = themeOf(this)->colorScheme.primary;
    painter.fillPath(shape, withOpacity(primary, 0.35));
    painter.setPen(QPen(primary, kBorder));
    painter.setBrush(Qt::NoBrush);
    // Half of the 2.5-px border, 1.25 px, keeps the whole stroke inside the tile, with the corner
    // radius reduced to 12.75 to match.
    const double inset = kBorder / 2;
    painter.drawRoundedRect(QRectF(rect()).adjusted(inset, inset, -inset, -inset), kRadius - inset, kRadius - inset);
    paintIcon(painter, Icon::checkCircleFilled, mark, Qt::white);
}

} // namespace velto
