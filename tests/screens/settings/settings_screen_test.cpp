/*
 * Checks the settings hub over fakes: what it lists, how it changes between one pane and two, and
 * what the account and server cards say and ask. A test scripts m_account or m_checker, opens the
 * hub, taps widgets by name, then reads texts, dialogs and the fakes' counters. The fakes belong
 * to the fixture, so a failure, status or counter carries over to a hub opened later in the same
 * test. Emplacing an answer holds the fetch or check open, which shows the loading state until the
 * test resolves or fails it.
 */
#include "screens/settings/category_row.h"
#include "screens/settings/settings_screen.h"
#include "settings_fixture.h"
#include "support/test_records.h"
#include "widgets/buttons/icon_button.h"
#include "widgets/buttons/text_button.h"
#include "widgets/feedback/message_bar.h"
#include "widgets/rows/switch_row.h"
#include "widgets/scroll/scroll_pane.h"
#include "widgets/text_view.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QLineEdit>

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

using namespace std::chrono_literals;

namespace velto {
namespace {

// Opens the hub directly in a window, without the shell around it, and reads its widgets by object
// name.
class SettingsHub : public test::SettingsTest
{
protected:
    // Script the fakes before calling this, as the hub may fetch the profile and check the server
    // while it opens. The importer is made first because makeSettingsContainer() takes m_importer
    // as it is at that moment. It has no local store here, so a test of importing has to build its
    // own container.
    SettingsScreen *openHub(QSize size = kWideWindow, std::optional<AppUser> user = kUser)
    {
        useLocalStore(false);
        makeSettingsContainer(std::move(user));
        return show(new SettingsScreen(container()), size);
    }

    [[nodiscard]] QString textOf(const QString &key) const
    {
        const auto *view = find<TextView>(key);
        return view == nullptr ? u"<none>"_s : view->text();
    }

