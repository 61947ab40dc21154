/*
 * Tests the dialog that creates and edits themes and the sheet that lists and deletes them, on a
 * real window over a local store. A test works the widgets by their keys, the write goes through
 * the theme repository, and the result comes back through the list the providers watch. That
 * return takes time, so tests wait for the list to change before they check it. Failed writes come
 * from a repository that refuses them or from a simulated full disk, and have to leave the dialog,
 * the typed name and the stored themes as they were.
 */
#include "data/sync_exception.h"
#include "providers/data/data_providers.h"
#include "screens/calendar/month/day_disc.h"
#include "screens/calendar/themes/theme_edit_dialog.h"
#include "screens/calendar/themes/theme_manager.h"
#include "screens/calendar/themes/theme_rules.h"
#include "state/state.h"
#include "support/full_disk.h"
#include "support/gui/keyboard_walk.h"
#include "support/gui/local_store_fixture.h"
#include "support/gui/render_look.h"
#include "support/in_memory_repositories.h"
#include "support/test_records.h"
#include "support/wait_for_task.h"
#include "widgets/frame/page.h"
#include "widgets/text_view.h"

#include <QAbstractButton>
#include <QLineEdit>
#include <QTest>

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

namespace velto {
namespace {

// Saves fail with the backend's message until told otherwise.
class RefusingThemes final : public ThemeRepository
{
public:
    // Watching is passed on even while writes are refused, so the list on screen keeps working.
    ListStream<EventTheme> watchAll() override { return m_inner->watchAll(); }
    QCoro::Task<> save(EventTheme theme) override
    {
        // Counted before the refusal, so failed attempts are included: one failure and one success
        // make 2.
        ++saves;
        // Read at each call, so a test can change the flag between two attempts on the same open
        // dialog.
        if (refuse)
            throw SyncException(u"빛깔을 저장하지 못했어요"_s);
        co_await m_inner->save(std::move(theme));
    }
    QCoro::Task<> delete_(QString id) override
    {
        if (refuse)
            throw SyncException(u"빛깔을 지우지 못했어요"_s);
        co_await m_inner->delete_(std::move(id));
    }

    explicit RefusingThemes(std::shared_ptr<ThemeRepository> inner) : m_inner(std::move(inner)) {}

    // Governs both saving and deleting. A test that needs a theme in the store has to lift it
    // first.
    bool refuse = true;
    int saves = 0;

private:
    std::shared_ptr<ThemeRepository> m_inner;
};

// The program's window over the local store in a temporary folder: a blank page to open dialogs
// and sheets from, the message bar, and the state graph for them.
class ThemeDialogsTest : public test::LocalStoreScreenTest
{
protected:
    // Replacements for providers are taken here because the container is built in this
    // constructor, before a test body runs.
    explicit ThemeDialogsTest(std::vector<state::Override> overrides = {})
    {
        m_look = lightTheme(AppFont::pretendard);
        makeContainer(std::move(overrides));
        showPage();
        // The two listeners do nothing with the values; they hold a subscription to both lists for
        // the whole test.
        m_keep = m_container->listen(themesProvider, [](const auto &) {});
        m_keepEvents = m_container->listen(eventsProvider, [](const auto &) {});
        // Waits for the first list, which lets tests dereference themes() directly. It is an
        // EXPECT because the ASSERT macros return from the function and cannot be used in a
        // constructor.
        EXPECT_TRUE(settleUntil([this] { return themes().has_value(); }));
    }

    void TearDown() override
    {
        // The subscriptions end before the base class tears down its part of the fixture.
        m_keep.cancel();
        m_keepEvents.cancel();
        LocalStoreScreenTest::TearDown();
    }

    [[nodiscard]] std::optional<QList<EventTheme>> themes() const { return m_container->read(themesProvider).latest(); }
    // Unlike themes(), this gives an empty list both when there are no events and when none have
    // loaded yet.
    [[nodiscard]] QList<Event> events() const { return m_container->read(eventsProvider).latestOr({}); }

