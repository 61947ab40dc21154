/*
 * Opens dialogs over a page and checks both what they give back and how they are laid out. A test
 * starts a dialog, keeps its pending answer in an Awaited or in variables a coroutine writes, and
 * answers by a tap, a key or a pop of the route. Events are settled after opening, before the
 * dialog is looked up, and again after answering, before the result is read. The layout tests map
 * the title, text and buttons into the coordinates of the dialog or window and hold them against
 * the limits of DialogRoute.
 */
#include "support/gui/awaited.h"
#include "support/gui/pointer.h"
#include "support/gui/toolkit_fixture.h"
#include "support/settle.h"
#include "widgets/buttons/text_button.h"
#include "widgets/dialogs/confirm_deletion.h"
#include "widgets/dialogs/show_dialog.h"
#include "widgets/frame/modal_layer.h"
#include "widgets/frame/page.h"
#include "widgets/scroll/overlay_scroll_bar.h"
#include "widgets/scroll/scroll_pane.h"
#include "widgets/text_view.h"

#include <QAbstractButton>
#include <QApplication>
#include <QScrollBar>
#include <QTest>

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

namespace velto {
namespace {

enum class DeleteChoice { single, series };

class DialogTest : public test::ToolkitTest
{
protected:
    // Gives null when no dialog is open, and just one if there were several, so a test closes a
    // dialog before it looks for the next.
    [[nodiscard]] AlertDialog *shownDialog() const { return m_window->findChild<AlertDialog *>(); }

    // Settles the events after the tap, so whoever awaits the dialog has its answer by the time
    // this returns.
    void choose(const QString &key)
    {
        m_pointer.tap(test::findByKey(m_window.get(), key));
        test::settleEvents();
    }
};

// The editor's question about a repeated entry: three answers, the first without a value.
[[nodiscard]] Alert<DeleteChoice> seriesQuestion()
{
    return {.title = u"일정을 삭제할까요?"_s,
            .text = u"\"수영\" 은(는) 반복해서 만든 일정이에요."_s,
            .answers = {{.label = u"취소"_s, .key = u"cancel"_s},
                        {.label = u"이 일정만 삭제"_s, .value = DeleteChoice::single, .key = u"single"_s},
                        {.label = u"반복 일정 모두 삭제"_s, .value = DeleteChoice::series, .key = u"series"_s}},
            .key = u"delete-dialog"_s};
}

TEST_F(DialogTest, EachAnswerGivesItsValueAndTheOneWithoutGivesNone)
{
    const std::pair<QString, std::optional<DeleteChoice>> cases[] = {
        {u"single"_s, DeleteChoice::single}, {u"series"_s, DeleteChoice::series}, {u"cancel"_s, std::nullopt}};
    for (const auto &[key, expected] : cases) {
        const test::Awaited<DeleteChoice> answer(showAlertDialog(m_page, seriesQuestion()));
        test::settleEvents();
        choose(key);
        ASSERT_TRUE(answer.hasEnded()) << key.toStdString();
        EXPECT_EQ(answer.value(), expected) << key.toStdString();
        // A depth of 1 is the first page alone: the answer also took the dialog's route away, and
        // the next round starts from the same stack.
        EXPECT_EQ(m_navigator->depth(), 1);
    }
}

TEST_F(DialogTest, TheAnswersStandInOrderOnTheRightUnderTheTitleAndText)
{
    const test::Awaited<DeleteChoice> answer(showAlertDialog(m_page, seriesQuestion()));
    test::settleEvents();
    AlertDialog *dialog = test::findByKey<AlertDialog>(m_window.get(), u"delete-dialog"_s);
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->title()->text(), u"일정을 삭제할까요?"_s);
    EXPECT_EQ(dialog->accessibleName(), u"일정을 삭제할까요?"_s);
    QList<QString> labels;
    // Carries the right edge of the button before, so each one must start beyond it. After the
    // loop it is the last button's edge, from which the inset at the end is measured.
    int lastRight = 0;
    for (const QWidget *button : dialog->buttons()) {
        labels.append(qobject_cast<const QAbstractButton *>(button)->text());
        // Mapped into the dialog, since a button's own geometry is relative to its direct parent,
        // which need not be the dialog.
        const QRect place(button->mapTo(dialog, QPoint()), button->size());
        EXPECT_GT(place.x(), lastRight) << "left to right";
        EXPECT_GT(place.y(), dialog->text()->mapTo(dialog, QPoint(0, dialog->text()->height())).y());
        lastRight = place.right();
    }
    EXPECT_EQ(labels, (QList<QString>{u"취소"_s, u"이 일정만 삭제"_s, u"반복 일정 모두 삭제"_s}));
    // QRect::right() is the last column inside the rectangle, x + width - 1, hence the extra 1. In
    // a dialog 400 wide, a last button whose right() is 375 leaves 400 - 1 - 375 = 24 pixels.
    EXPECT_EQ(dialog->width() - 1 - lastRight, 24);
}

// In a window too narrow for the three answers side by side, they stand one under the other, in
// order, each whole and at the dialog's end.
TEST_F(DialogTest, AnswersTooWideForOneRowStandOneUnderTheOther)
{
    m_window->resize(400, 800);
    const test::Awaited<DeleteChoice> answer(showAlertDialog(m_page, seriesQuestion()));
    test::settleEvents();
    AlertDialog *dialog = shownDialog();
    ASSERT_NE(dialog, nullptr);
    int lastBottom = dialog->text()->geometry().bottom();
    for (QWidget *button : dialog->buttons()) {
        const QRect place(button->mapTo(dialog, QPoint()), button->size());
        EXPECT_GE(place.width(), button->sizeHint().width()) << "whole";
        EXPECT_GT(place.top(), lastBottom) << "top to bottom";
        EXPECT_EQ(dialog->width() - 1 - place.right(), 24) << "at the end";
        lastBottom = place.bottom();
    }
    EXPECT_LE(lastBottom, dialog->height() - 24);
}

TEST_F(DialogTest, ItIsCentredBetweenTwoHundredEightyAndFiveHundredSixtyWide)
{
    // The answer type is spelled out because a braced initialiser gives the compiler nothing to
    // deduce it from. The question from seriesQuestion() is already a typed Alert and needs no
    // such help.
    const test::Awaited<bool> shortAnswer(
        showAlertDialog<bool>(m_page, {.title = u"삭제"_s, .answers = {{.label = u"확인"_s, .value = true}}}));
    test::settleEvents();
    AlertDialog *dialog = shownDialog();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->width(), DialogRoute::minWidth);
    const QRect place(dialog->mapTo(m_window.get(), QPoint()), dialog->size());
    EXPECT_EQ(place.center(), m_window->rect().center());
    // Takes the short dialog away without an answer, so that shownDialog() below can only find the
    // long one.
    m_navigator->maybePop();
    test::settleEvents();

