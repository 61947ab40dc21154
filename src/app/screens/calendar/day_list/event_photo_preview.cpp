/*
 * Puts a thumbnail and, from two photos on, a count badge into a 44 px pressable square and turns
 * its click and long press into the opened and addRequested signals. The children are placed by
 * hand, without a layout, and let the mouse through, so presses on them reach the square.
 * paintEvent adds only the press states in a rounded shape, below the children.
 */
#include "event_photo_preview.h"

#include "theme/theme_scope.h"
#include "theme/velto_text.h"
#include "widgets/gestures/long_press.h"
#include "widgets/photo/photo_thumb.h"

#include <QPainter>
#include <QPainterPath>

using namespace Qt::Literals::StringLiterals;

namespace velto {

namespace {

constexpr double kThumb = 34;
constexpr double kThumbRadius = 9;
constexpr int kBadgeHeight = 16;

// The number of photos on the accent colour.
class CountBadge final : public QWidget
{
public:
    CountBadge(int count, QWidget *parent) : QWidget(parent), m_text(QString::number(count))
    {
        setObjectName(u"event-photo-count"_s);
        setAttribute(Qt::WA_TransparentForMouseEvents);
        const QFontMetricsF metrics(badgeFont());
        // Text up to 8 px wide leaves the badge 16 by 16, which the corner radius of 8 turns into
        // a circle; text 14 px wide makes it 22 px. The width is measured once, with the text
        // scale of this moment.
        setFixedSize(std::max(kBadgeHeight, qCeil(metrics.horizontalAdvance(m_text)) + 8), kBadgeHeight);
    }

    [[nodiscard]] const QString &text() const { return m_text; }

protected:
    void paintEvent(QPaintEvent *) override
    {
        const std::shared_ptr<const AppTheme> theme = themeOf(this);
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        painter.setBrush(theme->velto.accent);
        painter.drawRoundedRect(QRectF(rect()), 8, 8);
        painter.setFont(badgeFont());
        painter.setPen(theme->colorScheme.onSecondary);
        painter.drawText(QRectF(rect()), Qt::AlignCenter, m_text);
    }

private:
    [[nodiscard]] QFont badgeFont() const
    {
        return veltoText(this, {}, 10, {.fontWeight = QFont::ExtraBold}).toFont(themeOf(this)->textScale);
    }

    QString m_text;
};

} // namespace

EventPhotoPreview::EventPhotoPreview(const QList<DayPhoto> &photos, const QString &folder, int filesVersion,
                                     QWidget *parent)
    : Pressable(parent)
{
    setFixedSize(sizeHint());
    setAccessibleName(u"사진 %1장 보기"_s.arg(photos.size()));
    setAccessibleDescription(u"길게 누르면 사진을 더 담아요"_s);
    // front() needs at least one photo, so the caller must check the list before making a preview.
    auto *thumb = new PhotoThumb(folder, photos.front().fileName, kThumb, kThumbRadius, filesVersion, this);
    thumb->setAttribute(Qt::WA_TransparentForMouseEvents);
    // (44 - 34) / 2 leaves 5 px around the thumbnail.
    const int inset = qRound((44 - kThumb) / 2);
    thumb->setGeometry(inset, inset, static_cast<int>(kThumb), static_cast<int>(kThumb));
    if (photos.size() > 1) {
        auto *badge = new CountBadge(static_cast<int>(photos.size()), this);
        // The right edge lands at 5 + 34 + 4 = 43, one pixel inside the square, whatever the
        // badge's width; a longer number grows to the left.
        badge->move(inset + static_cast<int>(kThumb) - badge->width() + 4, 1);
    }
    connect(new LongPress(this), &LongPress::pressed, this, &EventPhotoPreview::addRequested);
    connect(this, &QAbstractButton::clicked, this, &EventPhotoPreview::opened);
}

void EventPhotoPreview::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath shape;
    shape.addRoundedRect(QRectF(rect()), 12, 12);
    paintStates(painter, shape, themeOf(this)->colorScheme.onSurface);
}

} // namespace velto