    // Saves the theme and waits until the list holds it.
    void saveTheme(const EventTheme &theme)
    {
        // The finished write is not enough: the list is updated through its own stream, so the
        // second wait is needed before a test may rely on the theme.
        test::waitForTask(m_container->read(themeRepositoryProvider)->save(theme));
        EXPECT_TRUE(settleUntil([&] { return find(theme.id).has_value(); }));
    }

    // Also empty while no list has loaded, so a caller that needs the theme waits for it first.
    [[nodiscard]] std::optional<EventTheme> find(const QString &id) const
    {
        for (const EventTheme &theme : themes().value_or(QList<EventTheme>{})) {
            if (theme.id == id)
                return theme;
        }
        return std::nullopt;
    }

    [[nodiscard]] std::optional<EventTheme> named(const QString &name) const
    {
        for (const EventTheme &theme : themes().value_or(QList<EventTheme>{})) {
            if (theme.name == name)
                return theme;
        }
        return std::nullopt;
    }

    template <typename W = QWidget>
    [[nodiscard]] W *key(const QString &name) const
    {
        return test::findByKey<W>(m_window.get(), name);
    }

    void openDialog(std::optional<EventTheme> theme = std::nullopt)
    {
        (void)launch(showThemeEditDialog(m_page, std::move(theme)));
        settle();
    }

    void pressEnter()
    {
        // The key goes to the name field itself, so it does not matter which widget holds the
        // focus.
        QTest::keyClick(key<QLineEdit>(u"theme-name-field"_s), Qt::Key_Return);
        settle();
    }

    // Awaits the task and drops its result, so a test can go on working a dialog that is still
    // open. The task is taken by value and lives in this coroutine for as long as it is awaited.
    static QCoro::Task<> launch(QCoro::Task<> task) { co_await std::move(task); }

