/*
 * Covers the wide layout from its sizing rules up to whole sessions with pointer, keyboard and
 * dragged files. The geometry tests call plain functions; the others open the tab through
 * CaptureWide and compare widgets with the view model. Card numbers, marker numbers and the
 * highlight all refer to one list of items: the highlight counts from 0, the numbers from 1. Key
 * tests set the highlight or the focus first, because the outcome of a press depends on both.
 * Readings, pastes and drops finish later, so tests wait for the view model before they look.
 */
#include "capture_screen_fixture.h"
#include "screens/capture/capture_boxed_image.h"
#include "screens/capture/capture_marker_box.h"
#include "screens/capture/capture_result_card.h"
#include "screens/capture/capture_wide_view.h"
#include "support/gui/keyboard_walk.h"
#include "support/local_backend.h"
#include "support/test_pictures.h"
#include "widgets/dialogs/alert_dialog.h"
#include "widgets/scroll/scroll_pane.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QJsonArray>
#include <QLayout>
#include <QMimeData>
#include <QScrollBar>
#include <QUrl>

#include <algorithm>

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

// The capture tab's wide layout: when it shows, the pictures with the found events boxed on them,
// its keys, the question before starting over, and files dragged onto it.
namespace velto {
namespace {

class CaptureWide : public test::CaptureScreenTest
{
protected:
    void openWide()
    {
        // Agreeing comes before opening, so the first status the tab fetches already allows
        // pictures and no consent view stands in the way.
        consent();
        open(kWideWindow);
        ASSERT_TRUE(has(u"capture-wide"_s));
    }
    [[nodiscard]] QString cardKey(int index) const { return u"candidate-"_s + vm().items[index].candidate.id; }
    [[nodiscard]] bool focusInsideWide() const
    {
        const QWidget *wide = find(u"capture-wide"_s);
        const QWidget *focused = QApplication::focusWidget();
        // The layout itself may hold the focus, and isAncestorOf() does not count a widget as its
        // own ancestor, hence the separate comparison.
        return wide != nullptr && focused != nullptr && (focused == wide || wide->isAncestorOf(focused));
    }
    [[nodiscard]] bool dialogOpen() const { return has(u"capture-reset-dialog"_s); }
    void press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        test::pressKey(key, modifiers);
        settle();
    }
    void answer(const QString &label)
    {
        auto *dialog = find<AlertDialog>(u"capture-reset-dialog"_s);
        ASSERT_NE(dialog, nullptr);
        for (QWidget *button : dialog->buttons()) {
            // Answers are found by their visible text, so a changed label fails here with the text
            // that was looked for.
            if (static_cast<QAbstractButton *>(button)->text() == label) {
                m_pointer.tap(button);
                settle();
                // Leaves the loop at once, since the answer may have closed the dialog that owns
                // the remaining buttons.
                return;
            }
        }
        ADD_FAILURE() << "no answer " << label.toStdString();
    }
};

[[nodiscard]] QJsonObject found(const QString &title, const QString &date = u"2025-5-5"_s)
{
    return {{u"title"_s, title}, {u"date"_s, date}};
}

// The box is given in fractions of the picture, measured from its top left corner: x 0.1 with w
// 0.5 covers the width from 10 % to 60 %.
[[nodiscard]] QJsonObject boxed(const QString &title, double x, double y, double w, double h)
{
    QJsonObject event = found(title);
    event.insert(u"box"_s, QJsonObject{{u"x"_s, x}, {u"y"_s, y}, {u"w"_s, w}, {u"h"_s, h}});
    return event;
}

TEST(CaptureWideGeometry, TheLeftPanelTakesFortyPercentOfWhatTheInsetsLeaveWithinBounds)
{
    const struct {
        int available;
        double width;
    } cases[] = {{1200, 400}, {900, 326.4}, {760, 300}, {700, 300}, {1600, 400}};
    for (const auto &c : cases)
        EXPECT_DOUBLE_EQ(CaptureWideView::leftPanelWidth(c.available), c.width) << c.available;
}

TEST(CaptureWideGeometry, APictureTakesTheWidthOrTheHeightOfItsRoomAtTheTopCentre)
{
    const QRectF room(10, 20, 400, 600);
    const struct {
        const char *name;
        std::optional<double> ratio;
        // The ratio is width over height. At 0.5 the full height of 600 gives a width of 300, and
        // the 100 left over are split, so the box starts at 10 + 50 = 60. At 2.0 the full width of
        // 400 gives a height of 200, and the box stays at the top.
        QRectF box;
    } cases[] = {
        {"unknown shape: the whole room", std::nullopt, room},
        {"tall: as high as the room", 0.5, QRectF(60, 20, 300, 600)},
        {"wide: as wide as the room", 2.0, QRectF(10, 20, 400, 200)},
        {"the room's own shape", 400.0 / 600.0, room},
    };
    for (const auto &c : cases)
        EXPECT_EQ(captureImageBox(room, c.ratio), c.box) << c.name;
}

TEST_F(CaptureWide, TheLayoutFollowsTheWindowAndTheRoomTheTabHas)
{
    openWide();
    EXPECT_EQ(find(u"capture-wide-left"_s)->width(), 400) << "40 % of 1280 less the insets, at most 400";

    const struct {
        const char *name;
        QSize window;
        int besideTab;
        // Two conditions have to hold: the window is at least 800 wide, and the tab itself has
        // enough room. With 100 taken beside it, a window of 850 leaves 750, which is too little,
        // while 860 leaves 760, which will do.
        bool wide;
    } cases[] = {
        {"a narrow window", kNarrowWindow, 0, false},
        {"just wide enough", {800, 720}, 0, true},
        {"one short", {799, 720}, 0, false},
        {"a wide window squeezing the tab", {850, 720}, 100, false},
        {"a wide window leaving the tab enough", {860, 720}, 100, true},
        {"back to the full window", kWideWindow, 0, true},
    };
    for (const auto &c : cases) {
        // The margin takes room from the tab without changing the window, as a neighbour beside it
        // would. It is set before the resize, so the layout checked below has seen both values.
        m_window->layout()->setContentsMargins(0, 0, c.besideTab, 0);
        resizeWindow(c.window);
        EXPECT_EQ(has(u"capture-wide"_s), c.wide) << c.name;
        EXPECT_EQ(has(u"capture-home"_s), true) << c.name << ": the tab always shows where pictures go";
    }
    resizeWindow({900, 720});
    // The last case left no margin, so the tab has all 900 and the panel's 326.4 is rounded to 326
    // whole pixels.
    EXPECT_EQ(find(u"capture-wide-left"_s)->width(), qRound(CaptureWideView::leftPanelWidth(900)));
}

TEST_F(CaptureWide, AStatusThatCannotBeFetchedLeavesAWideWindowToTheNarrowNotice)
{
    ASSERT_EQ(test::LocalBackend::shared()
                  .control(u"failures"_s, {{u"path"_s, u"/rest/v1/rpc/ai_status"_s}, {u"status"_s, 500}})
                  .status,
              200);
    open(kWideWindow);
    EXPECT_TRUE(has(u"capture-unavailable"_s));
    EXPECT_FALSE(has(u"capture-wide"_s));
}

TEST_F(CaptureWide, MarkersStandWhereTheirEventsWereReadAndPointAtTheirCards)
{
    openWide();
    // The middle event has no box, so the markers are numbered 1 and 3: a marker carries the
    // number of its card and does not count the boxes.
    review({boxed(u"점심"_s, 0.1, 0.2, 0.5, 0.1), found(u"저녁"_s), boxed(u"회의"_s, 0.5, 0.6, 0.4, 0.3)});
    auto *image = find<CaptureBoxedImage>(u"capture-wide-image-0"_s);
    ASSERT_NE(image, nullptr);
    const QRectF box = image->imageBox();
    // The ratio is that of the 300 by 500 pictures the fixture writes.
    EXPECT_NEAR(box.width() / box.height(), 300.0 / 500.0, 0.01) << "the picture keeps its shape";
    EXPECT_DOUBLE_EQ(box.center().x(), QRectF(image->rect()).center().x()) << "centred";

    const struct {
        int number;
        double x, y, w, h;
    } markers[] = {{1, 0.1, 0.2, 0.5, 0.1}, {3, 0.5, 0.6, 0.4, 0.3}};
    for (const auto &m : markers) {
        auto *marker = find<CaptureMarkerBox>(u"capture-marker-%1"_s.arg(m.number));
        ASSERT_NE(marker, nullptr) << m.number;
        const QRectF frame = marker->frame();
        // Positions are measured from the picture's box and not from the widget, because a picture
        // that keeps its shape need not fill the widget. In a box 300 wide that starts at 50, an x
        // of 0.1 lies at 80.
        EXPECT_NEAR(frame.left(), box.left() + m.x * box.width(), 0.01) << m.number;
        EXPECT_NEAR(frame.top(), box.top() + m.y * box.height(), 0.01) << m.number;
        EXPECT_NEAR(frame.width(), m.w * box.width(), 0.01) << m.number;
        EXPECT_NEAR(frame.height(), m.h * box.height(), 0.01) << m.number;
        // The marker widget is larger than its frame, as it also holds the number. A child is
        // clipped to its parent, so the whole widget has to fit in the image.
        EXPECT_TRUE(QRectF(image->rect()).contains(QRectF(marker->geometry())))
            << "the number over the corner is not cut";
    }
    EXPECT_FALSE(has(u"capture-marker-2"_s)) << "an event without a box has no marker";

    m_pointer.tap(find(u"capture-marker-3"_s));
    settle();
    // Marker 3 stands for the third item, whose index is 2.
    EXPECT_EQ(vm().highlight, 2);
    EXPECT_TRUE(find<CaptureResultCard>(cardKey(2))->isHighlighted());
    EXPECT_TRUE(find<CaptureMarkerBox>(u"capture-marker-3"_s)->isHighlighted());

    // There is one highlight for cards and markers alike, so hovering the first card also takes
    // the light away from marker 3.
    m_pointer.hover(find(cardKey(0)));
    settle();
    EXPECT_TRUE(find<CaptureMarkerBox>(u"capture-marker-1"_s)->isHighlighted()) << "hovering a card lights its box";
    EXPECT_FALSE(find<CaptureMarkerBox>(u"capture-marker-3"_s)->isHighlighted());
}

TEST_F(CaptureWide, AMarkerOrTheArrowsBringTheirCardThirtyPercentDownTheList)
{
    openWide();
    QJsonArray events;
    for (int i = 0; i < 12; ++i)
        events.append(boxed(u"일정 %1"_s.arg(i + 1), 0.1, 0.07 * i, 0.5, 0.05));
    review(events);
    // Found again each time: a status fetched meanwhile builds the layout anew.
    const auto bar = [&] { return find<ScrollPane>(u"capture-review-list"_s)->verticalScrollBar(); };
    ASSERT_TRUE(idle());
    settle();
    ASSERT_GT(bar()->maximum(), 0) << "twelve cards need scrolling";
    const auto expectedFor = [&](int index) {
        const auto *list = find<ScrollPane>(u"capture-review-list"_s);
        const int top = find(cardKey(index))->mapTo(list->widget(), QPoint()).y();
        // The card's top is taken in the coordinates of the scrolled content, so it does not
        // change with the scroll position. With a viewport 500 high and a card at 700 the list
        // should stand at 550; near either end the clamp keeps the value within the scroll range.
        return std::clamp(top - int(0.3 * list->viewport()->height()), 0, bar()->maximum());
    };

    m_pointer.tap(find(u"capture-marker-8"_s));
    settle();
    EXPECT_EQ(vm().highlight, 7);
    EXPECT_EQ(bar()->value(), expectedFor(7));

    press(Qt::Key_Up);
    EXPECT_EQ(vm().highlight, 6);
    EXPECT_EQ(bar()->value(), expectedFor(6));

    // With no highlight, Up starts from the end, so this brings index 11 into view from the other
    // side of the list.
    capture().highlight(std::nullopt);
    settle();
    press(Qt::Key_Up);
    EXPECT_EQ(vm().highlight, 11);
    EXPECT_EQ(bar()->value(), bar()->maximum()) << "the last card at the end";
}

TEST_F(CaptureWide, OnlyThePageChipsTurnTheReviewsPictures)
{
    openWide();
    // The items run on over the pictures: card 1 belongs to the first, cards 2 and 3 to the second
    // and card 4 to the third.
    reviewEach({{boxed(u"하나"_s, 0.1, 0.1, 0.3, 0.1)},
                {boxed(u"둘"_s, 0.1, 0.1, 0.3, 0.1), boxed(u"셋"_s, 0.2, 0.5, 0.3, 0.1)},
                {boxed(u"넷"_s, 0.1, 0.1, 0.3, 0.1)}});
    ASSERT_EQ(vm().items.size(), 4);
    for (int e = 0; e < 3; ++e)
        EXPECT_EQ(find<QAbstractButton>(u"capture-page-%1"_s.arg(e))->text(), u"캡처 %1"_s.arg(e + 1));
    EXPECT_TRUE(has(u"capture-marker-1"_s));
    EXPECT_FALSE(has(u"capture-marker-2"_s));

    tap(u"capture-page-1"_s);
    EXPECT_TRUE(has(u"capture-wide-image-1"_s));
    EXPECT_FALSE(has(u"capture-marker-1"_s));
    EXPECT_TRUE(has(u"capture-marker-2"_s));
    EXPECT_TRUE(has(u"capture-marker-3"_s)) << "each box shows its card's number";
    EXPECT_TRUE(find<QAbstractButton>(u"capture-page-1"_s)->isChecked());

    // Index 3 is the event on the third picture, while the second one is showing.
    capture().highlight(3);
    settle();
    EXPECT_TRUE(has(u"capture-wide-image-1"_s)) << "a highlight on another picture's event leaves the page";
}

TEST_F(CaptureWide, HeldPicturesShowTheFirstLargeAndTheRestAsChips)
{
    openWide();
    hold(4);
    EXPECT_TRUE(has(u"capture-wide-preview"_s));
    EXPECT_FALSE(has(u"capture-chip-0"_s));
    for (int i = 1; i < 4; ++i)
        EXPECT_TRUE(has(u"capture-chip-%1"_s.arg(i))) << i;
    EXPECT_TRUE(has(u"capture-add-more"_s));
    // The fixture's pictures all have the same bytes, so comparing content could not tell one from
    // another. The address of the shared data does, since copying a QByteArray does not copy its
    // buffer.
    const char *second = vm().images[1].constData();
    tap(u"capture-remove-0"_s);
    ASSERT_EQ(vm().images.size(), 3);
    EXPECT_EQ(vm().images[0].constData(), second) << "the former second picture is the large one";
    EXPECT_FALSE(has(u"capture-chip-3"_s));
    // After the first removal the pictures are numbered 0 to 2, so this takes away the last one.
    tap(u"capture-remove-2"_s);
    EXPECT_EQ(vm().images.size(), 2);
}

TEST_F(CaptureWide, TheArrowsAndSpaceActOnTheReviewOnlyWithoutOtherModifiers)
{
    openWide();
    // The third event has no date. The arrows still reach it, though it cannot be ticked, which is
    // why Up from none gives 2.
    review({found(u"점심"_s), found(u"저녁"_s), QJsonObject{{u"title"_s, u"언젠가"_s}}});
    ASSERT_TRUE(focusInsideWide()) << "the layout takes the keyboard when it shows";
    const struct {
        const char *name;
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        std::optional<int> before;
        std::optional<int> after;
    } moves[] = {
        {"Down from none: the first", Qt::Key_Down, Qt::NoModifier, std::nullopt, 0},
        {"Up from none: the last", Qt::Key_Up, Qt::NoModifier, std::nullopt, 2},
        {"Down on the last stays", Qt::Key_Down, Qt::NoModifier, 2, 2},
        {"Up", Qt::Key_Up, Qt::NoModifier, 1, 0},
        {"Shift+Down", Qt::Key_Down, Qt::ShiftModifier, std::nullopt, std::nullopt},
        {"Ctrl+Up", Qt::Key_Up, Qt::ControlModifier, 1, 1},
        {"Alt+Down", Qt::Key_Down, Qt::AltModifier, 0, 0},
    };
    for (const auto &m : moves) {
        // Every case sets its own starting highlight, so none depends on where the one before
        // ended.
        capture().highlight(m.before);
        settle();
        press(m.key, m.modifiers);
        EXPECT_EQ(vm().highlight, m.after) << m.name;
    }

    capture().highlight(1);
    settle();
    const struct {
        const char *name;
        Qt::KeyboardModifiers modifiers;
        bool flips;
    } spaces[] = {{"Shift+Space", Qt::ShiftModifier, false},
                  {"Ctrl+Space", Qt::ControlModifier, false},
                  {"Space", Qt::NoModifier, true}};
    for (const auto &s : spaces) {
        const bool before = vm().items[1].selected;
        press(Qt::Key_Space, s.modifiers);
        EXPECT_EQ(vm().items[1].selected, s.flips ? !before : before) << s.name;
    }
}

TEST_F(CaptureWide, SpaceAndEnterReachTheLayoutPastAFocusedButton)
{
    openWide();
    review({found(u"점심"_s), found(u"저녁"_s)});
    capture().highlight(0);
    settle();
    // Both cards are ticked at this point, so pressing the focused button would untick both. That
    // the second stays ticked shows that the key went to the layout.
    find(u"capture-select-all"_s)->setFocus(Qt::TabFocusReason);
    press(Qt::Key_Space);
    EXPECT_FALSE(vm().items[0].selected) << "Space ticks the highlighted card";
    EXPECT_TRUE(vm().items[1].selected) << "and does not press the focused button";

    press(Qt::Key_Return, Qt::ShiftModifier);
    EXPECT_FALSE(vm().items[1].saved) << "Shift+Enter is no Enter";
    const std::optional<QString> theme = vm().themeId;
    // A theme chip now has the focus, and a press on it would show up as a changed theme. The
    // earlier value was read before the key for that comparison.
    find(u"capture-theme-none"_s)->setFocus(Qt::TabFocusReason);
    press(Qt::Key_Return);
    ASSERT_TRUE(settleUntil([&] { return vm().items[1].saved && !vm().busy; })) << "Enter saves what is ticked";
    EXPECT_FALSE(vm().items[0].saved);
    EXPECT_EQ(vm().themeId, theme) << "the focused chip was not chosen";

    press(Qt::Key_Return);
    settle();
    // One card is unticked and the other saved, and a saved card no longer counts as ticked.
    EXPECT_EQ(vm().selectedCount(), 0) << "with nothing ticked Enter does nothing";
}

TEST_F(CaptureWide, BeforeTheAgreementEnterAgreesAndTheReviewKeysRest)
{
    // Opened without openWide(), which would agree on the user's behalf.
    open(kWideWindow);
    ASSERT_TRUE(has(u"capture-wide"_s));
    ASSERT_TRUE(has(u"capture-consent"_s));
    // Neither key may highlight a card or give the agreement; the consent is left for Enter.
    press(Qt::Key_Down);
    press(Qt::Key_Space);
    EXPECT_EQ(vm().highlight, std::nullopt);
    press(Qt::Key_Return);
    ASSERT_TRUE(settleUntil([&] { return vm().status && vm().status->consented; }));
    settle();
    EXPECT_TRUE(has(u"capture-home"_s));
    EXPECT_FALSE(has(u"capture-consent"_s));
}

TEST_F(CaptureWide, PastingTakesCtrlVOrMetaVAloneAndOnlyAtHome)
{
    openWide();
    clipboard->bytes = test::encoded(test::quarters({200, 300}), "PNG");
    const struct {
        const char *name;
        Qt::KeyboardModifiers modifiers;
        int added;
    } cases[] = {
        {"Ctrl+Shift+V", Qt::ControlModifier | Qt::ShiftModifier, 0},
        {"Alt+V", Qt::AltModifier, 0},
        {"V", Qt::NoModifier, 0},
        {"Ctrl+V", Qt::ControlModifier, 1},
        {"Meta+V", Qt::MetaModifier, 1},
    };
    for (const auto &c : cases) {
        // Counted anew in each case, because pasted pictures stay: Meta+V starts with the one that
        // Ctrl+V added.
        const qsizetype before = vm().images.size();
        press(Qt::Key_V, c.modifiers);
        ASSERT_TRUE(idle());
        settle();
        EXPECT_EQ(vm().images.size(), before + c.added) << c.name;
    }

    // Two pictures are held by now, so two replies are needed. One finding is enough for the
    // review to open, even though the other picture gives nothing.
    queueEvents({found(u"점심"_s)});
    queueEvents({});
    tap(u"capture-analyze"_s);
    ASSERT_TRUE(settleUntil([&] { return vm().phase == CapturePhase::review && !vm().busy; }));
    settle();
    const qsizetype held = vm().images.size();
    press(Qt::Key_V, Qt::ControlModifier);
    ASSERT_TRUE(idle());
    EXPECT_EQ(vm().images.size(), held) << "no paste in the review";
}

TEST_F(CaptureWide, StartingOverAsksFirstWhileSomethingIsHeld)
{
    openWide();
    press(Qt::Key_Escape);
    EXPECT_FALSE(dialogOpen()) << "nothing held: nothing to ask";

    hold(1);
    // Tried with a picture held, so it is the modifier that keeps the question away and not an
    // empty tab.
    press(Qt::Key_Escape, Qt::ShiftModifier);
    EXPECT_FALSE(dialogOpen());
    press(Qt::Key_Escape);
    ASSERT_TRUE(dialogOpen());
    answer(u"계속 보기"_s);
    EXPECT_FALSE(dialogOpen());
    EXPECT_EQ(vm().images.size(), 1);

    press(Qt::Key_Escape);
    ASSERT_TRUE(dialogOpen());
    // The second Escape goes to the open dialog and counts as a no: it closes the question and
    // keeps the picture.
    press(Qt::Key_Escape);
    EXPECT_FALSE(dialogOpen()) << "dismissed";
    EXPECT_EQ(vm().images.size(), 1);

    queueEvents({found(u"점심"_s)});
    tap(u"capture-analyze"_s);
    ASSERT_TRUE(settleUntil([&] { return vm().phase == CapturePhase::review && !vm().busy; }));
    settle();
    // The button asks the same question as the key, now with a review at stake. Only the
    // confirmation clears the pictures and the items and goes home.
    tap(u"capture-reset"_s);
    ASSERT_TRUE(dialogOpen());
    tap(u"capture-reset-confirm"_s);
    EXPECT_EQ(vm().phase, CapturePhase::home);
    EXPECT_TRUE(vm().images.isEmpty());
    EXPECT_TRUE(vm().items.isEmpty());
}

TEST_F(CaptureWide, FilesDraggedOverTheLayoutShowTheOverlayUntilTheyLeaveOrLand)
{
    openWide();
    QWidget *wide = find(u"capture-wide"_s);
    QWidget *overlay = find(u"capture-drop-overlay"_s);
    ASSERT_NE(overlay, nullptr);
    EXPECT_FALSE(overlay->isVisible());
    // The drag events keep only a pointer to this data, so it has to outlive every event sent
    // below.
    QMimeData dragged;
    QList<QUrl> urls;
    for (const QString &path : pictures(2))
        urls.append(QUrl::fromLocalFile(path));
    dragged.setUrls(urls);
    const QPoint middle = wide->rect().center();
    const auto enter = [&] {
        QDragEnterEvent event(middle, Qt::CopyAction, &dragged, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(wide, &event);
        // Qt delivers a drop only to a widget that accepted the drag, so showing the overlay alone
        // would not be enough.
        EXPECT_TRUE(event.isAccepted());
    };

    enter();
    EXPECT_TRUE(overlay->isVisible());
    // The overlay lies over the layout. Being transparent for the mouse, it does not become the
    // widget under the pointer and so does not take the drag away from the layout.
    EXPECT_TRUE(overlay->testAttribute(Qt::WA_TransparentForMouseEvents));
    QDragLeaveEvent leave;
    QApplication::sendEvent(wide, &leave);
    EXPECT_FALSE(overlay->isVisible());

    // The leave ended the first drag, so the drop needs an enter of its own.
    enter();
    QDropEvent drop(middle, Qt::CopyAction, &dragged, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(wide, &drop);
    EXPECT_FALSE(overlay->isVisible());
    // The overlay goes at once, but the files are read afterwards, so the pictures have to be
    // waited for.
    ASSERT_TRUE(settleUntil([&] { return vm().images.size() == 2 && !vm().busy; }));

    QMimeData text;
    text.setText(u"글"_s);
    QDragEnterEvent words(middle, Qt::CopyAction, &text, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(wide, &words);
    EXPECT_FALSE(overlay->isVisible()) << "only files";
}

TEST_F(CaptureWide, FilesDroppedOnAReviewShowTheOverlayAndAreLeftAlone)
{
    openWide();
    review({found(u"점심"_s)});
    QWidget *wide = find(u"capture-wide"_s);
    QMimeData dragged;
    // This writes shot-0.png again, the file the review was read from. That does no harm, as the
    // tab already holds the picture's bytes.
    dragged.setUrls({QUrl::fromLocalFile(pictures(1).first())});
    QDragEnterEvent enter(wide->rect().center(), Qt::CopyAction, &dragged, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(wide, &enter);
    EXPECT_TRUE(find(u"capture-drop-overlay"_s)->isVisible());
    QDropEvent drop(wide->rect().center(), Qt::CopyAction, &dragged, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(wide, &drop);
    settle();
    EXPECT_FALSE(find(u"capture-drop-overlay"_s)->isVisible());
    // The one picture is the one under review; the dropped file was neither added nor did it end
    // the review.
    EXPECT_EQ(vm().images.size(), 1);
    EXPECT_EQ(vm().phase, CapturePhase::review);
}

} // namespace
} // namespace velto
