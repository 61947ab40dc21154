/*
 * Stacks the signed-out start page in one scrolling column, with the glowing logo, name and
 * tagline above and the ways to sign in below. The constructor builds it all and asks
 * offeredSocialProviders() once for the buttons; after that only the notice changes, through
 * setNotice(). GlowingLogo paints its glow behind the logo, and paintBackground() tints the upper
 * part of the page.
 */
#include "welcome_screen.h"

#include "agreement_note.h"
#include "auth_form_page.h"
#include "auth_routes.h"
#include "social_offer.h"
#include "theme/theme_scope.h"
#include "widgets/auth/rising_logo.h"
#include "widgets/auth/social_buttons.h"
#include "widgets/buttons/link_button.h"
#include "widgets/paint/color_math.h"
#include "widgets/scroll/scroll_pane.h"
#include "widgets/text_view.h"

#include <QHBoxLayout>
#include <QLinearGradient>
#include <QPainter>
#include <QRadialGradient>
#include <QVBoxLayout>

using namespace Qt::Literals::StringLiterals;

namespace velto {

namespace {

constexpr int kLogoSize = 170;
constexpr int kGlowPadding = 36;

constexpr TextLook kName{&AppTextTheme::displaySmall, &AppColorScheme::onSurface, 46, QFont::Bold};
constexpr TextLook kTagline{&AppTextTheme::bodyLarge, &VeltoColors::inkSoft, 16, QFont::Normal};
constexpr TextLook kEmail{&AppTextTheme::labelLarge, &VeltoColors::inkSoft, 15, QFont::DemiBold};
constexpr TextLook kNotice{&AppTextTheme::bodySmall, &VeltoColors::accent};

// The rising logo on a warm glow that fades out to its edge.
class GlowingLogo : public QWidget
{
public:
    explicit GlowingLogo(QWidget *parent = nullptr) : QWidget(parent)
    {
        auto *box = new QVBoxLayout(this);
        // The margin is the room the glow has to spread around the logo.
        box->setContentsMargins(kGlowPadding, kGlowPadding, kGlowPadding, kGlowPadding);
        box->addWidget(new RisingLogo(kLogoSize), 0, Qt::AlignHCenter);
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        const QColor glow = velto(this).highlight;
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        const QRectF area(rect());
        // A circle's gradient, stretched over the whole box.
        painter.translate(area.center());
        // From here one unit is half the box in each direction, so the unit circle touches all
        // four sides. In a box of 240 by 200 the origin is at (120, 100), and a unit is 120 pixels
        // across and 100 down.
        painter.scale(area.width() / 2, area.height() / 2);
        QRadialGradient gradient(QPointF(), 1);
        gradient.setColorAt(0, withOpacity(glow, 0.28));
        gradient.setColorAt(1, withOpacity(glow, 0));
        // An outline would be scaled along with the circle: a pen one unit wide would be drawn as
        // thick as half the box.
        painter.setPen(Qt::NoPen);
        painter.setBrush(gradient);
        painter.drawEllipse(QPointF(), 1, 1);
    }
};

} // namespace

WelcomeScreen::WelcomeScreen(state::Container &container, QWidget *parent)
    : Page(parent), m_container(container), m_notice(new TextView(QString(), kNotice))
{
    auto *page = new QVBoxLayout(body());
    page->setContentsMargins(0, 0, 0, 0);
    auto *scroll = new ScrollPane(ScrollPane::Height::room,
                                  {.maxWidth = AuthFormPage::formWidth, .margins = QMargins(24, 0, 24, 16)});
    page->addWidget(scroll);
    QVBoxLayout *column = scroll->column();

    // The two stretches share the spare height 3 to 4: of 70 spare pixels, 30 go above the logo
    // and 40 below the tagline. A notice, once shown, takes its room out of that spare height.
    column->addStretch(3);
    column->addWidget(new GlowingLogo, 0, Qt::AlignHCenter);
    column->addSpacing(22);
    column->addWidget(new TextView(u"벨토"_s, kName), 0, Qt::AlignHCenter);
    column->addSpacing(10);
    auto *tagline = new TextView(u"친구의 하루와 나의 하루가\n겹쳐지는 곳"_s, kTagline);
    tagline->setAlignment(Qt::AlignCenter);
    column->addWidget(tagline, 0, Qt::AlignHCenter);
    column->addStretch(4);

    m_notice->setObjectName(u"auth-notice"_s);
    m_notice->setWrapped(true);
    m_notice->setAlignment(Qt::AlignCenter);
    m_notice->hide();
    column->addWidget(m_notice);
    for (const SocialProvider provider : offeredSocialProviders(container)) {
        column->addSpacing(10);
        column->addWidget(new SocialWideButton(provider));
    }
    column->addSpacing(4);
    auto *email = new LinkButton(u"이메일로 계속하기"_s, kEmail, false);
    email->setObjectName(u"welcome-email"_s);
    email->setLeadingIcon(Icon::mail, 20);
    email->setPadding(QMargins(12, 0, 12, 0));
    email->setMinimumSize(44, 48);
    column->addWidget(email, 0, Qt::AlignHCenter);
    connect(email, &LinkButton::clicked, this, [this] { openEmailSignIn(this, &m_container); });
    column->addSpacing(4);
    column->addWidget(new AgreementNote);
    column->addSpacing(16);
}

void WelcomeScreen::setNotice(const QString &notice)
{
    m_notice->setText(notice);
    m_notice->setVisible(!notice.isEmpty());
}

void WelcomeScreen::paintBackground(QPainter &painter)
{
    const std::shared_ptr<const AppTheme> theme = themeOf(this);
    const QColor scaffold = theme->scaffoldBackground;
    QLinearGradient gradient(0, 0, 0, height());
    gradient.setColorAt(0, alphaBlend(withOpacity(theme->velto.highlight, 0.2), scaffold));
    // The tint is strongest at the top edge and gone by 62 percent of the height: on a page 1000
    // pixels high, everything from 620 down is the plain scaffold colour.
    gradient.setColorAt(0.62, scaffold);
    gradient.setColorAt(1, scaffold);
    painter.fillRect(rect(), gradient);
}

} // namespace velto
