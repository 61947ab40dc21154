/*
 * Takes a found candidate from the review into the editor and looks at what the review and the
 * store hold afterwards. In the first test the edit is stored and the remaining candidate is then
 * saved, while LaggingEvents passes writes on at once but holds back the list the program watches.
 * In the second the editor is closed with Escape. Both judge the outcome by the store's own rows
 * and by the count in the save button's label.
 */
#include "capture_screen_fixture.h"
#include "providers/data/data_providers.h"
#include "screens/capture/capture_result_card.h"
#include "widgets/text_view.h"

#include <QAbstractButton>
#include <QApplication>
#include <QJsonArray>
#include <QJsonObject>
#include <QLineEdit>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>

using namespace Qt::Literals::StringLiterals;

// "수정해서 담기" and "담기" on the same candidate: the user's edit is what stays.
namespace velto {
namespace {

// The store in memory, whose list reaches the program only when the test lets it: the time a
// backend takes to report a write.
class LaggingEvents final : public EventRepository
{
public:
    // m_store is declared before m_inner, so it is copied from the parameter before the parameter
    // is moved from. Both then share one store.
    explicit LaggingEvents(std::shared_ptr<test::InMemoryStore> store) : m_store(store), m_inner(std::move(store))
    {
        // Gives the list its first rows; otherwise it would hold nothing until the test called
        // catchUp().
        catchUp();
    }

    // Lists what the store holds now.
    void catchUp() const { m_list.add(m_store->events().rows()); }

    // The one call not passed on to m_inner: its list would report writes without waiting for
    // catchUp().
    [[nodiscard]] ListStream<Event> watchAll() override { return m_list.stream(); }
    [[nodiscard]] QCoro::Task<> save(Event event) override { return m_inner.save(std::move(event)); }
    [[nodiscard]] QCoro::Task<> add(Event event) override { return m_inner.add(std::move(event)); }
    [[nodiscard]] QCoro::Task<> saveAll(QList<Event> events) override { return m_inner.saveAll(std::move(events)); }
    [[nodiscard]] QCoro::Task<> delete_(QString id) override { return m_inner.delete_(std::move(id)); }
    [[nodiscard]] QCoro::Task<> deleteSeries(QString id) override { return m_inner.deleteSeries(std::move(id)); }
    [[nodiscard]] QCoro::Task<> setDone(QString id, bool done) override { return m_inner.setDone(std::move(id), done); }
    [[nodiscard]] QCoro::Task<> startNow(QString id, QDateTime time) override
    {
        return m_inner.startNow(std::move(id), std::move(time));
    }
    [[nodiscard]] QCoro::Task<> endNow(QString id, QDateTime time) override
    {
        return m_inner.endNow(std::move(id), std::move(time));
    }

private:
    std::shared_ptr<test::InMemoryStore> m_store;
    test::InMemoryEventRepository m_inner;
    ListStream<Event>::Source m_list;
};

class CaptureEdit : public test::CaptureScreenTest
{
protected:
    // The id of the card showing this title.
    [[nodiscard]] QString cardOf(const QString &title) const
    {
        // The whole text has to match, and the first matching card wins, so titles within one
        // review should differ.
        for (const CaptureResultCard *card : m_window->findChildren<CaptureResultCard *>()) {
            const QList<TextView *> texts = card->findChildren<TextView *>();
            if (std::any_of(texts.begin(), texts.end(), [&](const TextView *text) { return text->text() == title; }))
                return card->objectName().mid(QStringLiteral("candidate-").size());
        }
        // A fatal assertion needs a function returning void, so the failure is only recorded and
        // the empty id goes back to the caller.
        ADD_FAILURE() << "no card of " << title.toStdString();
        return {};
    }

    // Reads the store and not the watched list, so a write is visible here before catchUp()
    // reports it.
    [[nodiscard]] std::optional<Event> stored(const QString &id) const
    {
        for (const Event &event : store->events().rows()) {
            if (event.id == id)
                return event;
        }
        return std::nullopt;
    }