    [[nodiscard]] bool selected(const QString &id) const
    {
        return find<CategoryRow>(u"settings-"_s + id)->isSelected();
    }
};

TEST_F(SettingsHub, ListsTheTenCategoriesInOrder)
{
    openHub();
    const QStringList ids{u"display"_s, u"calendarBg"_s, u"ai"_s,   u"chat"_s,  u"notifications"_s,
                          u"widget"_s,  u"blocked"_s,    u"help"_s, u"about"_s, u"support"_s};
    const QList<CategoryRow *> rows = find(u"settings-list"_s)->findChildren<CategoryRow *>();
    // Must stop the test on a mismatch: the loop below indexes rows by the positions in ids.
    ASSERT_EQ(rows.size(), ids.size());
    for (qsizetype i = 0; i < ids.size(); ++i)
        EXPECT_EQ(rows[i]->objectName(), u"settings-"_s + ids[i]);
    for (const QString &anchor :
         {u"settings.account"_s, u"settings.list"_s, u"settings.help"_s, u"settings.calendarBg"_s})
        EXPECT_TRUE(has(anchor)) << anchor.toStdString();
    EXPECT_EQ(textOf(u"app-version"_s), u"벨토 · 출시 전 버전 2"_s);
}

TEST_F(SettingsHub, TwoPanesFromAWindowOfEightHundredPixels)
{
    struct Case {
        int width;
        bool twoPanes;
    };
    // 800 and 799 stand on either side of the limit. Nothing is tapped, so "display" is the
    // category chosen at the start; the narrow layout neither opens nor highlights it.
    for (const Case c : {Case{800, true}, Case{799, false}, Case{1280, true}, Case{400, false}}) {
        const SettingsScreen *hub = openHub({c.width, 720});
        EXPECT_EQ(hub->hasTwoPanes(), c.twoPanes) << c.width;
        EXPECT_EQ(has(u"settings-detail-display"_s), c.twoPanes) << c.width;
        EXPECT_EQ(selected(u"display"_s), c.twoPanes) << "only two panes highlight the chosen row";
    }
}

TEST_F(SettingsHub, TheChosenCategoryOutlivesSwitchesBetweenTheLayouts)
{
    SettingsScreen *hub = openHub();
    tap(u"settings-help"_s);
    EXPECT_TRUE(has(u"settings-detail-help"_s));
    EXPECT_TRUE(selected(u"help"_s));
    EXPECT_FALSE(selected(u"display"_s));

    // One pixel under the limit. The page opened here is a visit of its own: "about" leaves
    // selectedId() at "help", so widening to 800 brings back the help pane.
    resizeWindow({799, 720});
    EXPECT_FALSE(hub->hasTwoPanes());
    tap(u"settings-about"_s);
    EXPECT_TRUE(has(u"settings-page-about"_s)) << "narrow, a category opens as its own page";
    EXPECT_EQ(hub->selectedId(), u"help"_s);
    tap(u"settings-back"_s);
    EXPECT_FALSE(has(u"settings-page-about"_s));

    resizeWindow({800, 720});
    EXPECT_TRUE(has(u"settings-detail-help"_s));
    EXPECT_FALSE(has(u"settings-detail-about"_s));
}

TEST_F(SettingsHub, OnlyTheChatPageFillsThePaneWithoutTitleOrScroll)
{
    openHub();
    for (const QString &id : {u"chat"_s, u"display"_s, u"support"_s}) {
        tap(u"settings-"_s + id);
        QWidget *detail = find(u"settings-detail-"_s + id);
        ASSERT_NE(detail, nullptr) << id.toStdString();
        const bool fills = id == u"chat"_s;
        // The detail widget is itself the ScrollPane for ordinary pages; for "chat" the cast must
        // give null, as that page stands in the pane directly.
        EXPECT_EQ(qobject_cast<ScrollPane *>(detail) == nullptr, fills) << id.toStdString();
        EXPECT_EQ(has(u"settings-detail-title"_s), !fills) << id.toStdString();
    }
}

TEST_F(SettingsHub, ASwitchRowWhoseSubtitleWrapsGrowsToHoldEveryLine)
{
    // 860 leaves the notifications pane so narrow that the subtitle takes two lines.
    for (const int width : {860, 1000, 1280, 400}) {
        SCOPED_TRACE(width);
        showHubInShellRoom({width, 720}, m_look);
        tap(u"settings-notifications"_s);
        auto *row = find<SwitchRow>(u"birthday-alert-switch"_s);
        ASSERT_NE(row, nullptr);
        const QList<TextView *> texts = row->findChildren<TextView *>();
        // The texts are told apart by position, title first and subtitle second, so a third label
        // in the row would make the checks below read the wrong ones.
        ASSERT_EQ(texts.size(), 2);
        const TextView &title = *texts[0];
        const TextView &subtitle = *texts[1];
        // Proves that 860 really is the wrapping case; without it the height checks could pass on
        // a subtitle of one line at every width.
        if (width == 860) {
            EXPECT_EQ(subtitle.linesAt(subtitle.width()).size(), 2);
        }
        EXPECT_GE(row->height(), row->heightForWidth(row->width()));
        EXPECT_GE(subtitle.height(), subtitle.heightForWidth(subtitle.width())) << "no line cut";
        EXPECT_GT(subtitle.y(), title.geometry().bottom()) << "the title stands over the subtitle";
        // The subtitle's lower edge is mapped into the row's coordinates, so the check holds
        // whichever widget inside the row is its parent.
        EXPECT_LE(subtitle.mapTo(row, QPoint(0, subtitle.height())).y(), row->height());
    }
}

TEST_F(SettingsHub, WithoutAUserTheListStartsWithTheCategories)
{
    openHub(kWideWindow, std::nullopt);
    EXPECT_FALSE(has(u"account-card"_s));
    EXPECT_FALSE(has(u"settings.account"_s));
    EXPECT_TRUE(has(u"settings-list"_s));
}

TEST_F(SettingsHub, TheCardNamesTheUserByNicknameElseByTheAddress)
{
    m_account->profile.nickname.clear();
    openHub();
    EXPECT_EQ(textOf(u"account-nickname"_s), u"soyeon"_s);
    EXPECT_EQ(textOf(u"account-email"_s), u"soyeon@example.com"_s);
    EXPECT_EQ(textOf(u"account-friend-code"_s), u"VELTO7"_s);
}

TEST_F(SettingsHub, TheCodeReadsLoadingThenTheCodeAndCopiesOnlyOnceLoaded)
{
    // Keeps fetchProfile() waiting, so the card has the user but no profile yet: the name comes
    // from the address and the code cannot be copied.
    m_account->profileAnswer.emplace();
    openHub();
    EXPECT_EQ(textOf(u"account-friend-code"_s), u"불러오는 중..."_s);
    EXPECT_EQ(textOf(u"account-nickname"_s), u"soyeon"_s);
    EXPECT_FALSE(find(u"account-copy-code"_s)->isEnabled());

    m_account->profileAnswer->resolve(true);
    settle();
    EXPECT_EQ(textOf(u"account-nickname"_s), u"소연"_s);
    ASSERT_TRUE(find(u"account-copy-code"_s)->isEnabled());
    // Emptied first, so a code left on the clipboard earlier cannot pass for this copy.
    QGuiApplication::clipboard()->clear();
    tap(u"account-copy-code"_s);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), u"VELTO7"_s);
    EXPECT_EQ(messageText(), u"친구 코드를 복사했어요"_s);
    // 1900 ms is just inside the two seconds; the further 200 ms make 2100 and pass them.
    advance(1900ms);
    EXPECT_EQ(messageText(), u"친구 코드를 복사했어요"_s);
    advance(200ms);
    EXPECT_EQ(messageText(), QString()) << "the message lasts two seconds";
}

