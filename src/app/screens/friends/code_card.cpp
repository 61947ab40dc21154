/*
 * Paints the user's friend code on a gradient card and turns presses of its two buttons into
 * signals, leaving the copying and the sharing to whoever listens. The constructor builds the
 * children once and ends in showCode, which writes font and colours into the label. Because those
 * are then fixed in the label, changeEvent runs showCode again when the palette or font changes,
 * while paintEvent looks the card's colours up at each paint. The logo stands outside the layout,
 * so resizeEvent has to place it.
 */
#include "code_card.h"

#include "models/friend_code.h"
#include "theme/theme_scope.h"
#include "widgets/buttons/stadium_button.h"
#include "widgets/logo_mark.h"
#include "widgets/text_view.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QVBoxLayout>

using namespace Qt::Literals::StringLiterals;

namespace velto {

namespace {

constexpr double kRadius = 20;
constexpr int kPadding = 20;
constexpr int kLogo = 28;
constexpr double kGlow = 150;
constexpr double kGlowBeyond = 30;
constexpr double kGlowOpacity = 0.35;
constexpr double kCodeSize = 28;
constexpr double kCodeSpacing = 0.8;
constexpr int kButtonHeight = 44;

constexpr TextLook kLabelLook{&AppTextTheme::bodySmall, &VeltoColors::inkSoft};

} // namespace

CodeCard::CodeCard(const QString &code, QWidget *parent)
    : QWidget(parent), m_code(code), m_codeLabel(new QLabel), m_logo(new LogoMark(kLogo, this))
{
    setObjectName(u"my-code-card"_s);
    m_codeLabel->setObjectName(u"my-friend-code"_s);
    // Set outright, so that the spans showCode writes are read as markup and not guessed at from
    // the text.
    m_codeLabel->setTextFormat(Qt::RichText);
    m_codeLabel->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    m_codeLabel->setAccessibleName(code);

    auto *copy = new StadiumButton(
        u"복사"_s,
        {.fill = {&AppColorScheme::surface, 0.7}, .ink = ThemeColor(&VeltoColors::accent), .icon = Icon::copy});
    copy->setObjectName(u"copy-my-code"_s);
    auto *share = new StadiumButton(
        u"초대 링크 보내기"_s,
        {.fill = &VeltoColors::accent, .ink = ThemeColor(&AppColorScheme::onSecondary), .icon = Icon::share});
    share->setObjectName(u"share-my-code"_s);
    for (StadiumButton *button : {copy, share})
        button->setMinimumHeight(kButtonHeight);
    connect(copy, &QAbstractButton::clicked, this, &CodeCard::copyRequested);
    connect(share, &QAbstractButton::clicked, this, &CodeCard::shareRequested);

    auto *buttons = new QHBoxLayout;
    buttons->setSpacing(8);
    buttons->addWidget(copy);
    buttons->addWidget(share);
    buttons->addStretch(1);
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(kPadding, kPadding, kPadding, kPadding);
    column->setSpacing(4);
    column->addWidget(new TextView(u"내 친구 코드"_s, kLabelLook));
    column->addWidget(m_codeLabel);
    column->addSpacing(10);
    column->addLayout(buttons);
    showCode();
}

void CodeCard::showCode()
{
    const AppTheme &theme = *themeOf(this);
    QFont font = theme.font(theme.textTheme.headlineSmall);
    // The size follows the theme's text scale: at a scale of 1.25 the code is 28 * 1.25 = 35
    // pixels high.
    font.setPixelSize(qRound(kCodeSize * theme.textScale));
    font.setWeight(QFont::ExtraBold);
    font.setLetterSpacing(QFont::AbsoluteSpacing, kCodeSpacing);
    // The font goes to the label and not to the card, so showCode does not send the card a
    // FontChange that would call it again.
    m_codeLabel->setFont(font);
    // The code comes from the server: both parts are escaped, so it shows as the text it is.
    const FriendCodeParts parts = splitFriendCode(m_code);
    // One arg call with all four strings fills the places in a single pass, so a "%1" inside the
    // code is not taken for a place to fill.
    m_codeLabel->setText(u"<span style=\"color:%1\">%2</span><span style=\"color:%3\">%4</span>"_s.arg(
        theme.velto.accent.name(), parts.head.toHtmlEscaped(), theme.colorScheme.onSurface.name(),
        parts.tail.toHtmlEscaped()));
}

void CodeCard::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::PaletteChange || event->type() == QEvent::FontChange)
        showCode();
}

void CodeCard::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    const QSize logo = m_logo->size();
    // On a card 360 wide, a logo of 28 starts at 360 - 20 - 28 = 312, which leaves the same
    // padding on the right as above it.
    m_logo->setGeometry(width() - kPadding - logo.width(), kPadding, logo.width(), logo.height());
}

void CodeCard::paintEvent(QPaintEvent *)
{
    const VeltoColors colors = velto(this);
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath card;
    card.addRoundedRect(QRectF(rect()), kRadius, kRadius);
    // The glow reaches past the top and right edges, and this clip cuts it to the rounded corner.
    painter.setClipPath(card);
    QLinearGradient fill(rect().topLeft(), rect().bottomRight());
    fill.setColorAt(0, colors.codeCardTop);
    fill.setColorAt(1, colors.codeCardBottom);
    painter.fillPath(card, fill);
    // The glow's circle is 150 across and stands out 30 beyond the corner: on a card 360 wide its
    // centre is at 315, 45, and it spans 240 to 390 across and -30 to 120 down.
    const QPointF glowCentre(width() + kGlowBeyond - kGlow / 2, -kGlowBeyond + kGlow / 2);
    QRadialGradient glow(glowCentre, kGlow / 2);
    glow.setColorAt(0, withOpacity(colors.highlight, kGlowOpacity));
    // Ending on the same colour at zero opacity lets the glow fade out with no visible rim.
    glow.setColorAt(1, withOpacity(colors.highlight, 0));
    painter.setPen(Qt::NoPen);
    painter.setBrush(glow);
    painter.drawEllipse(glowCentre, kGlow / 2, kGlow / 2);
}

} // namespace velto
