/*
 * Opens the signed-out screens from coroutines: each one makes a builder for its screen and awaits
 * pushPage or replacePage with it. The container is passed as a pointer and dereferenced when the
 * builder runs, so it must not be null and must still exist then.
 */
#include "auth_routes.h"

#include "check_mail_screen.h"
#include "email_sign_in_screen.h"
#include "sign_up_screen.h"
#include "terms_screen.h"
#include "widgets/frame/open_route.h"

namespace velto {

// Each builder is a named local: a capturing lambda made inside the co_await expression is
// destroyed twice by GCC 12.

ScreenAction openTerms(QWidget *from, TermsKind kind)
{
    const auto build = [kind] { return new TermsScreen(kind); };
    // The builder lives in the coroutine's frame, so it stays valid for as long as this wait
    // lasts.
    co_await pushPage(from, build);
}

ScreenAction openEmailSignIn(QWidget *from, state::Container *container)
{
    const auto build = [container] { return new EmailSignInScreen(*container, QString()); };
    co_await pushPage(from, build);
}

ScreenAction replaceWithSignIn(QWidget *page, state::Container *container, QString email)
{
    // The address is captured by value, giving the builder its own copy.
    const auto build = [container, email] { return new EmailSignInScreen(*container, email); };
    co_await replacePage(page, build);
}

ScreenAction replaceWithSignUp(QWidget *page, state::Container *container)
{
    const auto build = [container] { return new SignUpScreen(*container); };
    co_await replacePage(page, build);
}

ScreenAction replaceWithCheckMail(QWidget *page, state::Container *container, QString email)
{
    const auto build = [container, email] { return new CheckMailScreen(*container, email); };
    co_await replacePage(page, build);
}

} // namespace velto
