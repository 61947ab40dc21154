#include "providers/account/account_providers.h"
#include "screens/auth/auth_screen.h"
#include "screens/auth/email_sign_in_screen.h"
#include "support/gui/screen_fixture.h"
#include "support/temp_app_data.h"
#include "widgets/auth/social_buttons.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>

using namespace Qt::Literals::StringLiterals;

namespace velto {
namespace {

using PageMaker = std::function<QWidget *(state::Container &)>;

// A window with the message bar over a signed-out page, drawn in the light look, the graph's
// Apple switch as the test sets it.
class SocialSignIn : public test::ScreenTest
{
protected:
    void open(bool appleOn, const PageMaker &page)
    {
        makeContainer({state::overrideValue(appleSignInEnabledProvider, appleOn)});
        show(page(*m_container), kNarrowWindow, lightTheme(AppFont::pretendard));
    }

    // The keys of the shown buttons of that kind, in reading order.
    template <typename Button>
    [[nodiscard]] QStringList shownKeys() const
    {
        QList<Button *> buttons;
        for (Button *button : m_window->findChildren<Button *>()) {
            if (button->isVisibleTo(m_window.get()))
                buttons.append(button);
        }
        const auto at = [this](const QWidget *button) { return button->mapTo(m_window.get(), QPoint()); };
        std::sort(buttons.begin(), buttons.end(), [&at](const QWidget *a, const QWidget *b) {
            return std::pair(at(a).y(), at(a).x()) < std::pair(at(b).y(), at(b).x());
        });
        QStringList keys;
        for (const QWidget *button : buttons)
            keys.append(button->objectName());
        return keys;
    }

    // The colour the window shows at a point of the widget.
    [[nodiscard]] QColor colorAt(const QWidget *widget, QPoint point) const
    {
        return m_window->grab().toImage().pixelColor(widget->mapTo(m_window.get(), point));
    }

    test::TempAppData m_data;
};

const PageMaker kWelcome = [](state::Container &container) { return new AuthScreen(container); };
const PageMaker kSignIn = [](state::Container &container) { return new EmailSignInScreen(container, QString()); };

TEST_F(SocialSignIn, ThePagesOfferAppleBetweenKakaoAndGoogleOnlyWithItsSwitch)
{
    struct Case {
        bool appleOn;
        QStringList wide;
        QStringList round;
    };
    const Case cases[] = {
        {false, {u"social-kakao"_s, u"social-google"_s}, {u"social-round-kakao"_s, u"social-round-google"_s}},
        {true,
         {u"social-kakao"_s, u"social-apple"_s, u"social-google"_s},
         {u"social-round-kakao"_s, u"social-round-apple"_s, u"social-round-google"_s}},
    };
    for (const Case &each : cases) {
        open(each.appleOn, kWelcome);
        EXPECT_EQ(shownKeys<SocialWideButton>(), each.wide) << each.appleOn;
        open(each.appleOn, kSignIn);
        EXPECT_EQ(shownKeys<SocialRoundButton>(), each.round) << each.appleOn;
    }
}

// Apple's buttons keep Apple's colours whatever the theme: white on near-black, the label and the
// mark in white.
TEST_F(SocialSignIn, AppleHasItsOwnLook)
{
    open(true, kWelcome);
    auto *wide = test::findByKey<SocialWideButton>(m_window.get(), u"social-apple"_s);
    ASSERT_NE(wide, nullptr);
    EXPECT_EQ(wide->text(), u"Apple로 계속하기"_s);
    EXPECT_EQ(wide->accessibleName(), u"Apple로 계속하기"_s);
    EXPECT_EQ(wide->height(), 54);
    const QColor face = QColor::fromRgba(0xFF1E1A16);
    EXPECT_EQ(colorAt(wide, {wide->width() - 8, wide->height() / 2}), face);
    // The middle of the apple's body, 18 px in from the left, under the leaf.
    EXPECT_EQ(colorAt(wide, {28, wide->height() / 2 + 3}), QColor(Qt::white));
    EXPECT_EQ(colorAt(wide, {18 + 24 + 4, wide->height() / 2}), face) << "the mark stays in its 24-pixel box";

    open(true, kSignIn);
    auto *round = test::findByKey<SocialRoundButton>(m_window.get(), u"social-round-apple"_s);
    ASSERT_NE(round, nullptr);
    EXPECT_EQ(round->size(), QSize(52, 52));
    EXPECT_EQ(round->accessibleName(), u"Apple로 계속하기"_s);
    EXPECT_EQ(colorAt(round, {10, 26}), face);
    EXPECT_EQ(colorAt(round, {24, 29}), QColor(Qt::white));
}

// No social sign-in is connected yet: Apple says so like the others, in place of the message on
// screen.
TEST_F(SocialSignIn, AppleSaysItIsComingLikeTheOthers)
{
    for (const auto &[page, key] :
         {std::pair(kWelcome, u"social-apple"_s), std::pair(kSignIn, u"social-round-apple"_s)}) {
        open(true, page);
        m_messages->show(u"다른 소식"_s);
        test::Pointer().tap(test::findByKey(m_window.get(), key));
        test::settleEvents();
        EXPECT_EQ(m_messages->currentText(), u"곧 연결될 예정이에요"_s) << key.toStdString();
    }
}

} // namespace
} // namespace velto
