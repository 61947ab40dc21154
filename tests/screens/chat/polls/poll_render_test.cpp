/*
 * Drives the poll composer and the poll bubbles into states that are hard to lay out and hands
 * each one to render() under a name ending in the look's suffix. The suite is instantiated over
 * everyRenderLook(), so each test body runs again for every size and theme in that list. The
 * composer test types into a live sheet, while the bubble test feeds ready-made results through a
 * fake chat service and builds the bubbles by hand. The few expectations only make sure that the
 * state meant for the picture was reached.
 */
#include "providers/chat/chat_state_providers.h"
#include "screens/chat/polls/poll_bubble.h"
#include "screens/chat/polls/poll_sheet.h"
#include "support/chat_fakes.h"
#include "support/gui/screen_fixture.h"
#include "support/gui/typing.h"
#include "support/long_texts.h"
#include "widgets/frame/page.h"
#include "widgets/scroll/scroll_pane.h"
#include "widgets/text_view.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QVBoxLayout>

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

namespace velto {
namespace {

// The poll composer and poll bubbles, wide and narrow, light and dark, for a person to look at.
class PollRender : public test::ScreenTest, public ::testing::WithParamInterface<test::RenderLook>
{
protected:
    [[nodiscard]] QString suffix() const { return GetParam().suffix(); }

    // The provider override hands out this same instance, so answers inserted into it are the ones
    // the bubbles read.
    std::shared_ptr<test::FakeChatService> m_chat = std::make_shared<test::FakeChatService>();
};

TEST_P(PollRender, ComposerWithTheLongestTextsAndADuplicate)
{
    makeContainer({});
    auto *page = show(new Page(u"대화"_s), GetParam().size, themeFor(GetParam()));
    const test::Awaited<PollDraft> posted(showPollSheet(page));
    settle();
    render(u"poll-sheet-fresh"_s + suffix());
    test::typeText(find(u"poll-question"_s), test::longTexts::title.repeated(2).left(80));
    // Forty syllables fill an option exactly, since an option keeps at most 40 perceived
    // characters.
    test::typeText(find(u"poll-option-0"_s), u"가"_s.repeated(40));
    test::typeText(find(u"poll-option-1"_s), u"3월 14일 (금)"_s);
    tap(u"poll-add-option"_s);
    // Repeats option 1 letter for letter, so the mark is expected on this later card, under
    // poll-dup-2.
    test::typeText(find(u"poll-option-2"_s), u"3월 14일 (금)"_s);
    tap(u"poll-multi"_s);
    render(u"poll-sheet-long"_s + suffix());
    EXPECT_TRUE(has(u"poll-dup-2"_s));
}

TEST_P(PollRender, BubblesOpenClosedAndMultiple)
{
    PollResults results;
    // Option c of the polls below gets no entry here, so every bubble also has to draw an option
    // without any result.
    results.results.insert(u"a"_s, {3, true, QStringList{u"me"_s, u"u2"_s, u"u3"_s}});
    results.results.insert(u"b"_s, {1, false, QStringList{u"u2"_s}});
    results.voterTotal = 4;
    m_chat->pollAnswers.insert(u"open"_s, results);
    m_chat->pollAnswers.insert(u"multi"_s, results);
    m_chat->pollAnswers.insert(u"closed"_s, results);
    makeContainer({state::overrideWith(chatServiceProvider,
                                       [this](state::Ref &) -> std::shared_ptr<ChatService> { return m_chat; })});
    auto *page = show(new Page(u"대화"_s), GetParam().size, themeFor(GetParam()));
    const AppTheme theme = themeFor(GetParam());
    auto *scroll = new ScrollPane(ScrollPane::Height::room);
    auto *box = new QVBoxLayout(page->body());
    box->setContentsMargins(0, 0, 0, 0);
    box->addWidget(scroll);
    QVBoxLayout *column = scroll->column();
    // The id does two jobs: it selects the answers inserted above, and "open" alone gets the
    // longest title as its question. The last four arguments are multi, closed, own and anonymous,
    // in that order.
    const auto bubble = [&](const QString &id, bool multi, bool closed, bool own, bool anonymous) {
        Poll poll{.question = id == u"open"_s ? test::longTexts::title : u"이번 주 모임 언제 할까요?"_s,
                  .options = {{u"a"_s, u"3월 14일 (금)"_s}, {u"b"_s, test::longTexts::title}, {u"c"_s, u"다음 주"_s}},
                  .multi = multi,
                  .anonymous = anonymous,
                  .closed = closed};
        column->addWidget(new PollBubble(
            container(), {.messageId = id,
                          .poll = poll,
                          .own = own,
                          .stamp = new TextView(u"오후 3:05"_s, {&AppTextTheme::bodySmall, &VeltoColors::inkMuted}),
                          .stripe = std::nullopt,
                          .accent = theme.velto.accent,
                          .myId = u"me"_s,
                          .names = [](const QString &userId, const QString &kept) {
                              // Only u2 is listed as a participant. u3 therefore falls back to the
                              // kept name, or to the unknown-person label if that is blank, and
                              // "me" gets its own word.
                              return voterName(userId, kept, u"me"_s,
                                               {{.userId = u"u2"_s, .nickname = test::longTexts::nickname}});
                          }}));
    };
    bubble(u"open"_s, false, false, true, false);
    bubble(u"multi"_s, true, false, false, false);
    bubble(u"closed"_s, false, true, false, true);
    // The stretch takes the spare height, so the bubbles keep their own heights at the top of the
    // column.
    column->addStretch();
    settle();
    render(u"poll-bubbles"_s + suffix());
    // Of the three, only "open" is both own and not yet closed.
    EXPECT_TRUE(has(u"poll-close"_s));
}

INSTANTIATE_TEST_SUITE_P(Looks, PollRender, test::everyRenderLook());

} // namespace
} // namespace velto
