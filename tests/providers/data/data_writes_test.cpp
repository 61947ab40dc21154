/*
 * Checks when a day's note is written, to which store, and what a failed write leads to; an
 * entry's done mark is checked too. One container's note repository follows a switch between two
 * stores, so flipping the switch plays a change of user. Each save is handed a report that awaits
 * the write, collects a failure's message and says whether it went through. Writes go on after
 * save returns, so the stored texts are compared after land().
 */
#include "base/pending_writes.h"
#include "base/user_facing_error.h"
#include "data/sync_exception.h"
#include "providers/data/data_providers.h"
#include "providers/data/day_note_saver.h"
#include "providers/data/event_writes.h"
#include "support/in_memory_repositories.h"
#include "support/state_fixture.h"
#include "support/test_records.h"
#include "support/wait_for_task.h"

#include <gtest/gtest.h>

#include <memory>

using namespace Qt::Literals::StringLiterals;

// The writes of the day's data that the calendar, the photos' day and the desktop widget share,
// over in-memory stores of two users taking turns on one device.
namespace velto {
namespace {

const QDate kDay(2025, 3, 12);

// Whether the second user's store has taken the first's place.
const auto secondUsersTurn = state::notifierProvider<test::Cell<bool>>("data-writes.secondUsersTurn");

// The task is taken by value, so the coroutine owns it, but `told` by reference, so the list has
// to outlive the write. A UserFacingError becomes a line in the list and false; another kind of
// exception passes on to whoever awaits.
[[nodiscard]] QCoro::Task<bool> noting(QCoro::Task<> save, QStringList &told)
{
    try {
        co_await std::move(save);
        co_return true;
    } catch (const UserFacingError &failure) {
        told.append(failure.message());
    }
    co_return false;
}

class DataWrites : public test::StateTest
{
protected:
    [[nodiscard]] DayNoteSaver::Report report()
    {
        return [this](QCoro::Task<> save) { return noting(std::move(save), m_told); };
    }

    [[nodiscard]] static QStringList texts(const std::shared_ptr<test::InMemoryStore> &store)
    {
        QStringList texts;
        for (const DayNote &note : store->notes().rows())
            texts.append(note.text);
        return texts;
    }

    // Lets the writes under way land.
    void land()
    {
        ASSERT_TRUE(settleUntil([] { return writesUnderWay() == 0; }));
    }

    std::shared_ptr<test::InMemoryStore> m_first = std::make_shared<test::InMemoryStore>();
    std::shared_ptr<test::InMemoryStore> m_second = std::make_shared<test::InMemoryStore>();
    std::shared_ptr<EventRepository> m_events = std::make_shared<test::InMemoryEventRepository>(m_first);
    // Both note repositories are made once, in the captures, and watching the switch makes the
    // provider choose again when it flips. Entries stay on the first store whoever's turn it is.
    std::unique_ptr<state::Container> m_container = makeContainer({
        state::overrideWith(
            noteRepositoryProvider,
            [first = std::shared_ptr<NoteRepository>(std::make_shared<test::InMemoryNoteRepository>(m_first)),
             second = std::shared_ptr<NoteRepository>(std::make_shared<test::InMemoryNoteRepository>(m_second))](
                state::Ref &ref) { return ref.watch(secondUsersTurn) ? second : first; }),
        state::overrideValue(eventRepositoryProvider, m_events),
    });
    QStringList m_told;
};

TEST_F(DataWrites, ANoteGoesIntoTheStoreItsSaverWasMadeForAndNowhereOnceAnotherTookItsPlace)
{
    const auto saver = std::make_shared<DayNoteSaver>(*m_container, kDay, QString());
    saver->save(u"  바다 보러 감 "_s, report());
    land();
    EXPECT_EQ(texts(m_first), QStringList{u"바다 보러 감"_s}) << "trimmed";

    // The saver was made while the first store was in use, so from here on it must drop what it is
    // given instead of writing to either store.
    m_container->notifier(secondUsersTurn).setState(true);
    settle();
    EXPECT_FALSE(saver->storeInUse());
    saver->save(u"산에 감"_s, report());
    land();
    EXPECT_EQ(texts(m_first), QStringList{u"바다 보러 감"_s}) << "the first user's note stays as it was";
    EXPECT_TRUE(texts(m_second).isEmpty()) << "the next user's store holds nothing of the first's";
}

TEST_F(DataWrites, AFailedNoteIsToldAndSentAgainWhileWhatTheStoreHoldsIsNotSentAtAll)
{
    // The saver takes 맑음 as the saved text although the store has no row, so trimmed input equal
    // to it starts no write.
    const auto saver = std::make_shared<DayNoteSaver>(*m_container, kDay, u"맑음"_s);
    saver->save(u"맑음 "_s, report());
    EXPECT_EQ(writesUnderWay(), 0) << "the stored text";

    m_first->setWriteFailure(std::make_exception_ptr(SyncException(u"네트워크 연결을 확인해 주세요"_s)));
    saver->save(u"흐림"_s, report());
    land();
    EXPECT_EQ(m_told, QStringList{u"네트워크 연결을 확인해 주세요"_s});
    EXPECT_TRUE(texts(m_first).isEmpty());
    m_first->setWriteFailure(nullptr);
    // The same text as the failed one. Had the failure counted as saved, this would be skipped as
    // unchanged.
    saver->save(u"흐림"_s, report());
    land();
    EXPECT_EQ(texts(m_first), QStringList{u"흐림"_s}) << "sent again";

    // Changed elsewhere: the list's text is the saved one now.
    saver->learnSaved(u"비"_s);
    saver->save(u"비"_s, report());
    EXPECT_EQ(writesUnderWay(), 0);
    // The saver wrote 흐림 last, but learnSaved made 비 the text to compare with, so this counts as a
    // change.
    saver->save(u"흐림"_s, report());
    land();
    EXPECT_EQ(texts(m_first), QStringList{u"흐림"_s});
    EXPECT_EQ(m_told.size(), 1);
}

TEST_F(DataWrites, AnEntryIsMarkedDoneAndNotDoneInTheStoreInUse)
{
    const Event entry = test::plainEvent(u"장보기"_s, QDateTime(kDay, QTime(9, 0)));
    test::waitForTask(m_events->save(entry));
    for (const bool done : {true, false}) {
        test::waitForTask(setEventDone(*m_container, entry.id, done));
        // Asserted first because front() needs a row; it also shows that marking replaces the
        // entry instead of adding one.
        ASSERT_EQ(m_first->events().rows().size(), 1);
        EXPECT_EQ(m_first->events().rows().front().done, done);
    }
}

} // namespace
} // namespace velto
