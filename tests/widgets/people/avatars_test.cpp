/*
 * Checks how friends are drawn as a sign on a coloured disc, as a group of one or two discs, and
 * as a row of small dots. Apart from the plain string check of avatarSign, the tests show a widget
 * of a known size through the fixture and read single pixels with colorAt. The sample points are
 * worked out from that size, so a change of layout means working them out again.
 */
#include "widget_fixture.h"
#include "widgets/people/friend_avatar.h"
#include "widgets/people/friend_dots.h"
#include "widgets/people/group_avatar.h"

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

namespace velto {
namespace {

TEST(AvatarSign, IsTheFirstCodePointOfTheName)
{
    struct Case {
        QString name;
        QString sign;
    };
    // A name without characters gives "?", and a leading space is kept, not trimmed. The thumb
    // with a skin tone is two code points, and only the first becomes the sign, so the tone is
    // dropped.
    const Case cases[] = {
        {u"민지"_s, u"민"_s},       {u""_s, u"?"_s},         {u"a"_s, u"a"_s},
        {u"😀 웃는 친구"_s, u"😀"_s}, {u"👍🏽"_s, u"👍"_s}, {u" 공백"_s, u" "_s},
    };
    for (const Case &c : cases)
        EXPECT_EQ(avatarSign(c.name), c.sign) << c.name.toStdString();
    EXPECT_EQ(avatarSign(u"😀"_s).size(), 2) << "a surrogate pair, kept whole";
}

class AvatarTest : public test::WidgetTest
{
};

TEST_F(AvatarTest, AFriendIsADiscInTheirColourWithTheSignInReadableInk)
{
    auto *avatar = show(new FriendAvatar(u"민지"_s, QColor(0x4F, 0x7A, 0x9C), 40));
    EXPECT_EQ(avatar->size(), QSize(40, 40));
    EXPECT_EQ(avatar->sign(), u"민"_s);
    // The point lies on the disc above the sign. The next one, (1, 1), is about 27 from the centre
    // at (20, 20), outside the radius of 20.
    EXPECT_EQ(colorAt(avatar, {20, 3}), QColor(0x4F, 0x7A, 0x9C));
    EXPECT_NE(colorAt(avatar, {1, 1}), QColor(0x4F, 0x7A, 0x9C)) << "round, not square";
    // Counts pixel centres that are exactly white in the middle 24 × 24; the smoothed edges of the
    // glyph do not count.
    int inked = 0;
    for (int x = 8; x < 32; ++x) {
        for (int y = 8; y < 32; ++y)
            inked += colorAt(avatar, {x + 0.5, y + 0.5}) == QColor(Qt::white) ? 1 : 0;
    }
    EXPECT_GT(inked, 20) << "the sign in white on a dark colour";
}

TEST_F(AvatarTest, AGroupOfOneShowsOneLargerAvatar)
{
    auto *group = show(new GroupAvatar({u"민지"_s}, {QColor(Qt::darkRed)}, 50));
    // 0.82 of 50 is 41, centred: its edge at 4.5.
    EXPECT_EQ(colorAt(group, {25, 6}), QColor(Qt::darkRed));
    EXPECT_NE(colorAt(group, {25, 3}), QColor(Qt::darkRed));
    group->setMembers({u"민지"_s}, {});
    EXPECT_EQ(colorAt(group, {25, 6}), lightTheme().colorScheme.primary) << "no colour: the primary";
}

TEST_F(AvatarTest, AGroupShowsItsFirstTwoMembersTheSecondInFront)
{
    const QColor first(Qt::darkRed);
    const QColor second(Qt::darkBlue);
    auto *group = show(new GroupAvatar({u"가"_s, u"나"_s, u"다"_s}, {first, second, QColor(Qt::green)}, 50));
    const QColor neutral = lightTheme().colorScheme.surface;
    // The back disc 33 wide at the top left; the front one centred at 31.5 with a 2-pixel ring
    // that reaches the bottom right corner.
    const QPointF back(16.5, 3);
    // Both this point and the ring's at (31.5, 14) are about 15 from the back disc's centre (16.5,
    // 16.5), inside its radius of 16.5. The second colour and the ring showing there prove that
    // the second member is drawn on top.
    const QPointF front(31.5, 19.5);
    EXPECT_EQ(colorAt(group, back), first);
    EXPECT_EQ(colorAt(group, front), second);
    EXPECT_LE(test::colorDistance(colorAt(group, {31.5, 14}), lightTheme().scaffoldBackground), 8)
        << "the ring over the back disc";

    // The list of colours may be shorter than that of names. In a pair the gap is filled with the
    // neutral surface, not with the primary as in a group of one.
    group->setMembers({u"가"_s, u"나"_s}, {first});
    EXPECT_EQ(colorAt(group, front), neutral) << "the second has no colour";
    group->setMembers({}, {});
    EXPECT_EQ(colorAt(group, back), neutral);
    EXPECT_EQ(colorAt(group, front), neutral);
}

TEST_F(AvatarTest, FriendDotsShowThreeAndAPlusForMore)
{
    struct Case {
        int colours;
        int dots;
        bool plus;
    };
    const Case cases[] = {{0, 0, false}, {1, 1, false}, {3, 3, false}, {4, 3, true}, {9, 3, true}};
    for (const Case &c : cases) {
        QList<QColor> colours;
        for (int index = 0; index < c.colours; ++index)
            colours.append(QColor::fromHsv(index * 40, 200, 200));
        auto *dots = show(new FriendDots(colours));
        // Goes one past the three dots there can be, so a fourth is noticed.
        for (int index = 0; index < 4; ++index) {
            const auto *dot = dots->findChild<QWidget *>(u"friend-dot-"_s + QString::number(index));
            EXPECT_EQ(dot != nullptr, index < c.dots) << c.colours << " colours, dot " << index;
            if (dot != nullptr) {
                EXPECT_EQ(dot->size(), QSize(5, 5));
                // Dots 5 wide every 7 pixels leave gaps of 2.
                EXPECT_EQ(dot->x(), index * 7);
                // Compared as rgba because QColor's == also compares the colour model, and these
                // colours were made as HSV.
                EXPECT_EQ(colorAt(dot, {2.5, 2.5}).rgba(), colours[index].rgba());
            }
        }
        EXPECT_EQ(dots->findChild<QWidget *>(u"friend-dot-plus"_s) != nullptr, c.plus) << c.colours;
        if (c.colours == 0) {
            EXPECT_EQ(dots->size(), QSize(0, 0));
        }
        delete dots;
    }
}

} // namespace
} // namespace velto