TEST_F(SettingsHub, AFailedProfileShowsADashAndNoCopy)
{
    m_account->profileAnswer.emplace();
    openHub();
    // The waiting fetchProfile() throws this failure, so the profile ends in an error and not in
    // an empty value.
    m_account->profileAnswer->fail(std::make_exception_ptr(AuthFailure(AuthFailureKind::offline)));
    ASSERT_TRUE(settleUntil([&] { return textOf(u"account-friend-code"_s) == u"-"_s; }));
    EXPECT_EQ(textOf(u"account-friend-code"_s), u"-"_s);
    EXPECT_FALSE(find(u"account-copy-code"_s)->isEnabled());
}

TEST_F(SettingsHub, DeletionIsOfferedOnlyForTheWordTyped)
{
    openHub();
    tap(u"account-delete"_s);
    ASSERT_TRUE(has(u"delete-account-dialog"_s));
    auto *field = find<QLineEdit>(u"delete-account-input"_s);
    ASSERT_NE(field, nullptr);
    EXPECT_TRUE(field->hasFocus());
    struct Case {
        QString typed;
        bool enabled;
    };
    // Spaces around the word are ignored, but a longer or shorter word is refused. The accepted
    // word comes last because the tap below needs the button enabled.
    for (const Case &c : {Case{u""_s, false}, Case{u"탈퇴해"_s, false}, Case{u"  탈퇴 "_s, true}, Case{u"탈"_s, false},
                          Case{u"탈퇴"_s, true}}) {
        field->setText(c.typed);
        EXPECT_EQ(find(u"delete-account-confirm"_s)->isEnabled(), c.enabled) << c.typed.toStdString();
    }
    tap(u"delete-account-confirm"_s);
    EXPECT_EQ(m_account->deletions, 1);
    EXPECT_EQ(messageText(), u"탈퇴를 신청했어요. 3일 안에 다시 로그인하면 취소할 수 있어요"_s);
}

TEST_F(SettingsHub, CancellingTheDeletionAsksNothing)
{
    openHub();
    tap(u"account-delete"_s);
    // With the word typed the confirm button could be used, so it is the cancel button alone that
    // keeps the count at 0.
    find<QLineEdit>(u"delete-account-input"_s)->setText(u"탈퇴"_s);
    tap(u"delete-account-cancel"_s);
    EXPECT_FALSE(has(u"delete-account-dialog"_s));
    EXPECT_EQ(m_account->deletions, 0);
    EXPECT_EQ(messageText(), QString());
}

TEST_F(SettingsHub, AFailedDeletionSaysWhy)
{
    struct Case {
        std::exception_ptr failure;
        QString message;
    };
    // An AuthFailure is shown with its own message; another exception gets the page's general
    // sentence, so "boom" never reaches the user.
    const Case cases[] = {
        {std::make_exception_ptr(AuthFailure(AuthFailureKind::offline)),
         AuthFailure(AuthFailureKind::offline).message()},
        {std::make_exception_ptr(std::runtime_error("boom")), u"탈퇴하지 못했어요. 잠시 후 다시 시도해 주세요"_s},
    };
    for (const Case &c : cases) {
        m_account->failure = c.failure;
        openHub();
        tap(u"account-delete"_s);
        find<QLineEdit>(u"delete-account-input"_s)->setText(u"탈퇴"_s);
        tap(u"delete-account-confirm"_s);
        EXPECT_EQ(messageText(), c.message);
        // The failed request must leave the user signed in, with the card still there to try
        // again.
        EXPECT_TRUE(has(u"account-card"_s));
    }
}

