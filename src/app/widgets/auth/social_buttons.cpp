/*
 * Builds both kinds of sign-in button from one table, lookOf, which holds a provider's name, label
 * and colours. The constructors hand that look to makeSocial for the object name, the accessible
 * name and the click; paintEvent fetches it again and paints in layers: paintFace, paintStates,
 * paintGlyph, then the label on the wide button. A click ends in onSocialSignInTap, which only
 * shows a message.
 */
#include "social_buttons.h"

#include "apple_mark.h"
#include "theme/text_look.h"
#include "theme/theme_scope.h"
#include "widgets/feedback/message_bar.h"
#include "widgets/icons/icon.h"
#include "widgets/paint/outlined_box.h"

#include <QPainter>
#include <QPainterPath>

#include <optional>

using namespace Qt::Literals::StringLiterals;

namespace velto {

namespace {

// The providers' own brand colours, fixed whatever the theme.
struct SocialLook {
    // Goes into the object name after the caller's prefix, as in "social-kakao"; the user sees
    // `label` instead.
    QString name;
    QString label;
    QColor background;
    QColor foreground;
    // Empty for a face without an outline.
    std::optional<QColor> border;
};

[[nodiscard]] SocialLook lookOf(SocialProvider provider)
{
    switch (provider) {
    case SocialProvider::kakao:
        // The top byte is the alpha, which fromRgba keeps and fromRgb would drop: 0xE6000000 is
        // black at 230/255, about 90 % opaque.
        return {u"kakao"_s, u"카카오로 시작하기"_s, QColor::fromRgba(0xFFFEE500), QColor::fromRgba(0xE6000000), {}};
    case SocialProvider::apple:
        return {u"apple"_s, u"Apple로 계속하기"_s, QColor::fromRgba(0xFF1E1A16), Qt::white, {}};
    case SocialProvider::google:
        return {u"google"_s, u"Google로 계속하기"_s, Qt::white, QColor::fromRgba(0xFF1F1F1F),
                QColor::fromRgba(0xFFDAD0C2)};
    }
    Q_UNREACHABLE();
}

constexpr TextLook kGoogleGlyph{&AppTextTheme::labelLarge, &AppColorScheme::onSurface, 22, QFont::ExtraBold};
constexpr TextLook kWideLabel{&AppTextTheme::labelLarge, &AppColorScheme::onSurface, 16, QFont::DemiBold};

// A square of `side` centred in `box`.
[[nodiscard]] QRectF centred(const QRectF &box, double side)
{
    return {box.center() - QPointF(side, side) / 2, QSizeF(side, side)};
}

// Kakao's chat bubble, Apple's apple, or Google's "G" in its own blue; centred in `box`.
void paintGlyph(QPainter &painter, const QWidget &button, SocialProvider provider, const QRectF &box)
{
    const QColor ink = lookOf(provider).foreground;
    switch (provider) {
    case SocialProvider::kakao:
        paintIcon(painter, Icon::chatBubbleFilled, centred(box, 22), ink);
        return;
    case SocialProvider::apple:
        painter.fillPath(appleMarkPath(centred(box, 24)), ink);
        return;
    case SocialProvider::google: {
        const std::shared_ptr<const AppTheme> theme = themeOf(&button);
        painter.setFont(theme->font(kGoogleGlyph.styleIn(*theme)));
        painter.setPen(QColor::fromRgba(0xFF4285F4));
        painter.drawText(box, Qt::AlignCenter, u"G"_s);
        return;
    }
    }
}

// Turns on antialiasing for what is painted after it too, so it comes first in both paintEvents.
// An outline also leaves its pen set, so later text must set its own.
void paintFace(QPainter &painter, const SocialLook &look, const QPainterPath &shape)
{
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillPath(shape, look.background);
    if (look.border) {
        painter.setPen(QPen(*look.border, 1));
        painter.drawPath(shape);
    }
}

void makeSocial(Pressable &button, const SocialLook &look, const QString &keyPrefix)
{
    button.setObjectName(keyPrefix + look.name);
    button.setAccessibleName(look.label);
    // With the button as context, the connection ends when it is destroyed, so the captured
    // reference can't outlive it.
    QObject::connect(&button, &Pressable::clicked, &button, [&button] { onSocialSignInTap(&button); });
}

} // namespace

void onSocialSignInTap(const QWidget *context)
{
    if (MessageBar *bar = MessageBar::of(context))
        bar->show(u"곧 연결될 예정이에요"_s);
}

SocialWideButton::SocialWideButton(SocialProvider provider, QWidget *parent) : Pressable(parent), m_provider(provider)
{
    const SocialLook look = lookOf(provider);
    setText(look.label);
    makeSocial(*this, look, u"social-"_s);
    setFixedHeight(54);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

QSize SocialWideButton::sizeHint() const
{
    return {240, 54};
}

void SocialWideButton::paintEvent(QPaintEvent *)
{
    const SocialLook look = lookOf(m_provider);
    QPainter painter(this);
    const QPainterPath shape = outlinedBoxPath(rect(), 16);
    paintFace(painter, look, shape);
    paintStates(painter, shape, look.foreground);
    // A strip 24 wide near the left edge, over the full height; paintGlyph centres the glyph in
    // it.
    paintGlyph(painter, *this, m_provider, QRectF(18, 0, 24, height()));
    const std::shared_ptr<const AppTheme> theme = themeOf(this);
    painter.setFont(theme->font(kWideLabel.styleIn(*theme)));
    painter.setPen(look.foreground);
    // Centred in the whole button, not in the space right of the glyph, so the labels of stacked
    // buttons share one centre line.
    painter.drawText(rect(), Qt::AlignCenter, look.label);
}

SocialRoundButton::SocialRoundButton(SocialProvider provider, QWidget *parent) : Pressable(parent), m_provider(provider)
{
    makeSocial(*this, lookOf(provider), u"social-round-"_s);
    // A virtual call in a constructor resolves to this class's own version, here 52 by 52.
    setFixedSize(sizeHint());
}

void SocialRoundButton::paintEvent(QPaintEvent *)
{
    const SocialLook look = lookOf(m_provider);
    QPainter painter(this);
    QPainterPath shape;
    // Inset by half the one-pixel outline, so it isn't cut off at the edge.
    shape.addEllipse(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5));
    paintFace(painter, look, shape);
    paintStates(painter, shape, look.foreground);
    paintGlyph(painter, *this, m_provider, QRectF(rect()));
}

} // namespace velto
