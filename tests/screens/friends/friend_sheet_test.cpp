/*
 * Opens the friend sheet over a page and checks its colour swatches, its hex code field and the
 * answer it ends with. open() returns that answer as an Awaited, which a test can ask whether the
 * sheet has ended and with what value. A chosen colour is checked twice: on the visible swatches,
 * and in friendColorsProvider, where it is kept under the friend's id.
 */
#include "providers/friends/friend_color_providers.h"
#include "screens/friends/color_swatch.h"
#include "screens/friends/friend_sheet.h"
#include "support/friend_records.h"
#include "support/gui/screen_fixture.h"
#include "widgets/buttons/stadium_button.h"
#include "widgets/frame/page.h"
#include "widgets/people/friend_avatar.h"
#include "widgets/text_view.h"

#include <QLineEdit>
#include <QTest>

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

namespace velto {
namespace {

class FriendSheetTest : public test::ScreenTest
{
protected:
    void SetUp() override
    {
        // Puts null in place of the colour preferences; the tests read a choice back from
        // friendColorsProvider.
        makeContainer({state::overrideValue(friendColorPrefsProvider, nullptr)});
        showPage();
    }

    [[nodiscard]] test::Awaited<FriendSheetAction> open(const Friendship &relation)
    {
        test::Awaited<FriendSheetAction> chosen(showFriendSheet(m_page, container(), relation));
        // Lets the sheet appear before the caller looks for its widgets.
        settle();
        return chosen;
    }

