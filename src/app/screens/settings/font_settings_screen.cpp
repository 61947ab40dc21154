/*
 * Puts a FontSettingsBody in a scroll pane under a top bar whose back arrow asks the navigator to
 * pop the page.
 */
#include "font_settings_screen.h"

#include "font_settings_body.h"
#include "widgets/buttons/icon_button.h"
#include "widgets/frame/navigator.h"
#include "widgets/page_top_bar.h"
#include "widgets/scroll/scroll_pane.h"

#include <QVBoxLayout>

using namespace Qt::Literals::StringLiterals;

namespace velto {

FontSettingsScreen::FontSettingsScreen(state::Container &container, QWidget *parent) : Page(u"글꼴"_s, parent)
{
    setObjectName(u"font-settings-screen"_s);
    auto *back = new IconButton(Icon::arrowBack, u"뒤로"_s);
    back->setObjectName(u"font-screen-back"_s);
    connect(back, &QAbstractButton::clicked, this, [this] { (void)Navigator::of(this)->maybePop(); });
    topBar()->addLeading(back);
    auto *scroll = new ScrollPane(ScrollPane::Height::room, {.margins = {16, 8, 16, 24}});
    // No onBack is passed, so the body adds no second header under this page's bar. The stretch
    // after it takes the spare height and keeps the body at the top.
    scroll->column()->addWidget(new FontSettingsBody(container));
    scroll->column()->addStretch(1);
    auto *box = new QVBoxLayout(body());
    box->setContentsMargins(0, 0, 0, 0);
    box->addWidget(scroll);
}

} // namespace velto