    state::Subscription m_keep;
    state::Subscription m_keepEvents;
};

TEST_F(ThemeDialogsTest, ANewThemeIsSavedOnceWithTheNextOrder)
{
    // The store begins with themes of its own; one more goes far down the order.
    saveTheme({.id = u"a"_s, .name = u"일"_s, .colorValue = 0xFFC8623A, .sortOrder = 30});
    // Taken before the dialog opens, because the proposed colour depends on the themes that exist
    // at that moment.
    const QList<EventTheme> before = *themes();
    openDialog();
    EXPECT_TRUE(key<QAbstractButton>(swatchKey(initialThemeColor(before)))->isChecked())
        << "the first colour not taken";
    EXPECT_TRUE(key(u"theme-preview-existing"_s)->isVisible());
    key<QLineEdit>(u"theme-name-field"_s)->insert(u"운동"_s);
    EXPECT_EQ(key<TextView>(u"theme-name-count"_s)->text(), u"2/12"_s);
    QLineEdit *field = key<QLineEdit>(u"theme-name-field"_s);
    // Both Enter keys are pressed with no settling in between, so the second arrives right after
    // the first has asked for a save; only one theme may come of it.
    QTest::keyClick(field, Qt::Key_Enter);
    QTest::keyClick(field, Qt::Key_Return);
    ASSERT_TRUE(settleUntil([this] { return named(u"운동"_s).has_value(); }));
    // Gives a second save, if there were one, time to reach the list before the themes are
    // counted.
    settle();
    EXPECT_EQ(themes()->size(), before.size() + 1) << "saved once";
    const EventTheme made = *named(u"운동"_s);
    EXPECT_EQ(made.colorValue, initialThemeColor(before));
    // One more than the highest order in the list, 30.
    EXPECT_EQ(made.sortOrder, 31);
    EXPECT_TRUE(m_window->findChildren<QWidget *>(u"theme-edit-dialog"_s).isEmpty()) << "closed after saving";
}

TEST_F(ThemeDialogsTest, ADuplicateNameDimsTheButtonAndEnterDoesNothing)
{
    saveTheme({.id = u"a"_s, .name = u"Work"_s, .colorValue = 0xFFC8623A});
    const qsizetype count = themes()->size();
    openDialog();
    // The typed name differs from Work only in case and outer spaces, which do not make it a new
    // name.
    QTest::keyClicks(key<QLineEdit>(u"theme-name-field"_s), u" work "_s);
    EXPECT_TRUE(key(u"theme-name-dup"_s)->isVisible());
    EXPECT_FALSE(key(u"theme-submit"_s)->isEnabled());
    pressEnter();
    EXPECT_NE(key(u"theme-edit-dialog"_s), nullptr) << "still open";
    EXPECT_EQ(themes()->size(), count);
}

TEST_F(ThemeDialogsTest, TheNameTakesTwelveCharacters)
{
    openDialog();
    // Thirteen letters are typed one by one, and the last one is not taken.
    QTest::keyClicks(key<QLineEdit>(u"theme-name-field"_s), u"abcdefghijklm"_s);
    EXPECT_EQ(key<QLineEdit>(u"theme-name-field"_s)->text().size(), 12);
    EXPECT_EQ(key<TextView>(u"theme-name-count"_s)->text(), u"12/12"_s);
}

// A name counts and takes characters as a reader sees them: an emoji, even one joined from several,
// is one, however many UTF-16 units it takes.
TEST_F(ThemeDialogsTest, TheNameCountsAndTakesCharactersAsAReaderSeesThem)
{
    // Three emoji of two UTF-16 units each and two joiners of one unit make 8 units that are read
    // as one character.
    const QString family = u"\U0001F468\u200D\U0001F469\u200D\U0001F467"_s;
    struct Case {
        const char *name;
        QString typed;
        QString kept;
        QString count;
    };
    // The first name has four characters in five units: two syllables, a space and an emoji.
    // Twelve families take 96 units and still fill the count exactly, so the syllable after them
    // is dropped.
    const Case cases[] = {
        {"a word and an emoji", u"운동 💪"_s, u"운동 💪"_s, u"4/12"_s},
        {"thirteen emoji", u"💪"_s.repeated(13), u"💪"_s.repeated(12), u"12/12"_s},
        {"joined emoji", family.repeated(12) + u"가"_s, family.repeated(12), u"12/12"_s},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        openDialog();
        auto *field = key<QLineEdit>(u"theme-name-field"_s);
        // The whole text goes in at once, as with a paste, so the limit has to cut it between
        // characters and not inside one.
        field->insert(c.typed);
        EXPECT_EQ(field->text(), c.kept);
        EXPECT_EQ(key<TextView>(u"theme-name-count"_s)->text(), c.count);
        // Each case gets a new window, so that the lookups by key cannot find the dialog of the
        // case before.
        closeWindow();
        showPage();
    }
}

// The counter full of emoji, in every look.
TEST_F(ThemeDialogsTest, ANameOfTwelveEmoji)
{
    // The function runs for each look and builds its own page in that look's size and theme; the
    // image it returns is the one that gets saved.
    test::saveRenders(u"calendar-theme-dialog-emoji"_s, [this](const test::RenderLook &look) {
        m_page = show(new Page, look.size, look.theme());
        openDialog();
        // ⛹ and ⚽ take one UTF-16 unit and the others two, so the length of the string is not the
        // count on screen.
        const QString twelve = u"💪🏃🧘🚴🏊⛹🤸🏋🥊🎾⚽🏀"_s;
        key<QLineEdit>(u"theme-name-field"_s)->insert(twelve);
        settle();
        EXPECT_EQ(key<QLineEdit>(u"theme-name-field"_s)->text(), twelve);
        EXPECT_EQ(key<TextView>(u"theme-name-count"_s)->text(), u"12/12"_s);
        return m_window->grab().toImage();
    });
}

TEST_F(ThemeDialogsTest, EditingKeepsTheIdAndOrderAndAnOddColourIsAnExtraSwatch)
{
    const EventTheme odd{.id = u"a"_s, .name = u"일"_s, .colorValue = 0xFF123456, .sortOrder = 5};
    saveTheme(odd);
    openDialog(odd);
    EXPECT_TRUE(key<QAbstractButton>(u"theme-color-ff123456"_s)->isChecked());
    // Moves the choice from the extra swatch to one of the fixed colours; a swatch key ends in the
    // colour's eight hex digits.
    m_pointer.tap(key(u"theme-color-ff6b8e23"_s));
    QLineEdit *name = key<QLineEdit>(u"theme-name-field"_s);
    // With everything selected, the insert replaces the old name instead of adding to it.
    name->selectAll();
    name->insert(u"회사"_s);
    m_pointer.tap(key(u"theme-submit"_s));
    // The id is in the list from the start, so the wait is for the new name and not for the theme
    // to appear.
    ASSERT_TRUE(settleUntil([this] { return find(u"a"_s)->name == u"회사"_s; }));
    EXPECT_EQ(find(u"a"_s)->sortOrder, 5);
    EXPECT_EQ(find(u"a"_s)->colorValue, 0xFF6B8E23u);
}

// The refusing store, made before the graph that serves it.
struct RefusingStore {
    // Kept under its concrete type so that tests can reach the flag and the counter. The themes
    // behind it live in memory.
    std::shared_ptr<RefusingThemes> refusing = std::make_shared<RefusingThemes>(
        std::make_shared<test::InMemoryThemeRepository>(std::make_shared<test::InMemoryStore>()));
};

// The local store cannot grow: each write says so in Korean, and what the user chose stays.
// In a window as narrow as the program's, the colours keep seven to a row inside the dialog, and
// Tab goes from the name through them in the order they stand to the buttons, each showing that it
// has the focus.
TEST_F(ThemeDialogsTest, TheColoursFitANarrowWindowAndTabGoesThroughThemInOrder)
{
    const EventTheme odd{.id = u"a"_s, .name = u"일"_s, .colorValue = 0xFF123456, .sortOrder = 5};
    saveTheme(odd);
    // Keyboard focus needs an active window, and the walk with Tab below depends on it.
    m_window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(m_window.get()));
    struct Case {
        int windowWidth;
        std::optional<EventTheme> edited;
    };
    // The narrower window also gets the extra swatch of the odd colour, which makes it the tighter
    // case.
    for (const Case &c : {Case{400, std::nullopt}, Case{360, odd}}) {
        SCOPED_TRACE(c.windowWidth);
        m_window->resize(c.windowWidth, 800);
        openDialog(c.edited);
        QWidget *dialog = key(u"theme-edit-dialog"_s);
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(dialog->width(), c.windowWidth - 2 * ThemeEditDialog::sideInset);
        // Builds the keys in the order expected on screen: the fixed colours, then the edited
        // theme's own colour if there is one, then the plus button. Both the rows and the Tab
        // order are checked against this list.
        QStringList colors;
        for (const quint32 color : fixedThemeColors)
            colors.append(swatchKey(color));
        if (c.edited)
            colors.append(swatchKey(c.edited->colorValue));
        colors.append(u"theme-color-plus"_s);
        const QRect inside = dialog->rect().adjusted(24, 0, -24, 0);
        for (qsizetype index = 0; index < colors.size(); ++index) {
            const QWidget *swatch = key(colors.at(index));
            ASSERT_NE(swatch, nullptr) << colors.at(index).toStdString();
            const QRect place(swatch->mapTo(dialog, QPoint()), swatch->size());
            EXPECT_TRUE(inside.contains(place)) << colors.at(index).toStdString();
            // The key of the first swatch in the same row: index 9 gives 9 - 9 % 7 = 7. Equal tops
            // show that the two share a row.
            const QWidget *rowStart = key(colors.at(index - index % 7));
            EXPECT_EQ(place.top(), rowStart->mapTo(dialog, QPoint()).y()) << "seven to a row";
        }

        key(u"theme-name-field"_s)->setFocus(Qt::TabFocusReason);
        settle();
        QStringList visited;
        // Focus was put on the name field first, so the round begins with the first colour. Focus
        // contrast is measured for the colour stops alone.
        for (QWidget *stop : test::tabRound()) {
            visited.append(test::keyOf(stop));
            if (colors.contains(test::keyOf(stop))) {
                EXPECT_GE(test::focusContrast(m_window.get(), stop), test::plainFocusContrast)
                    << test::keyOf(stop).toStdString();
            }
        }
        // One entry more than there are colours, so that the stop straight after them has to be
        // the cancel button.
        EXPECT_EQ(visited.mid(0, colors.size() + 1), colors + QStringList{u"theme-cancel"_s});
        // Closes the dialog so that the next width works with one of its own.
        key<QAbstractButton>(u"theme-cancel"_s)->click();
        settle();
    }
}

TEST_F(ThemeDialogsTest, OnAFullDiskTheWritesAreToldAndNothingTypedIsLost)
{
    // Saved before the disk is full, so that there is a theme whose deletion can fail.
    saveTheme({.id = u"work"_s, .name = u"일"_s, .colorValue = 0xFFC8623A});
    const QString full = u"저장하지 못했어요. 저장 공간을 확인해 주세요"_s;
    {
        // The disk counts as full until the end of this block; the stored themes are checked after
        // it.
        const test::FullDisk disk;
        openDialog();
        key<QLineEdit>(u"theme-name-field"_s)->insert(u"운동"_s);
        pressEnter();
        EXPECT_TRUE(settleUntil([&] { return messageText() == full; }));
        ASSERT_NE(key(u"theme-edit-dialog"_s), nullptr);
        EXPECT_EQ(key<QLineEdit>(u"theme-name-field"_s)->text(), u"운동"_s);
        m_pointer.tap(key(u"theme-cancel"_s));
        settle();

        // The second failure shows the same text, so the first message has to go, or the wait
        // below would end on it without a failed deletion.
        m_messages->hideCurrent();
        (void)launch(showThemeManager(m_page));
        settle();
        m_pointer.tap(key(u"theme-delete-work"_s));
        m_pointer.tap(key(u"theme-delete-confirm"_s));
        EXPECT_TRUE(settleUntil([&] { return messageText() == full; }));
    }
    // Neither write got through: the theme to delete is still there, and the new one was not
    // stored.
    EXPECT_TRUE(find(u"work"_s).has_value());
    EXPECT_FALSE(named(u"운동"_s).has_value());
}

// The order of the bases matters. RefusingStore is built first, so its repository exists when the
// constructor below copies it into the override handed to ThemeDialogsTest.
class FailingSaveTest : public RefusingStore, public ThemeDialogsTest
{
protected:
    FailingSaveTest()
        : ThemeDialogsTest({state::overrideWith(
              themeRepositoryProvider,
              [repository = refusing](state::Ref &) -> std::shared_ptr<ThemeRepository> { return repository; })})
    {
    }
};

TEST_F(FailingSaveTest, AFailedSaveIsToldAndAnotherTryWorks)
{
    openDialog();
    key<QLineEdit>(u"theme-name-field"_s)->insert(u"운동"_s);
    pressEnter();
    settle();
    EXPECT_EQ(messageText(), u"빛깔을 저장하지 못했어요"_s);
    EXPECT_NE(key(u"theme-edit-dialog"_s), nullptr);
    // The dialog is still open and the name is not typed again, so the second Enter succeeds only
    // if the first failure kept the text and released the dialog.
    refusing->refuse = false;
    pressEnter();
    EXPECT_EQ(refusing->saves, 2) << "the dialog was not left locked";
    EXPECT_TRUE(settleUntil([this] { return named(u"운동"_s).has_value(); }));
}

TEST_F(FailingSaveTest, AFailedDeletionIsToldAndTheThemeStays)
{
    // Refusal is lifted just long enough to store the theme whose deletion is to fail.
    refusing->refuse = false;
    test::waitForTask(refusing->save({.id = u"work"_s, .name = u"일"_s, .colorValue = 0xFFC8623A}));
    refusing->refuse = true;
    // The theme has to be in the watched list before the manager opens, so that its row is there
    // to tap.
    ASSERT_TRUE(settleUntil([this] { return find(u"work"_s).has_value(); }));
    (void)launch(showThemeManager(m_page));
    settle();
    m_pointer.tap(key(u"theme-delete-work"_s));
    m_pointer.tap(key(u"theme-delete-confirm"_s));
    settle();
    EXPECT_EQ(messageText(), u"빛깔을 지우지 못했어요"_s);
    EXPECT_TRUE(find(u"work"_s).has_value());
    EXPECT_NE(key(u"theme-row-work"_s), nullptr);
}

class ThemeManagerTest : public ThemeDialogsTest
{
protected:
    void openManager()
    {
        (void)launch(showThemeManager(m_page));
        settle();
    }
};

TEST_F(ThemeManagerTest, DeletingAThemeKeepsItsEntries)
{
    const EventTheme work{.id = u"work"_s, .name = u"일"_s, .colorValue = 0xFFC8623A};
    saveTheme(work);
    QList<Event> entries;
    for (int index = 0; index < 3; ++index) {
        Event event = test::plainEvent(u"회의 %1"_s.arg(index), QDateTime(QDate(2025, 3, 7), QTime(9 + index, 0)));
        // All three events point at the theme, so its deletion has to clear the reference in each
        // of them.
        event.themeId = work.id;
        entries.append(event);
    }
    test::waitForTask(m_container->read(eventRepositoryProvider)->saveAll(entries));
    ASSERT_TRUE(settleUntil([this] { return events().size() == 3; }));
    openManager();
    m_pointer.tap(key(u"theme-delete-work"_s));
    const QWidget *question = key(u"theme-delete-dialog"_s);
    ASSERT_NE(question, nullptr);
    EXPECT_EQ(question->accessibleName(), u"\"일\" 빛깔을 삭제할까요?"_s);
    m_pointer.tap(key(u"theme-delete-confirm"_s));
    ASSERT_TRUE(settleUntil([this] { return !find(u"work"_s).has_value(); }));
    // The events are waited for separately, since their list may change later than the list of
    // themes. The size is part of the condition because all_of is true for an empty list, so lost
    // events would otherwise pass.
    ASSERT_TRUE(settleUntil([this] {
        const QList<Event> now = events();
        return now.size() == 3 &&
               std::all_of(now.begin(), now.end(), [](const Event &event) { return !event.themeId.has_value(); });
    }));
    settle();
    // Searches the window by object name, so even a row that was merely hidden would be found.
    EXPECT_TRUE(m_window->findChildren<QWidget *>(u"theme-row-work"_s).isEmpty()) << "the sheet follows the list";
}

TEST_F(ThemeManagerTest, CancellingTheQuestionDeletesNothing)
{
    saveTheme({.id = u"work"_s, .name = u"일"_s, .colorValue = 0xFFC8623A});
    const qsizetype count = themes()->size();
    openManager();
    m_pointer.tap(key(u"theme-delete-work"_s));
    QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    // The key event goes straight to the question, whatever has the focus. sendEvent delivers it
    // before returning and does not take ownership, so it can live on the stack.
    QApplication::sendEvent(key(u"theme-delete-dialog"_s), &escape);
    settle();
    EXPECT_TRUE(m_window->findChildren<QWidget *>(u"theme-delete-dialog"_s).isEmpty());
    EXPECT_EQ(themes()->size(), count);
}

TEST_F(ThemeManagerTest, TheSubtitleIsTheStoredColourAndTheDiscTheAdaptedOne)
{
    // The dark theme is set before the sheet opens, because the difference between the stored
    // colour and the drawn one shows under it.
    useTheme(darkTheme(AppFont::pretendard));
    saveTheme({.id = u"work"_s, .name = u"일"_s, .colorValue = 0xFFC8623A});
    openManager();
    const QWidget *row = key(u"theme-row-work"_s);
    // The search starts from the row, since the keys inside it do not contain the theme's id.
    EXPECT_EQ(test::findByKey<TextView>(row, u"theme-row-hex"_s)->text(), u"#C8623A"_s);
    const auto *disc = test::findByKey<DayDisc>(row, u"theme-row-disc"_s);
    ASSERT_NE(disc, nullptr);
    // The disc is filled with E8794F while the text still reads C8623A: adapting the colour
    // affects the drawing and not the value shown as stored.
    EXPECT_EQ(disc->look().fill, QColor::fromRgba(0xFFE8794F));
}

} // namespace
} // namespace velto
