/*
 * Draws the signed-out pages and saves the pictures under names that begin with auth-. A test
 * lists its pages as a name, a maker and an optional step that fills the page in, and renderAll()
 * goes through that list entry for each look it is handed: make, theme, size, show, prepare, grab.
 * The tests compare no pixels, so a changed layout passes here and shows up only in the pictures.
 */
#include "providers/account/account_providers.h"
#include "screens/auth/auth_screen.h"
#include "screens/auth/check_mail_screen.h"
#include "screens/auth/email_sign_in_screen.h"
#include "screens/auth/pending_deletion_screen.h"
#include "screens/auth/sign_up_screen.h"
#include "screens/auth/terms_screen.h"
#include "state/container.h"
#include "support/gui/pointer.h"
#include "support/gui/reduced_motion.h"
#include "support/gui/render_look.h"
#include "support/long_texts.h"
#include "support/settle.h"
#include "support/temp_app_data.h"
#include "theme/theme_scope.h"
#include "widgets/auth/auth_field.h"

#include <QKeyEvent>
#include <QLineEdit>

#include <functional>

using namespace Qt::Literals::StringLiterals;

namespace velto {
namespace {

// A missing key fails the test, but the assertion returns from this helper only and the
// preparation goes on with its next step.
void typeInto(QWidget *root, const QString &key, const QString &text)
{
    auto *field = test::findByKey<AuthField>(root, key);
    ASSERT_NE(field, nullptr);
    for (const QChar character : text) {
        QKeyEvent event(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(character));
        QCoreApplication::sendEvent(field->input(), &event);
    }
}

// Every signed-out page, wide and narrow, light and dark, written to renders/ for a person to
// look at.
class AuthRender : public ::testing::Test
{
protected:
    struct Page {
        QString name;
        std::function<QWidget *(state::Container &)> make;
        // Puts the page in the state the picture shows.
        std::function<void(QWidget *)> prepare;
    };

    void renderAll(const Page &page) { renderAll(page, m_container); }

    // Takes the container as a parameter so that a test can draw its pages from a graph with
    // overrides.
    void renderAll(const Page &page, state::Container &container)
    {
        test::saveRenders(u"auth-"_s + page.name, [&](const test::RenderLook &look) {
            // The page has no parent, so it is owned here, and each look starts from a new one
            // that no earlier preparation has touched.
            const std::unique_ptr<QWidget> shown(page.make(container));
            // Set before the page is shown, so it is never laid out or painted in another theme
            // first.
            setTheme(shown.get(), look.theme());
            shown->resize(look.size);
            shown->show();
            test::settleEvents();
            // An empty function means that the page is drawn as it opens. Calling an empty
            // std::function would throw.
            if (page.prepare)
                page.prepare(shown.get());
            // Whatever the preparation typed or tapped has to reach the layout before the grab.
            test::settleEvents();
            return shown->grab().toImage();
        });
    }

    // Members are destroyed in reverse order, so the container goes before the data folder.
    test::TempAppData m_data;
    test::ReducedMotion m_reducedMotion;
    state::Container m_container;
};

TEST_F(AuthRender, EveryPage)
{
    // The filled-in pages show unmet rules on purpose: the sign-up password has no digit, its
    // confirmation is one letter short, and one agreement is ticked. The deletion page gets a
    // fixed date and time, so its picture does not change with the day of the run.
    const Page pages[] = {
        {u"welcome"_s, [](state::Container &c) { return new AuthScreen(c); }, {}},
        {u"sign-in-error"_s, [](state::Container &c) { return new EmailSignInScreen(c, u"someone@example"_s); },
         [](QWidget *page) {
             typeInto(page, u"auth-password"_s, u"password1"_s);
             test::Pointer().tap(test::findByKey(page, u"auth-submit"_s));
         }},
        {u"sign-up-rules"_s, [](state::Container &c) { return new SignUpScreen(c); },
         [](QWidget *page) {
             typeInto(page, u"auth-nickname"_s, u"벨토친구"_s);
             typeInto(page, u"auth-email"_s, u"someone@example.com"_s);
             typeInto(page, u"auth-password"_s, u"password"_s);
             typeInto(page, u"auth-password-confirm"_s, u"passwor"_s);
             test::Pointer().tap(test::findByKey(page, u"agree-terms"_s));
         }},
        {u"check-mail"_s, [](state::Container &c) { return new CheckMailScreen(c, u"someone@example.com"_s); }, {}},
        {u"pending-deletion"_s,
         [](state::Container &c) { return new PendingDeletionScreen(c, QDateTime(QDate(2026, 3, 1), QTime(9, 30))); },
         {}},
        {u"terms"_s, [](state::Container &) { return new TermsScreen(TermsKind::service); }, {}},
        {u"privacy"_s, [](state::Container &) { return new TermsScreen(TermsKind::privacy); }, {}},
    };
    for (const Page &page : pages)
        renderAll(page);
}

// The pages with social buttons, Apple's sign-in switched on in the test's graph.
TEST_F(AuthRender, ThePagesWithApple)
{
    state::Container appleOn({state::overrideValue(appleSignInEnabledProvider, true)});
    // The names differ from those in EveryPage, so the pictures with Apple's button do not take
    // the place of the ones without it.
    const Page pages[] = {
        {u"welcome-apple"_s, [](state::Container &c) { return new AuthScreen(c); }, {}},
        {u"sign-in-apple"_s, [](state::Container &c) { return new EmailSignInScreen(c, QString()); }, {}},
    };
    for (const Page &page : pages)
        renderAll(page, appleOn);
}

// The pages that show what the user typed, with the longest nickname and an address as long as
// a mail server takes.
TEST_F(AuthRender, TheLongestTexts)
{
    // 64 letters is the most a mail address may have before the @; with the 43 characters that
    // follow, the address is 107 long and has no space to break at.
    const QString email = QString(64, u'a') + u"@mail.example-university-of-somewhere.ac.kr"_s;
    // The lambdas hold their own copy of the address, since they run later, inside renderAll().
    const Page pages[] = {
        {u"sign-up-long"_s, [](state::Container &c) { return new SignUpScreen(c); },
         [email](QWidget *page) {
             typeInto(page, u"auth-nickname"_s, test::longTexts::nickname);
             typeInto(page, u"auth-email"_s, email);
             typeInto(page, u"auth-password"_s, u"password1234"_s);
             typeInto(page, u"auth-password-confirm"_s, u"password1234"_s);
         }},
        {u"sign-in-long"_s, [email](state::Container &c) { return new EmailSignInScreen(c, email); }, {}},
        {u"check-mail-long"_s, [email](state::Container &c) { return new CheckMailScreen(c, email); }, {}},
    };
    for (const Page &page : pages)
        renderAll(page);
}

} // namespace
} // namespace velto
