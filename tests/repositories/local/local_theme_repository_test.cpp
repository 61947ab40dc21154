/*
 * Checks the local theme repository on a fresh store: the themes it starts with, the list order,
 * and what deleting a theme does to the events that use it. Themes and events are written through
 * two repositories over one database, so a change made through one can reach the other's watch.
 * Lists are compared as text lines made by describe(), and stored rows are read directly where the
 * lists would not show enough.
 */
#include "local_store_fixture.h"

#include "repositories/local_event_repository.h"
#include "repositories/local_theme_repository.h"

using namespace Qt::Literals::StringLiterals;

namespace velto {
namespace {

using test::at;
using test::settle;

// Joins id, name, colour and sort order with '|'. The colour comes out as a decimal number, so
// 0xFFC8623A reads 4291322426.
QStringList describe(const QList<EventTheme> &themes)
{
    QStringList described;
    for (const EventTheme &theme : themes)
        described.append(u"%1|%2|%3|%4"_s.arg(theme.id, theme.name).arg(theme.colorValue).arg(theme.sortOrder));
    return described;
}

// In list order, which other tests use by index: 1 is the work theme, and leaving it out gives the
// list expected after its delete.
const QStringList kDefaults = {
    u"theme-daily|일상|4291322426|0"_s,
    u"theme-work|업무|%1|1"_s.arg(0xFF3F7680u),
    u"theme-meet|약속|%1|2"_s.arg(0xFFB04F78u),
    u"theme-study|공부|%1|3"_s.arg(0xFFB08A2Eu),
};

class LocalThemeRepositoryTest : public test::LocalStoreTest
{
protected:
    LocalThemeRepository m_themes{m_database};
    LocalEventRepository m_events{m_database};
};

TEST_F(LocalThemeRepositoryTest, NewStoreListsTheDefaultThemesInOrder)
{
    test::ListRecorder<EventTheme> recorder(m_themes.watchAll());
    ASSERT_TRUE(recorder.waitForLists(1));
    EXPECT_EQ(describe(recorder.lists().front()), kDefaults);
    EXPECT_EQ(recorder.lists().front().front().colorValue, 0xFFC8623Au);
}

TEST_F(LocalThemeRepositoryTest, SaveAddsOrReplacesAndTheListSortsByOrderThenName)
{
    test::ListRecorder<EventTheme> recorder(m_themes.watchAll());
    ASSERT_TRUE(recorder.waitForLists(1));
    // All three share sort order 4, so only the name can separate them. The names b, B, a are
    // saved in an order that matches the result neither by id nor by insertion: the list must give
    // u2, u3, u1.
    test::waitForTask(
        m_themes.save(EventTheme{.id = u"u1"_s, .name = u"b"_s, .colorValue = 0xFF000001, .sortOrder = 4}));
    test::waitForTask(
        m_themes.save(EventTheme{.id = u"u2"_s, .name = u"B"_s, .colorValue = 0xFF000002, .sortOrder = 4}));
    test::waitForTask(
        m_themes.save(EventTheme{.id = u"u3"_s, .name = u"a"_s, .colorValue = 0xFF000003, .sortOrder = 4}));
    // The default work theme recoloured and renamed.
    test::waitForTask(
        m_themes.save(EventTheme{.id = u"theme-work"_s, .name = u"회사"_s, .colorValue = 0xFF123456, .sortOrder = 1}));
    settle(*m_database);

    // The work theme keeps sort order 1 and so its second place. Being replaced and not added, it
    // leaves seven themes in all: four defaults and three new ones.
    QStringList expected = kDefaults;
    expected[1] = u"theme-work|회사|%1|1"_s.arg(0xFF123456u);
    // Binary order: capitals before small letters.
    expected += {u"u2|B|%1|4"_s.arg(0xFF000002u), u"u3|a|%1|4"_s.arg(0xFF000003u), u"u1|b|%1|4"_s.arg(0xFF000001u)};
    EXPECT_EQ(describe(recorder.lists().back()), expected);
}

TEST_F(LocalThemeRepositoryTest, DeleteTakesTheThemeOffItsEventsAndTellsBothLists)
{
    // Sets memo and done to values the row check can recognise, which shows that deleting a theme
    // clears the theme id and nothing else.
    const auto make = [](const char *id, const std::optional<QString> &theme) {
        return Event{.id = QString::fromLatin1(id),
                     .title = u"t"_s,
                     .startAt = at(2026, 3, 7),
                     .endAt = at(2026, 3, 7, 1),
                     .memo = u"memo"_s,
                     .themeId = theme,
                     .done = true};
    };
    test::waitForTask(
        m_events.saveAll({make("e1", u"theme-work"_s), make("e2", u"theme-work"_s), make("e3", u"theme-meet"_s)}));
    test::ListRecorder<EventTheme> themes(m_themes.watchAll());
    test::ListRecorder<Event> events(m_events.watchAll());
    // Both opening lists must be in before the delete; otherwise one of them might already include
    // it, and the wait for a second list would fail.
    ASSERT_TRUE(themes.waitForLists(1));
    ASSERT_TRUE(events.waitForLists(1));

    test::waitForTask(m_themes.delete_(u"theme-work"_s));
    ASSERT_TRUE(themes.waitForLists(2));
    // Nothing was written through m_events since its watch began: this list comes from the theme
    // delete alone.
    ASSERT_TRUE(events.waitForLists(2));
    EXPECT_EQ(describe(themes.lists().back()), (QStringList{kDefaults[0], kDefaults[2], kDefaults[3]}));
    EXPECT_EQ(rows(uR"(SELECT "id", "memo", "done", ifnull("theme_id", 'NULL') FROM "events" ORDER BY "id")"_s),
              (QStringList{u"e1|memo|1|NULL"_s, u"e2|memo|1|NULL"_s, u"e3|memo|1|theme-meet"_s}));
}

TEST_F(LocalThemeRepositoryTest, DeleteOfAnUnusedThemeLeavesTheEventListAlone)
{
    test::ListRecorder<Event> events(m_events.watchAll());
    ASSERT_TRUE(events.waitForLists(1));
    test::waitForTask(m_themes.delete_(u"theme-study"_s));
    // An unknown id passes without an error and removes nothing, so three of the four defaults
    // remain below.
    test::waitForTask(m_themes.delete_(u"no-such-theme"_s));
    settle(*m_database);
    // Still only the opening list, because no event lost its theme. Settling first gives an
    // unwanted second list time to show up.
    EXPECT_EQ(events.lists().size(), 1);
    EXPECT_EQ(rows(uR"(SELECT count(*) FROM "event_themes")"_s), QStringList{u"3"_s});
}

} // namespace
} // namespace velto
