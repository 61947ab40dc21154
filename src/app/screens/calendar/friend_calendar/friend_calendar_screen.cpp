/*
 * Wraps the calendar body in a page with a back button and the friend's dot in its top bar, and
 * offers a function that pushes that page.
 */
#include "friend_calendar_screen.h"

#include "friend_calendar_body.h"
#include "friend_calendar_rules.h"
#include "friend_title.h"
#include "widgets/buttons/icon_button.h"
#include "widgets/frame/navigator.h"
#include "widgets/page_top_bar.h"

#include <QVBoxLayout>

using namespace Qt::Literals::StringLiterals;

namespace velto {

namespace {
// What the top bar puts between its pieces.
constexpr int kBarSpacing = 8;
} // namespace

// The body is made non-compact, so it scrolls by itself and leaves the title to the page, and
// without an overlay value, so its switch stays hidden.
FriendCalendarScreen::FriendCalendarScreen(state::Container &container, const Friendship &friendship, QWidget *parent)
    : Page(friendCalendarTitle(friendship), parent), m_body(new FriendCalendarBody(container, friendship, false))
{
    auto *back = new IconButton(Icon::arrowBack, u"뒤로"_s);
    back->setObjectName(u"friend-cal-back"_s);
    connect(back, &QAbstractButton::clicked, this, [this] { (void)Navigator::of(this)->maybePop(); });
    topBar()->addLeading(back);
    topBar()->addLeading(new FriendTitleDot(friendCalendarColor(friendship), kBarSpacing));

    auto *column = new QVBoxLayout(body());
    column->setContentsMargins(0, 0, 0, 0);
    column->addWidget(m_body);
}

QCoro::Task<std::optional<NoResult>> openFriendCalendar(const QWidget *context, state::Container &container,
                                                        const Friendship &friendship)
{
    // The builder keeps its own copy of the friendship but only a pointer to the container, which
    // must outlive the page.
    return pushPage(context, [held = &container, friendship] { return new FriendCalendarScreen(*held, friendship); });
}

} // namespace velto