    const QString longText = u"옮겨도 이 기기의 원본은 그대로 남아요. 사진도 함께 옮겨요. "_s.repeated(4);
    const test::Awaited<bool> longAnswer(showAlertDialog<bool>(
        m_page, {.title = u"옮길까요?"_s, .text = longText, .answers = {{.label = u"옮기기"_s, .value = true}}}));
    test::settleEvents();
    dialog = shownDialog();
    EXPECT_EQ(dialog->width(), DialogRoute::maxWidth);
    EXPECT_GT(dialog->text()->height(), 2 * QFontMetrics(dialog->text()->textFont()).height()) << "wrapped";
    // The height is exactly what the wrapped text needs at this width, with nothing cut off and no
    // spare room.
    EXPECT_EQ(dialog->height(), dialog->heightForWidth(dialog->width()));

    // The dialog stays open while the window shrinks, so this checks that it is laid out anew. Now
    // the window less an inset on either side sets the width, not the maximum.
    m_window->resize(320, 640);
    test::settleEvents();
    EXPECT_EQ(dialog->width(), 320 - 2 * DialogRoute::sideInset);
}

// A notice of 63 lines: the dialog keeps to the window, its title and answers stay in view, and
// the text between them scrolls by the keys, the wheel and its bar.
TEST_F(DialogTest, ATextTallerThanTheWindowScrollsBetweenTheTitleAndTheAnswers)
{
    QStringList lines;
    for (int line = 1; line <= 63; ++line)
        lines.append(u"공지 %1번째 줄"_s.arg(line));
    // One window is narrow and tall, the other wide and low. The text is too tall for both: 63
    // lines would fit into 720 pixels only at about 11 pixels a line, even without the title and
    // answers.
    for (const QSize window : {QSize(400, 800), QSize(1280, 720)}) {
        m_window->resize(window);
        test::settleEvents();
        const test::Awaited<bool> answer(showAlertDialog<bool>(
            m_page, {.title = u"공지"_s,
                     .text = lines.join(u'\n'),
                     .answers = {{.label = u"공지 해제"_s, .value = true}, {.label = u"닫기"_s, .value = false}}}));
        test::settleEvents();
        const std::string size = std::to_string(window.width()) + "x" + std::to_string(window.height());
        AlertDialog *dialog = shownDialog();
        ASSERT_NE(dialog, nullptr) << size;
        const QRect place(dialog->mapTo(m_window.get(), QPoint()), dialog->size());
        EXPECT_TRUE(m_window->rect().contains(place)) << size << ": the dialog keeps to the window";
        EXPECT_LE(place.height(), window.height() - 2 * DialogRoute::endInset) << size;
        EXPECT_EQ(dialog->title()->mapTo(dialog, QPoint()).y(), 24) << size << ": the title stays on top";
        for (QWidget *button : dialog->buttons())
            EXPECT_TRUE(dialog->rect().contains(QRect(button->mapTo(dialog, QPoint()), button->size())))
                << size << ": " << qobject_cast<QAbstractButton *>(button)->text().toStdString() << " stays in view";

        auto *reading = test::findByKey<ScrollPane>(dialog, u"dialog-text"_s);
        ASSERT_NE(reading, nullptr) << size;
        QScrollBar *bar = reading->verticalScrollBar();
        ASSERT_GT(bar->maximum(), 0) << size << ": the text scrolls";
        // The keys below are sent to whatever has the focus, as a keyboard would send them, so
        // they scroll the text only if the pane holds it and not one of the buttons.
        EXPECT_EQ(QApplication::focusWidget(), reading) << size << ": the keys read it from the start";
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
        EXPECT_GT(bar->value(), 0) << size << ": Down";
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_End);
        EXPECT_EQ(bar->value(), bar->maximum()) << size << ": End";
        // Scrolled to the end, the text's lower edge must fall exactly on the viewport's. A text
        // 1300 high in a viewport of 500 ends at a scroll value of 800, and 1300 - 800 = 500.
        EXPECT_EQ(dialog->text()->mapTo(reading->viewport(), QPoint(0, dialog->text()->height())).y(),
                  reading->viewport()->height())
            << size << ": the last line is in view";
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Home);
        EXPECT_EQ(bar->value(), 0) << size << ": Home";

        // Home has put the bar back at 0, so a value above it comes from the wheel alone.
        m_pointer.turnWheel(dialog->text(), -2);
        const int wheeled = bar->value();
        EXPECT_GT(wheeled, 0) << size << ": the wheel";
        OverlayScrollBar *thumb = OverlayScrollBar::of(reading);
        ASSERT_NE(thumb, nullptr);
        // Taken after the wheel turn, which has moved the thumb; a place read earlier could miss
        // it.
        const QPoint grip = thumb->thumbRect().center();
        m_pointer.drag(thumb, grip, grip + QPoint(0, 60), std::chrono::milliseconds(200));
        EXPECT_GT(bar->value(), wheeled) << size << ": a drag of the bar";

        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        test::settleEvents();
        // The dialog has to be gone before the next window size opens its own.
        ASSERT_TRUE(answer.hasEnded()) << size << ": Escape still closes it";
    }
}