TEST_F(SettingsHub, SignOutAsksFirstAndSaysWhenItFails)
{
    openHub();
    tap(u"account-signout"_s);
    ASSERT_TRUE(has(u"signout-dialog"_s));
    tap(u"signout-cancel"_s);
    EXPECT_EQ(m_account->signOuts, 0);

    tap(u"account-signout"_s);
    tap(u"signout-confirm"_s);
    EXPECT_EQ(m_account->signOuts, 1);
    // FakeAccount counts the sign-out but does not report the user as gone, so the hub stays open
    // and the failing attempt below can use it.
    EXPECT_EQ(messageText(), QString()) << "the gate shows the sign-in pages; nothing to say here";

    m_account->failure = std::make_exception_ptr(AuthFailure(AuthFailureKind::offline));
    tap(u"account-signout"_s);
    tap(u"signout-confirm"_s);
    // The same offline failure that a deletion explains with its own message gives one fixed
    // sentence here.
    EXPECT_EQ(messageText(), u"로그아웃하지 못했어요. 잠시 후 다시 시도해 주세요"_s);
}

TEST_F(SettingsHub, ImportWithNothingOnTheDeviceSaysSoWithoutAsking)
{
    // openHub() leaves the importer without a local store, so there is nothing to count and no
    // question to ask.
    openHub();
    tap(u"account-import"_s);
    EXPECT_EQ(messageText(), u"옮길 일정이 이 기기에 없어요"_s);
    EXPECT_FALSE(has(u"import-dialog"_s));
}

TEST_F(SettingsHub, ImportAsksWithTheCountOfTheDevicesItems)
{
    openHub();
    // Replaces the importer openHub() made. The container already built still holds the old one,
    // so a new container and a new screen follow once the events are in.
    useLocalStore(true);
    m_localStore->events().update([](QList<Event> &events) {
        events << test::plainEvent(u"카페"_s, QDateTime(QDate(2026, 10, 1), QTime(9, 0)))
               << test::plainEvent(u"운동"_s, QDateTime(QDate(2026, 10, 2), QTime(9, 0)));
    });
    makeSettingsContainer(kUser);
    show(new SettingsScreen(container()));
    tap(u"account-import"_s);
    ASSERT_TRUE(has(u"import-dialog"_s));
    // Two events and no photos make the count 2.
    EXPECT_EQ(find(u"import-dialog"_s)->accessibleName(), u"이 기기의 일정·사진 2개를 내 계정으로 옮길까요?"_s);
    tap(u"import-later"_s);
    EXPECT_FALSE(has(u"import-dialog"_s));
    // Putting the import off must copy nothing: the account's store stays as empty as it began.
    EXPECT_TRUE(m_accountStore->events().rows().isEmpty());
}

// Builds on SettingsHub for openHub() and textOf(); m_checker decides what the card shows.
class ServerCardStates : public SettingsHub
{
protected:
    [[nodiscard]] bool retryShown() const { return has(u"server-status-retry"_s); }
};

