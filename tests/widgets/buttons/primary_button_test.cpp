#include "support/gui/pointer.h"
#include "widget_fixture.h"
#include "widgets/buttons/primary_button.h"

#include <QLabel>
#include <QSignalSpy>

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

namespace velto {
namespace {

class PrimaryButtonTest : public test::WidgetTest
{
protected:
    test::Pointer m_pointer;
};

// Busy and unavailable each keep presses away, and the button takes them again only once both
// have passed; busy is told to assistive technology.
TEST_F(PrimaryButtonTest, PressesReachItOnlyWhileAvailableAndNotBusy)
{
    const struct {
        bool busy;
        bool available;
        bool pressable;
    } cases[] = {{false, true, true}, {true, true, false}, {false, false, false}, {true, false, false}};
    for (const auto &c : cases) {
        PrimaryButton button(u"로그인"_s);
        button.show();
        QSignalSpy pressed(&button, &QAbstractButton::clicked);
        button.setBusy(c.busy);
        button.setAvailable(c.available);
        m_pointer.tap(&button);
        EXPECT_EQ(pressed.size(), c.pressable ? 1 : 0) << c.busy << c.available;
        EXPECT_EQ(button.isEnabled(), c.pressable) << c.busy << c.available;
        EXPECT_EQ(button.accessibleDescription().isEmpty(), !c.busy) << c.busy << c.available;
        button.setBusy(false);
        button.setAvailable(true);
        m_pointer.tap(&button);
        EXPECT_EQ(pressed.size(), c.pressable ? 2 : 1) << "pressable again once both passed";
    }
}

// The label, the icon or ring before it and the view after it stand centred together, and a long
// label widens the button past its least width.
TEST_F(PrimaryButtonTest, ItsContentStandsCentredAndWidensItPastTwoHundred)
{
    PrimaryButton plain(u"찾기"_s);
    EXPECT_EQ(plain.sizeHint(), QSize(200, 54));
    PrimaryButton withIcon(u"찾기"_s, Icon::autoAwesome);
    PrimaryButton longer(u"선택한 12개 일정을 내 캘린더에 담기"_s, Icon::autoAwesome);
    EXPECT_GT(longer.sizeHint().width(), 200);
    const int before = longer.sizeHint().width();
    auto *chip = new QLabel(u"Enter"_s);
    const int chipWidth = chip->sizeHint().width();
    longer.setTrailing(chip);
    EXPECT_EQ(longer.sizeHint().width(), before + 8 + chipWidth);
    longer.show();
    longer.resize(longer.sizeHint() + QSize(100, 0));
    EXPECT_EQ(chip->parentWidget(), &longer);
    EXPECT_EQ(chip->geometry().right() + 1, longer.width() - 28 - 50) << "the chip ends the centred content";
    EXPECT_EQ(chip->geometry().center().y(), longer.rect().center().y());
    withIcon.setBusy(true);
    EXPECT_EQ(withIcon.sizeHint(), QSize(200, 54)) << "the ring takes the icon's place";
}

} // namespace
} // namespace velto