    [[nodiscard]] QString saveLabel() const { return find<QAbstractButton>(u"capture-save"_s)->text(); }

    std::shared_ptr<LaggingEvents> m_events = std::make_shared<LaggingEvents>(store);
};

[[nodiscard]] QJsonObject found(const QString &title)
{
    return {{u"title"_s, title}, {u"date"_s, u"2025-5-7"_s}, {u"start_time"_s, u"12:00"_s}};
}

TEST_F(CaptureEdit, AnEditTheEditorStoredIsSavedAtOnceAndSavingNeverGoesOverIt)
{
    consent();
    open(kNarrowWindow, lightTheme(),
         {state::overrideValue(eventRepositoryProvider, std::shared_ptr<EventRepository>(m_events))});
    review({found(u"점심"_s), found(u"저녁"_s)});
    ASSERT_EQ(saveLabel(), u"선택한 2개 담기"_s);
    // Both ids are taken before the edit, because cardOf() searches by the title shown.
    const QString lunch = cardOf(u"점심"_s);
    const QString dinner = cardOf(u"저녁"_s);

    tap(u"candidate-edit-"_s + lunch);
    ASSERT_TRUE(settleUntil([&] { return m_window->findChild<QLineEdit *>(u"editor-title"_s) != nullptr; }));
    find<QLineEdit>(u"editor-title"_s)->setText(u"점심 약속"_s);
    tap(u"editor-save"_s);
    ASSERT_TRUE(settleUntil([&] { return m_window->findChild<QLineEdit *>(u"editor-title"_s) == nullptr; }));
    settle();
    // A missing row becomes a default Event, so the check fails on the title instead of reading an
    // empty optional.
    ASSERT_EQ(stored(lunch).value_or(Event{}).title, u"점심 약속"_s);
    // The event list has not reported the edit yet.
    EXPECT_FALSE(has(u"candidate-edit-"_s + lunch)) << "marked saved as the editor said it stored it";
    // Two were selected; the edited one no longer counts, which leaves 2 - 1 = 1.
    EXPECT_EQ(saveLabel(), u"선택한 1개 담기"_s);

    tap(u"capture-save"_s);
    ASSERT_TRUE(settleUntil([&] { return stored(dinner).has_value() && idle(); }));
    settle();
    // The watched list still lacks the edit here. Had the save included this candidate again, its
    // found title would have replaced the edited one.
    EXPECT_EQ(stored(lunch).value_or(Event{}).title, u"점심 약속"_s) << "the edit stays";
    EXPECT_EQ(messageText(), u"일정 1개를 담았어요"_s);
    // The late report now brings both rows, and it must change neither the stored title nor what
    // counts as saved.
    m_events->catchUp();
    settle();
    EXPECT_EQ(stored(lunch).value_or(Event{}).title, u"점심 약속"_s);
    EXPECT_EQ(saveLabel(), u"담을 일정을 골라 주세요"_s);
}

TEST_F(CaptureEdit, AnEditorClosedWithoutSavingLeavesTheCandidateAsItWas)
{
    consent();
    open();
    review({found(u"점심"_s), found(u"저녁"_s)});
    const QString dinner = cardOf(u"저녁"_s);
    tap(u"candidate-edit-"_s + dinner);
    ASSERT_TRUE(settleUntil([&] { return m_window->findChild<QLineEdit *>(u"editor-title"_s) != nullptr; }));
    // The key goes to whichever widget holds the focus, as one typed by the user would.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    ASSERT_TRUE(settleUntil([&] { return m_window->findChild<QLineEdit *>(u"editor-title"_s) == nullptr; }));
    settle();
    EXPECT_FALSE(stored(dinner).has_value());
    EXPECT_TRUE(has(u"candidate-edit-"_s + dinner)) << "not marked saved";
    // Both candidates still count, as they did before the editor was opened.
    EXPECT_EQ(saveLabel(), u"선택한 2개 담기"_s);
}

} // namespace
} // namespace velto
