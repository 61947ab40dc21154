/*
 * Shows a chat look on a fixed sample conversation: real child widgets for the date, avatar,
 * bubbles and time, laid out over a card that paintEvent draws beneath them. setStyle stores the
 * look and loads a new picture, then refresh turns the stored state into child colours and into
 * targets for two animated values, the fill and the picture's share. paintEvent reads only those
 * values and the loaded image. A palette change runs refresh again without a glide.
 */
#include "chat_style_preview.h"

#include "models/friend.h"
#include "models/korean_format.h"
#include "theme/elevation.h"
#include "theme/theme_scope.h"
#include "widgets/chat/chat_text_bubble.h"
#include "widgets/paint/soft_shadow.h"
#include "widgets/people/friend_avatar.h"
#include "widgets/photo/picture_loader.h"
#include "widgets/text_view.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QPainter>
#include <QPainterPath>
#include <QVBoxLayout>

using namespace Qt::Literals::StringLiterals;

namespace velto {

namespace {

constexpr double kRadius = 20;
// Kept free on every side of the card for its shadow. The layout margins and paintEvent both count
// from it, so the children stay on the card when it changes.
constexpr double kShadowRoom = 12;
constexpr double kBubbleWidth = 220;
constexpr int kPictureWidth = 800;
constexpr double kVeil = 0.28;
constexpr double kMetaOpacity = 0.65;
constexpr int kAvatar = 30;
constexpr std::chrono::milliseconds kGlide{250};

constexpr TextLook kMetaLook{&AppTextTheme::labelSmall, &AppColorScheme::onSurface, 11};

} // namespace

ChatStylePreview::ChatStylePreview(QWidget *parent)
    : QWidget(parent), m_date(new TextView(u"10월 17일 토요일"_s, kMetaLook)),
      m_time(new TextView(koreanDateTime(QDateTime(QDate(2026, 10, 17), QTime(14, 31)), u"a h:mm"), kMetaLook)),
      m_avatar(new FriendAvatar(u"소"_s, QColor(), kAvatar)),
      m_theirs(new ChatTextBubble({.text = u"오늘 저녁에 시간 돼?"_s, .bordered = true, .maxWidth = kBubbleWidth})),
      m_mine(new ChatTextBubble({.text = u"응! 6시에 보자"_s, .mine = true, .maxWidth = kBubbleWidth})),
      m_fill(QColor(), kGlide, QEasingCurve::InOutCubic, this),
      m_pictureShown(0, kGlide, QEasingCurve::InOutCubic, this)
{
    setObjectName(u"chat-preview"_s);
    m_date->setAlignment(Qt::AlignCenter);
    auto *theirsRow = new QHBoxLayout;
    theirsRow->setSpacing(8);
    theirsRow->addWidget(m_avatar, 0, Qt::AlignBottom);
    theirsRow->addWidget(m_theirs, 0, Qt::AlignBottom);
    theirsRow->addStretch(1);
    auto *column = new QVBoxLayout(this);
    const int room = static_cast<int>(kShadowRoom);
    column->setContentsMargins(room + 16, room + 14, room + 16, room + 14);
    column->setSpacing(8);
    column->addWidget(m_date);
    column->addLayout(theirsRow);
    column->addWidget(m_mine, 0, Qt::AlignRight);
    column->addWidget(m_time, 0, Qt::AlignRight);
    // The fill and the avatar begin with an invalid QColor; this gives them and the texts real
    // colours before the first paint, with no glide.
    refresh(false);
}

void ChatStylePreview::setStyle(const ChatStyle &style, const std::optional<QString> &file)
{
    m_style = style;
    // Changing only a colour passes the same path again and keeps the loaded image.
    if (file != m_file) {
        m_file = file;
        // Without a new picture the old one stays for the fade that takes it away.
        if (file) {
            // The former image must not stand in for the new one while it loads. Until the
            // callback sets it, paintEvent shows the fill and the veil alone.
            m_picture = QImage();
            PictureLoader::shared().load({.path = *file, .width = kPictureWidth}, this, [this](const QImage &image) {
                m_picture = image;
                update();
            });
        }
    }
    // A glide needs an onlooker: while hidden, the values jump, so the preview first appears in
    // its final look.
    refresh(isVisible());
}

QColor ChatStylePreview::background() const
{
    return m_style.backgroundColor().value_or(themeOf(this)->scaffoldBackground);
}

void ChatStylePreview::refresh(bool glide)
{
    const AppTheme &theme = *themeOf(this);
    // With a picture, the fill is a neutral ground, seen while the image loads or fades in.
    const QColor fill = m_file ? theme.velto.chipFill : background();
    const double pictureShown = m_file ? 1 : 0;
    if (glide) {
        m_fill.setTarget(fill);
        m_pictureShown.setTarget(pictureShown);
    } else {
        m_fill.jumpTo(fill);
        m_pictureShown.jumpTo(pictureShown);
    }
    // White counts on the dark veil over the picture; without a picture the ink is worked out from
    // the background colour itself.
    QColor meta = m_file ? QColor(Qt::white) : friendInk(background());
    meta.setAlphaF(kMetaOpacity);
    m_date->setInkColor(meta);
    m_time->setInkColor(meta);
    m_avatar->setColor(theme.velto.complementAccent);
    // A colour of the user's own needs an ink derived from it, while the default takes the theme's
    // matching pair of surface and onSurface. The user's own bubble below follows the same rule.
    const std::optional<QColor> theirs = m_style.theirsColor();
    m_theirs->setSpec({.text = u"오늘 저녁에 시간 돼?"_s,
                       .background = theirs.value_or(theme.colorScheme.surface),
                       .textColor = theirs ? friendInk(*theirs) : theme.colorScheme.onSurface,
                       .bordered = true,
                       .maxWidth = kBubbleWidth});
    const std::optional<QColor> mine = m_style.mineColor();
    m_mine->setSpec({.text = u"응! 6시에 보자"_s,
                     .background = mine.value_or(theme.velto.accent),
                     .textColor = mine ? friendInk(*mine) : theme.colorScheme.onPrimary,
                     .mine = true,
                     .maxWidth = kBubbleWidth});
    update();
}

// The children hold resolved colours, not references to the theme, so a theme change has to set
// them again.
void ChatStylePreview::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::PaletteChange)
        refresh(false);
}

