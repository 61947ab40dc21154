#include "data/remote/calendar_tables.h"
#include "data/remote/supabase_table.h"
#include "repositories/supabase_photo_repository.h"
#include "screens/photos/day_note_card.h"
#include "support/gui/screen_fixture.h"
#include "support/local_backend.h"
#include "support/scripted_account.h"
#include "support/signed_in_user.h"
#include "support/temp_app_data.h"
#include "support/wait_for_task.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

using namespace Qt::Literals::StringLiterals;

// The day's one-line note and who its store belongs to, with two users of the local test backend
// taking turns on one device.
namespace velto {
namespace {

const QDate kDay(2025, 5, 5);

class DayNoteUsers : public test::ScreenTest
{
protected:
    DayNoteUsers()
    {
        // Each user's tables go through that user's own client, as after their own sign-in.
        const RemoteTableFactory tables = [this](const TableKey &table, const QString &userId) {
            backend::SupabaseClient &client = userId == m_first.id() ? m_first.client() : m_second.client();
            return std::unique_ptr<RemoteTable>(std::make_unique<SupabaseTable>(client, table, userId));
        };
        makeContainer({state::overrideValue(authServiceProvider, std::shared_ptr<AuthService>(m_account)),
                       state::overrideValue(remoteTableFactoryProvider, tables)});
    }

    ~DayNoteUsers() override
    {
        closeContainer();
        test::LocalBackend::shared().control(u"reset"_s);
    }

    void signIn(const test::SignedInUser &user)
    {
        m_account->report(AppUser{.id = user.id(), .email = user.user().email});
        settle();
    }

    [[nodiscard]] static QList<DayNote> notesOf(const test::SignedInUser &user)
    {
        SupabaseNoteRepository notes(
            std::make_unique<SupabaseTable>(user.client(), CalendarTables::dayNotes, user.id()));
        return test::waitForTask(firstList(notes.watchAll()));
    }

    // The local store of the signed-out moment lives in a folder of the test's own.
    test::TempAppData m_data;
    test::SignedInUser m_first{u"첫째"_s};
    test::SignedInUser m_second{u"둘째"_s};
    std::shared_ptr<test::ScriptedAuthService> m_account = std::make_shared<test::ScriptedAuthService>();
};

TEST_F(DayNoteUsers, WhatOneUserTypedNeverLandsInTheNextUsersStore)
{
    signIn(m_first);
    auto *card = show(new DayNoteCard(container(), kDay), kNarrowWindow);
    m_window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(m_window.get()));
    card->field()->setFocus(Qt::MouseFocusReason);
    // Key presses carrying the text, as a keyboard's input gives Korean letters.
    for (const QChar letter : u"바다 보러 감"_s) {
        QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(letter));
        QCoreApplication::sendEvent(card->field(), &press);
    }

    // Signed out while the field is still being typed in, then the next user signs in.
    m_account->report(std::nullopt);
    settle();
    signIn(m_second);
    closeWindow();
    settle();

    EXPECT_TRUE(notesOf(m_second).isEmpty()) << "the second user's store holds nothing of the first's";
    const QList<DayNote> first = notesOf(m_first);
    EXPECT_TRUE(first.isEmpty() || first.front().text == u"바다 보러 감"_s) << "the first user's store or nowhere";
}

} // namespace
} // namespace velto