TEST_F(ServerCardStates, ShowsEachStateAndNeverTheAddress)
{
    struct Case {
        ServerStatus status;
        QString title;
        QString detail;
    };
    const QString failed = u"서버에 연결하지 못했어요"_s;
    // An empty detail means the label must be absent. The ok status carries "example.test", which
    // must not appear; for notConfigured the card's own hint replaces the checker's text, while a
    // failed check's text is shown as it came.
    const Case cases[] = {
        {{ServerStatusKind::ok, u"example.test"_s}, u"서버에 연결됐어요"_s, {}},
        {{ServerStatusKind::notConfigured, u"URL 과 키가 아직 없어요"_s},
         u"Supabase 설정이 필요해요"_s,
         u"빌드 값이나 환경 변수 VELTO_SUPABASE_URL 에 Project URL 을, VELTO_SUPABASE_KEY 에 Publishable key 를 넣어 "
         u"주세요"_s},
        {{ServerStatusKind::failed, u"서버 응답 502"_s}, failed, u"서버 응답 502"_s},
    };
    for (const Case &c : cases) {
        m_checker->status = c.status;
        openHub();
        EXPECT_EQ(textOf(u"server-status-title"_s), c.title);
        EXPECT_EQ(has(u"server-status-detail"_s), !c.detail.isEmpty()) << c.title.toStdString();
        if (!c.detail.isEmpty()) {
            EXPECT_EQ(textOf(u"server-status-detail"_s), c.detail);
        }
        EXPECT_TRUE(retryShown());
        const QWidget *card = find(u"server-status-card"_s);
        const QWidget *icon = find(u"server-status-icon"_s);
        const QWidget *title = find(u"server-status-title"_s);
        // Icon and title are both mapped into the card, as their own positions count from their
        // parents. One pixel of difference is allowed for rounding of the middles.
        const int iconMiddle = icon->mapTo(card, icon->rect().center()).y();
        const int titleMiddle = title->mapTo(card, title->rect().center()).y();
        const int titleTop = title->mapTo(card, QPoint()).y();
        if (c.detail.isEmpty()) {
            EXPECT_NEAR(iconMiddle, titleMiddle, 1) << "beside a title alone, on its middle";
        } else {
            EXPECT_LE(icon->mapTo(card, QPoint()).y(), titleTop + 4) << "above a detail, at the top";
        }
    }
}

TEST_F(ServerCardStates, TheConfigurationHintShowsWholeWhileAServersTextKeepsToFourLines)
{
    // The hint tells the user what to set, so it may not be cut even in the narrow window.
    for (const QSize size : {kWideWindow, kNarrowWindow}) {
        m_checker->status = {ServerStatusKind::notConfigured, {}};
        openHub(size);
        EXPECT_FALSE(find<TextView>(u"server-status-detail"_s)->isCut()) << size.width();
    }
    // Twelve repeats are far more than four lines hold at this width, so the label has to cut the
    // text.
    m_checker->status = {ServerStatusKind::failed, QString(u"게이트웨이가 응답하지 않았어요. "_s).repeated(12)};
    openHub(kNarrowWindow);
    EXPECT_TRUE(find<TextView>(u"server-status-detail"_s)->isCut());
}

TEST_F(ServerCardStates, ACheckRunningHidesTheButtonAndAFailedCheckShowsItsText)
{
    // check() now waits on this answer and does not read m_checker->status.
    m_checker->answer.emplace();
    openHub();
    EXPECT_EQ(textOf(u"server-status-title"_s), u"확인하는 중..."_s);
    EXPECT_FALSE(retryShown());
    EXPECT_FALSE(has(u"server-status-detail"_s));

    // The check throws here instead of returning a failed status; the card must show the same
    // title for both, with the exception's message as the detail.
    m_checker->answer->fail(std::make_exception_ptr(AuthFailure(AuthFailureKind::serverUnreachable)));
    ASSERT_TRUE(settleUntil([&] { return retryShown(); }));
    EXPECT_EQ(textOf(u"server-status-title"_s), u"서버에 연결하지 못했어요"_s);
    EXPECT_EQ(textOf(u"server-status-detail"_s), AuthFailure(AuthFailureKind::serverUnreachable).message());
}

TEST_F(ServerCardStates, CheckAgainRunsTheCheckOnceMore)
{
    m_checker->status = {ServerStatusKind::notConfigured, {}};
    openHub();
    // Opening the hub runs one check by itself, so the retry below makes the count 2.
    EXPECT_EQ(m_checker->checks, 1);
    // Set after the first check has ended, so just the repeated one is held open and its loading
    // title can be read.
    m_checker->answer.emplace();
    tap(u"server-status-retry"_s);
    EXPECT_EQ(m_checker->checks, 2);
    EXPECT_EQ(textOf(u"server-status-title"_s), u"확인하는 중..."_s);
    m_checker->answer->resolve({ServerStatusKind::notConfigured, {}});
    ASSERT_TRUE(settleUntil([&] { return retryShown(); }));
    EXPECT_EQ(textOf(u"server-status-title"_s), u"Supabase 설정이 필요해요"_s);
}

} // namespace
} // namespace velto
