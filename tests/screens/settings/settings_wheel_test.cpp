#include "providers/look/calendar_background_providers.h"
#include "services/prefs/preference_store.h"
#include "settings_fixture.h"
#include "support/wait_for_task.h"
#include "widgets/scroll/scroll_pane.h"
#include "widgets/slider/value_slider.h"

#include <QScrollBar>

#include <gtest/gtest.h>

#include <algorithm>

using namespace Qt::Literals::StringLiterals;

// The wheel over a settings page scrolls the page and changes no setting on the way.
namespace velto {
namespace {

class SettingsWheel : public test::PictureSettingsTest
{
protected:
    void SetUp() override { writePicture(u"camera.jpg"_s, {640, 480}); }
};

TEST_F(SettingsWheel, ThePageScrollsPastTheDimSliderUnderAStillPointer)
{
    useLocalStore(false);
    makeSettingsContainer(std::nullopt,
                          {state::overrideValue(photoPickerProvider, std::shared_ptr<PhotoPicker>(m_picker))});
    // Low enough for the page to scroll the sliders up past the middle of its view.
    show(new SettingsScreen(container()), QSize(400, 600));
    tap(u"settings-calendarBg"_s);
    ASSERT_TRUE(settleUntil([&] { return container().read(photoDirProvider).hasValue(); }));
    m_picker->next = {m_picture};
    tap(u"cal-bg-pick"_s);
    ASSERT_TRUE(settleUntil([&] { return has(u"cal-bg-dim-slider"_s); }));
    settle();

    auto *dim = find<ValueSlider>(u"cal-bg-dim-slider"_s);
    auto *page = find(u"settings-page-calendarBg"_s)->findChild<ScrollPane *>();
    ASSERT_NE(page, nullptr);
    QScrollBar *bar = page->verticalScrollBar();
    const int x = page->viewport()->width() / 2;
    // A notch over the page's top tells how far one notch scrolls.
    const int first = bar->value();
    m_pointer.turnWheel(page->viewport(), -1, QPoint(x, 8));
    settle();
    const int notch = bar->value() - first;
    ASSERT_GT(notch, 0);
    // The pointer stays where the slider comes some notches on, while the page still scrolls.
    const int sliderMiddle = dim->mapTo(page->viewport(), dim->rect().center()).y();
    const int notches = std::max(1, (sliderMiddle - (page->viewport()->height() - 40) + notch - 1) / notch);
    const QPoint still(x, sliderMiddle - notches * notch);
    ASSERT_GE(still.y(), 0);
    ASSERT_LE(bar->value() + notches * notch, bar->maximum()) << "the page scrolls that far";
    bool passedUnder = false;
    for (int turn = 0; turn < 40 && bar->value() < bar->maximum(); ++turn) {
        passedUnder = passedUnder || page->viewport()->childAt(still) == dim;
        m_pointer.turnWheel(page->viewport(), -1, still);
        settle();
    }
    ASSERT_TRUE(passedUnder) << "the slider came under the pointer on the way";
    EXPECT_EQ(bar->value(), bar->maximum());
    EXPECT_DOUBLE_EQ(container().read(calendarBackgroundProvider).dim, 0.35);
    EXPECT_EQ(dim->value(), 35);
    EXPECT_DOUBLE_EQ(test::waitForTask(PreferenceStore().getDouble(u"cal_bg_dim"_s)).valueOr(0.35), 0.35);
}

} // namespace
} // namespace velto
