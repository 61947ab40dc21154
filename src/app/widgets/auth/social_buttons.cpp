#include "social_buttons.h"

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
    QString name;
    QString label;
    QColor background;
    QColor foreground;
    std::optional<QColor> border;
};

[[nodiscard]] SocialLook lookOf(SocialProvider provider)
{
    switch (provider) {
    case SocialProvider::kakao:
        return {u"kakao"_s, u"카카오로 시작하기"_s, QColor::fromRgba(0xFFFEE500), QColor::fromRgba(0xE6000000), {}};
    case SocialProvider::google:
        return {u"google"_s, u"Google로 계속하기"_s, Qt::white, QColor::fromRgba(0xFF1F1F1F),
                QColor::fromRgba(0xFFDAD0C2)};
    }
    Q_UNREACHABLE();
}

constexpr TextLook kGoogleGlyph{&AppTextTheme::labelLarge, &AppColorScheme::onSurface, 22, QFont::ExtraBold};
constexpr TextLook kWideLabel{&AppTextTheme::labelLarge, &AppColorScheme::onSurface, 16, QFont::DemiBold};

// Kakao's chat bubble, or Google's "G" in its own blue; centred in `box`.
void paintGlyph(QPainter &painter, const QWidget &button, SocialProvider provider, const QRectF &box)
{
    if (provider == SocialProvider::kakao) {
        const QRectF icon(box.center() - QPointF(11, 11), QSizeF(22, 22));
        paintIcon(painter, Icon::chatBubbleFilled, icon, lookOf(provider).foreground);
        return;
    }
    const std::shared_ptr<const AppTheme> theme = themeOf(&button);
    painter.setFont(theme->font(kGoogleGlyph.styleIn(*theme)));
    painter.setPen(QColor::fromRgba(0xFF4285F4));
    painter.drawText(box, Qt::AlignCenter, u"G"_s);
}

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
    paintGlyph(painter, *this, m_provider, QRectF(18, 0, 24, height()));
    const std::shared_ptr<const AppTheme> theme = themeOf(this);
    painter.setFont(theme->font(kWideLabel.styleIn(*theme)));
    painter.setPen(look.foreground);
    painter.drawText(rect(), Qt::AlignCenter, look.label);
}

SocialRoundButton::SocialRoundButton(SocialProvider provider, QWidget *parent) : Pressable(parent), m_provider(provider)
{
    makeSocial(*this, lookOf(provider), u"social-round-"_s);
    setFixedSize(sizeHint());
}

void SocialRoundButton::paintEvent(QPaintEvent *)
{
    const SocialLook look = lookOf(m_provider);
    QPainter painter(this);
    QPainterPath shape;
    shape.addEllipse(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5));
    paintFace(painter, look, shape);
    paintStates(painter, shape, look.foreground);
    paintGlyph(painter, *this, m_provider, QRectF(rect()));
}

} // namespace velto
