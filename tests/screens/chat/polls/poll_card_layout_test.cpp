/*
 * Lays out the longest poll card in a group room for each render look and checks that no line
 * overlaps another, leaves the card or loses text. SetUp() opens the room and delivers the poll
 * before its results exist, then adds them and invalidates the provider, so the card has to grow
 * after it was first laid out. The test walks the card's lines from top to bottom and then renders
 * pictures of it.
 */
#include "../chat_room_fixture.h"
#include "providers/chat/room_providers.h"
#include "support/gui/render_look.h"
#include "support/long_texts.h"
#include "widgets/scroll/scroll_pane.h"
#include "widgets/text_view.h"

#include <QScrollBar>

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

// A poll at its longest in a group room: six options of a hundred characters, each chosen by all
// ten members, wide and narrow, light and dark.
namespace velto {
namespace {

class PollCardLayout : public test::ChatRoomTest, public ::testing::WithParamInterface<test::RenderLook>
{
protected:
    void SetUp() override
    {
        QStringList everyone;
        // Nine characters of the long nickname and one digit make names of at most ten characters
        // that still differ from each other.
        for (int member = 0; member < 10; ++member) {
            const QString id = u"m%1"_s.arg(member);
            chat->members.append(
                {.userId = id, .nickname = test::longTexts::nickname.left(9) + QString::number(member)});
            everyone.append(id);
        }
        Poll poll{.question = test::longTexts::title, .multi = true, .rev = 1};
        PollResults results;
        for (int option = 0; option < 6; ++option) {
            const QString id = u"o%1"_s.arg(option + 1);
            // The option's number comes first, so the texts stay different although the rest is
            // the same. Three copies are joined and then cut, which leaves at most 100 characters.
            poll.options.append({id, (u"%1번 "_s.arg(option + 1) + test::longTexts::title).repeated(3).left(100)});
            results.results.insert(id, {.voteCount = 10, .voters = everyone});
        }
        results.voterTotal = 10;
        open(group(), GetParam().size, GetParam().theme());
        deliver({ChatMessage{.id = u"poll"_s,
                             .senderId = u"m0"_s,
                             .createdAt = test::at(2026, 3, 7, 12, 0),
                             .kind = MessageKind::poll,
                             .poll = poll}});
        // The results come after the card is shown, as they do over the network.
        chat->pollAnswers.insert(u"poll"_s, results);
        // Invalidated without a key, so the results are read again whatever revision the card
        // asked for.
        container().invalidate(pollResultsProvider);
        settle();
    }

    // The card's lines top to bottom, each a widget of the card's.
    [[nodiscard]] QList<QWidget *> lines() const
    {
        // The order matters: the test compares each line with the one before it, so an option's
        // voters must follow the option itself.
        QList<QWidget *> found{find(u"poll-label"_s), find(u"poll-question-text"_s)};
        for (int option = 1; option <= 6; ++option) {
            found.append(find(u"poll-opt-o%1"_s.arg(option)));
            found.append(find(u"poll-voters-o%1"_s.arg(option)));
        }
        found.append(find(u"poll-footer"_s));
        return found;
    }
};

TEST_P(PollCardLayout, EveryLineHasItsOwnHeightInsideTheCardAndShowsItsWholeText)
{
    const QWidget *card = find(u"poll-card-poll"_s);
    ASSERT_NE(card, nullptr);
    const QRect inside = card->rect();
    QRect above;
    QString aboveName = u"the card's top"_s;
    for (QWidget *line : lines()) {
        ASSERT_NE(line, nullptr);
        const QRect box(line->mapTo(card, QPoint(0, 0)), line->size());
        const std::string name = line->objectName().toStdString();
        EXPECT_TRUE(inside.contains(box)) << name << " stands out of the card";
        // QRect::bottom() is the last row inside the rectangle, hence the 1: a line at top 10 with
        // height 20 has bottom 29, and the next may start at 30. The first line has none above it
        // and is held against the card's top edge, 0.
        EXPECT_GE(box.top(), above.isNull() ? 0 : above.bottom() + 1)
            << name << " overlaps " << aboveName.toStdString();
        above = box;
        aboveName = line->objectName();
    }
    // Looks at every visible text that wraps, also those inside the lines above. A line can keep
    // to its place while a text within it is squeezed, so each is held against the height its own
    // width calls for.
    for (const TextView *text : card->findChildren<TextView *>()) {
        if (!text->isVisibleTo(card) || !text->hasHeightForWidth())
            continue;
        EXPECT_GE(text->height(), text->heightForWidth(text->width()))
            << text->text().left(20).toStdString() << ": a wrapped text is as high as its lines";
        EXPECT_FALSE(text->isCut()) << text->text().left(20).toStdString();
    }
    EXPECT_EQ(find<TextView>(u"poll-footer"_s)->text(), u"10명 참여 · 여러 개 선택 · 이름 공개"_s);
    render(u"poll-card-long"_s + GetParam().suffix());
    // Scrolls the list to its start for a second picture, as a card this long may not fit the
    // window at once.
    m_screen->list()->verticalScrollBar()->setValue(0);
    render(u"poll-card-long-top"_s + GetParam().suffix());
}

INSTANTIATE_TEST_SUITE_P(Looks, PollCardLayout, test::everyRenderLook());

} // namespace
} // namespace velto
