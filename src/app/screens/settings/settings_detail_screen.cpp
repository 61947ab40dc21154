/*
 * Puts one category's page into a page of its own. The category's function builds the content
 * first, and its `fills` flag then decides whether that content gets the whole body or a back
 * button in the top bar and a padded scroll.
 */
#include "settings_detail_screen.h"

#include "settings_category.h"
#include "widgets/buttons/icon_button.h"
#include "widgets/frame/navigator.h"
#include "widgets/page_top_bar.h"
#include "widgets/scroll/scroll_pane.h"

#include <QVBoxLayout>

using namespace Qt::Literals::StringLiterals;

namespace velto {

SettingsDetailScreen::SettingsDetailScreen(state::Container &container, const SettingsCategory &category,
                                           QWidget *parent)
    : Page(category.title, parent)
{
    setObjectName(u"settings-page-"_s + category.id);
    auto *box = new QVBoxLayout(body());
    box->setContentsMargins(0, 0, 0, 0);
    QWidget *page = category.page(container);
    if (category.fills) {
        // Such a page brings its own header and its own way back.
        topBar()->hide();
        box->addWidget(page);
        return;
    }
    auto *back = new IconButton(Icon::arrowBack, u"뒤로"_s);
    back->setObjectName(u"settings-back"_s);
    // The navigator is looked up at the click, when this page already stands in one, not during
    // construction.
    connect(back, &QAbstractButton::clicked, this, [this] { (void)Navigator::of(this)->maybePop(); });
    topBar()->addLeading(back);
    auto *scroll = new ScrollPane(ScrollPane::Height::room, {.margins = {16, 8, 16, 24}});
    scroll->column()->addWidget(page);
    // Takes up the height left over, so a short page stays at the top.
    scroll->column()->addStretch(1);
    box->addWidget(scroll);
}

} // namespace velto
