/*
 * Runs a table of cases over one preference file that two containers share. For each case the file
 * is filled, both containers load it, and only then does each carry out its step, so the second
 * step starts from a state that still shows what the first has changed. The file is read back
 * afterwards and compared key by key with what the case expects.
 */
#include "providers/chat/chat_style_providers.h"
#include "providers/look/calendar_background_providers.h"
#include "services/prefs/preference_store.h"
#include "support/state_fixture.h"
#include "support/temp_app_data.h"
#include "support/wait_for_task.h"

#include <QCoro/QCoroTask>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

using namespace Qt::Literals::StringLiterals;

// Two instances of the program on one data folder, each showing the settings it loaded at its
// start: a change of a setting kept in several keys, made in one, never puts back what the other
// changed in the same setting meanwhile.
namespace velto {
namespace {

using Step = std::function<QCoro::Task<bool>(state::Container &)>;

// One row of the table: what the file holds at first, one step for each program, and the entries
// that must be there at the end.
struct Case {
    const char *name;
    QList<PrefChange> stored;
    // In the one program, then in the other.
    Step first;
    Step second;
    // A key paired with nullopt must be gone from the file. Keys that are not listed are not
    // compared.
    QList<PrefChange> expected;
};

// Gives a missing key the same form as a removal in Case::expected, so that one comparison serves
// both.
[[nodiscard]] std::optional<PrefEntry> entryIn(const PreferenceDocument &document, const QString &key)
{
    return document.contains(key) ? std::optional(document.value(key)) : std::nullopt;
}

// A program's graph, and what keeps its settings alive.
struct Program {
    std::unique_ptr<state::Container> graph;
    // Declared after the graph, so the subscriptions are destroyed before the container they
    // belong to.
    std::vector<state::Subscription> kept;
};

class SettingsOfTwoPrograms : public test::StateTest
{
protected:
    void SetUp() override { ASSERT_TRUE(m_data.isValid()); }

    // Once it has loaded the three settings.
    [[nodiscard]] Program started()
    {
        Program program{.graph = makeContainer()};
        // The container is held by pointer, so it keeps its address when the program is returned.
        state::Container &graph = *program.graph;
        program.kept.push_back(graph.listen(calendarBackgroundProvider, [](const auto &) {}));
        program.kept.push_back(graph.listen(widgetPhotosProvider, [](const auto &) {}));
        program.kept.push_back(graph.listen(chatStyleProvider, [](const auto &) {}));
        // A setting that has not loaded yet equals its default. The wait therefore ends only if
        // the file holds something other than the default for each of the three.
        EXPECT_TRUE(settleUntil([&] {
            return graph.read(calendarBackgroundProvider) != CalendarBackground{} &&
                   graph.read(widgetPhotosProvider) != WidgetPhotos{} && graph.read(chatStyleProvider) != ChatStyle{};
        }));
        return program;
    }

    // Waits for the step's own result first, then lets what the step set off settle, so the next
    // program's step begins after this one is through.
    [[nodiscard]] bool done(const Step &step, const Program &program)
    {
        const bool kept = test::waitForTask(step(*program.graph));
        settle();
        return kept;
    }

    test::TempAppData m_data;
};

TEST_F(SettingsOfTwoPrograms, AChangeInTheOtherKeepsWhatTheFirstChanged)
{
    const QString monthFile = u"wphoto_month_1700000000000001.jpg"_s;
    // Every setting stored, so that each program's loaded state shows it.
    const QList<PrefChange> everything{
        {u"cal_bg_file"_s, PrefEntry(u"cal_bg_1700000000000000.jpg"_s)},
        {u"cal_bg_dim"_s, PrefEntry(0.5)},
        {u"wphoto_month_mode"_s, PrefEntry(u"own"_s)},
        {u"wphoto_month_file"_s, PrefEntry(monthFile)},
        {u"wphoto_list_mode"_s, PrefEntry(u"off"_s)},
        {u"chat_style_bg_image"_s, PrefEntry(u"chat_bg_1700000000000000.jpg"_s)},
        {u"chat_style_mine"_s, PrefEntry(qint64{0xFF000001})},
    };
    const Case cases[] = {
        {"a widget's picture dropped in one, another kind's mode chosen in the other",
         everything,
         [](state::Container &program) {
             // The copy drops the picture and keeps the loaded mode, so wphoto_month_file must go
             // while wphoto_month_mode stays own.
             const WidgetPhoto month = program.read(widgetPhotosProvider).of(WidgetKind::month);
             return program.notifier(widgetPhotosProvider)
                 .update(WidgetKind::month, month.copyWith({.own = CalendarBackground{}}));
         },
         [](state::Container &program) {
             // The list kind goes from off to same. This program still shows the month's picture,
             // which must not return to the file with this save.
             return program.notifier(widgetPhotosProvider).update(WidgetKind::list, {.mode = WidgetPhotoMode::same});
         },
         {{u"wphoto_month_file"_s, std::nullopt},
          {u"wphoto_month_mode"_s, PrefEntry(u"own"_s)},
          {u"wphoto_list_mode"_s, PrefEntry(u"same"_s)}}},
        {"the calendar's picture dropped in one, its veil changed in the other",
         everything,
         [](state::Container &program) { return program.notifier(calendarBackgroundProvider).clear(); },
         [](state::Container &program) {
             // Still names the picture the first program has cleared. Only the dim differs, 0.5 to
             // 0.7, so only that may reach the file.
             const CalendarBackground current = program.read(calendarBackgroundProvider);
             return program.notifier(calendarBackgroundProvider).update(current.copyWith({.dim = 0.7}));
         },
         {{u"cal_bg_file"_s, std::nullopt}, {u"cal_bg_dim"_s, PrefEntry(0.7)}}},
        {"the chat's picture dropped in one, a bubble colour chosen in the other",
         everything,
         [](state::Container &program) {
             const ChatStyle current = program.read(chatStyleProvider);
             return program.notifier(chatStyleProvider).update(current.copyWith({.clearBackgroundImage = true}));
         },
         [](state::Container &program) {
             // Loaded before the first step, so it still carries the background picture. The
             // stored colour of mine has to survive both steps, with theirs added beside it.
             const ChatStyle current = program.read(chatStyleProvider);
             return program.notifier(chatStyleProvider).update(current.copyWith({.theirs = 0xFF000002}));
         },
         {{u"chat_style_bg_image"_s, std::nullopt},
          {u"chat_style_mine"_s, PrefEntry(qint64{0xFF000001})},
          {u"chat_style_theirs"_s, PrefEntry(qint64{0xFF000002})}}},
    };
    const PreferenceStore store;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // The cases share one data folder, so the values an earlier case changed or removed are
        // written again.
        ASSERT_TRUE(test::waitForTask(store.setAll(c.stored)));
        // Both programs must have loaded before either step runs; one started later would already
        // see the first change.
        const Program one = started();
        const Program other = started();
        ASSERT_TRUE(done(c.first, one));
        ASSERT_TRUE(done(c.second, other));
        const std::optional<PreferenceDocument> saved = test::waitForTask(store.getAll());
        // An assertion rather than an expectation, since the loop below dereferences the result.
        ASSERT_TRUE(saved);
        for (const auto &[key, value] : c.expected)
            EXPECT_TRUE(entryIn(*saved, key) == value) << key.toStdString();
    }
}

} // namespace
} // namespace velto
