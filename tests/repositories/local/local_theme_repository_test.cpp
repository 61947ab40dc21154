#include "local_store_fixture.h"

#include "repositories/local_event_repository.h"
#include "repositories/local_theme_repository.h"

namespace velto {
namespace {

using test::at;
using test::settle;

QStringList describe(const QList<EventTheme> &themes)
{
    QStringList described;
    for (const EventTheme &theme : themes)
        described.append(
            QStringLiteral("%1|%2|%3|%4").arg(theme.id, theme.name).arg(theme.colorValue).arg(theme.sortOrder));
    return described;
}

const QStringList kDefaults = {
    QStringLiteral("theme-daily|일상|4291322426|0"),
    QStringLiteral("theme-work|업무|%1|1").arg(0xFF3F7680u),
    QStringLiteral("theme-meet|약속|%1|2").arg(0xFFB04F78u),
    QStringLiteral("theme-study|공부|%1|3").arg(0xFFB08A2Eu),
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
    test::waitForTask(m_themes.save(
        EventTheme{.id = QStringLiteral("u1"), .name = QStringLiteral("b"), .colorValue = 0xFF000001, .sortOrder = 4}));
    test::waitForTask(m_themes.save(
        EventTheme{.id = QStringLiteral("u2"), .name = QStringLiteral("B"), .colorValue = 0xFF000002, .sortOrder = 4}));
    test::waitForTask(m_themes.save(
        EventTheme{.id = QStringLiteral("u3"), .name = QStringLiteral("a"), .colorValue = 0xFF000003, .sortOrder = 4}));
    // The default work theme recoloured and renamed.
    test::waitForTask(m_themes.save(EventTheme{
        .id = QStringLiteral("theme-work"), .name = QStringLiteral("회사"), .colorValue = 0xFF123456, .sortOrder = 1}));
    settle(*m_database);

    QStringList expected = kDefaults;
    expected[1] = QStringLiteral("theme-work|회사|%1|1").arg(0xFF123456u);
    // Binary order: capitals before small letters.
    expected += {QStringLiteral("u2|B|%1|4").arg(0xFF000002u), QStringLiteral("u3|a|%1|4").arg(0xFF000003u),
                 QStringLiteral("u1|b|%1|4").arg(0xFF000001u)};
    EXPECT_EQ(describe(recorder.lists().back()), expected);
}

TEST_F(LocalThemeRepositoryTest, DeleteTakesTheThemeOffItsEventsAndTellsBothLists)
{
    const auto make = [](const char *id, const std::optional<QString> &theme) {
        return Event{.id = QString::fromLatin1(id),
                     .title = QStringLiteral("t"),
                     .startAt = at(2026, 3, 7),
                     .endAt = at(2026, 3, 7, 1),
                     .memo = QStringLiteral("memo"),
                     .themeId = theme,
                     .done = true};
    };
    test::waitForTask(
        m_events.saveAll({make("e1", QStringLiteral("theme-work")), make("e2", QStringLiteral("theme-work")),
                          make("e3", QStringLiteral("theme-meet"))}));
    test::ListRecorder<EventTheme> themes(m_themes.watchAll());
    test::ListRecorder<Event> events(m_events.watchAll());
    ASSERT_TRUE(themes.waitForLists(1));
    ASSERT_TRUE(events.waitForLists(1));

    test::waitForTask(m_themes.delete_(QStringLiteral("theme-work")));
    ASSERT_TRUE(themes.waitForLists(2));
    ASSERT_TRUE(events.waitForLists(2));
    EXPECT_EQ(describe(themes.lists().back()), (QStringList{kDefaults[0], kDefaults[2], kDefaults[3]}));
    EXPECT_EQ(
        rows(QStringLiteral(R"(SELECT "id", "memo", "done", ifnull("theme_id", 'NULL') FROM "events" ORDER BY "id")")),
        (QStringList{QStringLiteral("e1|memo|1|NULL"), QStringLiteral("e2|memo|1|NULL"),
                     QStringLiteral("e3|memo|1|theme-meet")}));
}

TEST_F(LocalThemeRepositoryTest, DeleteOfAnUnusedThemeLeavesTheEventListAlone)
{
    test::ListRecorder<Event> events(m_events.watchAll());
    ASSERT_TRUE(events.waitForLists(1));
    test::waitForTask(m_themes.delete_(QStringLiteral("theme-study")));
    test::waitForTask(m_themes.delete_(QStringLiteral("no-such-theme")));
    settle(*m_database);
    EXPECT_EQ(events.lists().size(), 1);
    EXPECT_EQ(rows(QStringLiteral(R"(SELECT count(*) FROM "event_themes")")), QStringList{QStringLiteral("3")});
}

} // namespace
} // namespace velto