    // Hidden swatches are left out, and the order is kept because the tests compare it with the
    // order of the palette.
    [[nodiscard]] QList<QRgb> swatches() const
    {
        QList<QRgb> shown;
        for (const ColorSwatch *swatch : m_window->findChildren<ColorSwatch *>()) {
            if (swatch->isVisibleTo(m_window.get()))
                shown.append(swatch->color().rgba());
        }
        return shown;
    }
    // Empty when no visible swatch is marked as the current one.
    [[nodiscard]] std::optional<QRgb> current() const
    {
        for (const ColorSwatch *swatch : m_window->findChildren<ColorSwatch *>()) {
            if (swatch->isVisibleTo(m_window.get()) && swatch->isCurrent())
                return swatch->color().rgba();
        }
        return std::nullopt;
    }
    [[nodiscard]] QLineEdit *hex() const { return find<QLineEdit>(u"friend-hex-input"_s); }
    void typeHex(const QString &typed)
    {
        // Starts from an empty field, so that what is kept comes from this input alone. The keys
        // then arrive one by one, and each passes the field's filter.
        hex()->clear();
        hex()->setFocus();
        QTest::keyClicks(hex(), typed);
        settle();
    }
};

TEST_F(FriendSheetTest, AnOffPaletteColourStandsFirstUntilAPaletteColourIsChosen)
{
    Friendship ben = test::relation(u"ben"_s);
    ben.color = QColor::fromRgba(0xFF123456);
    const test::Awaited<FriendSheetAction> chosen = open(ben);
    QList<QRgb> expected{0xFF123456};
    expected.append(QList<QRgb>(kFriendColors.begin(), kFriendColors.end()));
    EXPECT_EQ(swatches(), expected);
    EXPECT_EQ(current(), 0xFF123456U);
    // The key holds the colour as a decimal ARGB number: 4283398812 is 0xFF4F7A9C.
    EXPECT_TRUE(has(u"friend-color-4283398812"_s));

    tap(u"friend-color-4283398812"_s);
    // Once a palette colour is chosen, the extra swatch in front is gone and the plain palette is
    // left.
    EXPECT_EQ(swatches(), QList<QRgb>(kFriendColors.begin(), kFriendColors.end()));
    EXPECT_EQ(current(), 0xFF4F7A9CU);
    EXPECT_EQ(container().read(friendColorsProvider).value(u"ben"_s), 0xFF4F7A9CU);
    EXPECT_FALSE(chosen.hasEnded()) << "the sheet stays open";
}

TEST_F(FriendSheetTest, WithoutAChoiceTheDefaultColourIsOneOfTheSixAndANamelessFriendShowsAQuestionMark)
{
    Friendship nameless = test::relation(u"ben"_s);
    nameless.nickname.clear();
    const test::Awaited<FriendSheetAction> chosen = open(nameless);
    EXPECT_EQ(swatches().size(), 6);
    // The default is worked out from "ben", so clearing the nickname does not change it.
    EXPECT_EQ(current(), friendColorFor(u"ben"_s).rgba());
    const auto *avatar = m_window->findChild<FriendAvatar *>();
    ASSERT_NE(avatar, nullptr);
    EXPECT_EQ(avatar->sign(), u"?"_s);
}

TEST_F(FriendSheetTest, TheHexCodeTakesOnlyHexCharactersAndAppliesWhatParses)
{
    const test::Awaited<FriendSheetAction> chosen = open(test::relation(u"ben"_s));
    struct Case {
        QString typed;
        QString kept;
        bool parses;
        bool error;
    };
    // An empty field can't be applied but shows no error either. A # is let in at any place, so
    // 1#2345 is kept whole and then fails to parse. From #12gg34zz56 the g and z characters drop
    // out, and the length ends at seven characters with the #, so #1234567 loses its 7.
    const Case cases[] = {
        {QString(), QString(), false, false},
        {u"#abc"_s, u"#abc"_s, true, false},
        {u"#12"_s, u"#12"_s, false, true},
        {u"1#2345"_s, u"1#2345"_s, false, true},
        {u"#12gg34zz56"_s, u"#123456"_s, true, false},
        {u"#1234567"_s, u"#123456"_s, true, false},
    };
    for (const Case &c : cases) {
        typeHex(c.typed);
        EXPECT_EQ(hex()->text(), c.kept) << c.typed.toStdString();
        EXPECT_EQ(find(u"friend-hex-apply"_s)->isEnabled(), c.parses) << c.typed.toStdString();
        EXPECT_EQ(has(u"friend-hex-error"_s), c.error) << c.typed.toStdString();
    }

    typeHex(u"#abc"_s);
    tap(u"friend-hex-apply"_s);
    // The short form doubles each digit and is fully opaque: #abc becomes 0xFFAABBCC.
    EXPECT_EQ(container().read(friendColorsProvider).value(u"ben"_s), 0xFFAABBCCU);
    EXPECT_EQ(hex()->text(), QString());
    EXPECT_FALSE(hex()->hasFocus());
    EXPECT_EQ(hex()->placeholderText(), u"#AABBCC"_s);
    EXPECT_EQ(current(), 0xFFAABBCCU) << "shown first, as it is none of the six";
}

TEST_F(FriendSheetTest, EachActionClosesTheSheetWithItsValueAndDismissingGivesNone)
{
    const std::pair<QString, FriendSheetAction> actions[] = {
        {u"friend-sheet-message"_s, FriendSheetAction::message},
        {u"friend-sheet-remove"_s, FriendSheetAction::remove},
        {u"friend-sheet-block"_s, FriendSheetAction::block},
    };
    // Every action closes the sheet, so each one needs a sheet of its own.
    for (const auto &[key, action] : actions) {
        const test::Awaited<FriendSheetAction> chosen = open(test::relation(u"ben"_s));
        tap(key);
        ASSERT_TRUE(chosen.hasEnded());
        EXPECT_EQ(chosen.value(), action);
    }
    const test::Awaited<FriendSheetAction> dismissed = open(test::relation(u"ben"_s));
    QTest::keyClick(m_window->focusWidget(), Qt::Key_Escape);
    settle();
    // Checked before the value: only a sheet that has ended without a value counts as dismissed,
    // not one that is still open.
    ASSERT_TRUE(dismissed.hasEnded());
    EXPECT_EQ(dismissed.value(), std::nullopt);
}

} // namespace
} // namespace velto