TEST_F(DialogTest, ADeletionIsConfirmedOnlyByItsAction)
{
    struct Case {
        const char *name;
        // Run while the dialog is open. It need not settle the events itself, because the loop
        // does so after calling it.
        std::function<void()> answer;
        bool confirmed;
    };
    // The scrim is reached through the dialog's parent widget, at (5, 5): a corner that the
    // centred dialog leaves free.
    const Case cases[] = {
        {"the action", [this] { choose(u"confirm-delete-photos"_s); }, true},
        {"취소", [this] { m_pointer.tap(shownDialog()->buttons().front()); }, false},
        {"Escape", [] { QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape); }, false},
        {"the scrim", [this] { m_pointer.tap(shownDialog()->parentWidget(), QPoint(5, 5)); }, false},
    };
    for (const Case &c : cases) {
        // Starts as the opposite of the expected result, so a dialog that ends without storing one
        // fails the test. For Escape it starts as true and has to become false.
        bool confirmed = !c.confirmed;
        bool ended = false;
        // The lambda captures nothing and takes parameters instead. It is a temporary, gone at the
        // end of this statement, while its coroutine is still waiting for the answer; captures
        // would go with it, but parameters are kept in the coroutine's frame. The two references
        // stay good because the variables live until the end of the round.
        [](const QWidget *context, bool &result, bool &done) -> QCoro::Task<> {
            result = co_await confirmDeletion(context, {.title = u"사진 2장을 지울까요?"_s,
                                                        .text = u"지운 사진은 되돌릴 수 없어요."_s,
                                                        .action = u"삭제"_s,
                                                        .actionKey = u"confirm-delete-photos"_s});
            // Set after the result, so once ended is true the result has been written.
            done = true;
        }(m_page, confirmed, ended);
        test::settleEvents();
        ASSERT_NE(shownDialog(), nullptr) << c.name;
        EXPECT_EQ(qobject_cast<QAbstractButton *>(shownDialog()->buttons().front())->text(), u"취소"_s);
        // What cannot be undone looks it; the way back does not.
        const auto *back = qobject_cast<TextButton *>(shownDialog()->buttons().front());
        const auto *action = qobject_cast<TextButton *>(shownDialog()->buttons().back());
        ASSERT_NE(back, nullptr);
        ASSERT_NE(action, nullptr);
        // Compares colour roles and not painted colours, so the check does not depend on the
        // theme's actual values.
        EXPECT_EQ(action->ink(), ThemeColor(&AppColorScheme::error)) << c.name;
        EXPECT_EQ(back->ink(), ThemeColor(&VeltoColors::inkSoft)) << c.name;
        c.answer();
        test::settleEvents();
        ASSERT_TRUE(ended) << c.name;
        EXPECT_EQ(confirmed, c.confirmed) << c.name;
    }
}

} // namespace
} // namespace velto
