#include "capture_screen_fixture.h"
#include "widgets/scroll/scroll_pane.h"

#include <QApplication>
#include <QFile>
#include <QPointer>
#include <QScrollBar>

#include <functional>

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

// Within a phase the tab's views stay and follow the value in place: pictures coming and going
// and an error neither make the view anew nor move its list or the keyboard.
namespace velto {
namespace {

class CapturePhaseViews : public test::CaptureScreenTest, public ::testing::WithParamInterface<QSize>
{
protected:
    // Named as a picture, but no picture can be read from it.
    [[nodiscard]] QString brokenPicture()
    {
        const QString path = files.filePath(u"broken.png"_s);
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly) && file.write("회의는 5일") > 0);
        return path;
    }
};

TEST_P(CapturePhaseViews, AChangeWithinThePhaseKeepsTheViewTheListsPlaceAndTheFocus)
{
    consent();
    open(GetParam());
    hold(2);
    // Guarded: a list made anew would leave the test looking at a deleted one.
    const QPointer<ScrollPane> list = find<ScrollPane>(u"capture-home"_s);
    ASSERT_NE(list, nullptr);
    const QWidget *view = list->parentWidget();
    QScrollBar *bar = list->verticalScrollBar();
    ASSERT_GT(bar->maximum(), 0) << "the list is long enough to scroll";
    bar->setValue(bar->maximum());
    settle();
    const int place = bar->value();

    const struct {
        const char *name;
        std::function<void()> change;
    } changes[] = {
        {"one more picture", [&] { hold(1); }},
        {"a picture taken away", [&] { capture().removeImage(0); }},
        {"a picture that cannot be read", [&] { run(capture().drop({brokenPicture()})); }},
    };
    for (const auto &c : changes) {
        const CaptureVm before = vm();
        c.change();
        ASSERT_TRUE(idle());
        settle();
        ASSERT_NE(vm(), before) << c.name;
        ASSERT_EQ(vm().phase, CapturePhase::home) << c.name;
        ASSERT_TRUE(list) << c.name << ": the list stays";
        EXPECT_EQ(find<ScrollPane>(u"capture-home"_s), list.data()) << c.name;
        EXPECT_EQ(list->parentWidget(), view) << c.name << ": in the same view";
        EXPECT_EQ(bar->value(), place) << c.name;
    }
    EXPECT_TRUE(has(u"capture-error"_s)) << "the error joined the list in place";

    // The keyboard stays too: on the tile that adds more while a picture is taken away.
    find(u"capture-add-more"_s)->setFocus(Qt::TabFocusReason);
    settle();
    const int focusedPlace = bar->value();
    capture().removeImage(0);
    settle();
    const QWidget *focused = QApplication::focusWidget();
    EXPECT_EQ(focused == nullptr ? QString() : focused->objectName(), u"capture-add-more"_s);
    EXPECT_EQ(bar->value(), focusedPlace);
}

// The narrow window, short enough for the list to scroll, and the wide one.
INSTANTIATE_TEST_SUITE_P(Layouts, CapturePhaseViews, ::testing::Values(QSize(400, 460), QSize(1280, 420)));

} // namespace
} // namespace velto