void ChatStylePreview::paintEvent(QPaintEvent *)
{
    const QRectF card = QRectF(rect()).adjusted(kShadowRoom, kShadowRoom, -kShadowRoom, -kShadowRoom);
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    paintSoftShadow(painter, card, kRadius, elevations::segment);
    QPainterPath shape;
    shape.addRoundedRect(card, kRadius, kRadius);
    painter.setClipPath(shape);
    painter.fillPath(shape, m_fill.value());
    const double pictureShown = m_pictureShown.value();
    if (pictureShown <= 0)
        return;
    painter.setOpacity(pictureShown);
    if (!m_picture.isNull()) {
        const QSizeF picture = m_picture.deviceIndependentSize();
        // The larger ratio makes the picture cover the card. On a 400 x 200 card an 800 x 600
        // picture gives 0.5 and 0.33; 0.5 wins, it is drawn 400 x 300, and the clip cuts 50 from
        // the top and the bottom.
        const double scale = qMax(card.width() / picture.width(), card.height() / picture.height());
        const QSizeF shown = picture * scale;
        painter.drawImage(QRectF(card.center() - QPointF(shown.width(), shown.height()) / 2, shown), m_picture);
    }
    // Painted even while the image is still null, since the white texts rely on it. The alpha is
    // 71 of 255, further scaled by the painter's opacity during a fade.
    painter.fillPath(shape, QColor(0, 0, 0, qRound(255 * kVeil)));
}

} // namespace velto
