#include "upcoming_plans_screen.h"

#include "plan_tile.h"
#include "widgets/buttons/icon_button.h"
#include "widgets/frame/navigator.h"
#include "widgets/page_top_bar.h"
#include "widgets/scroll/scroll_pane.h"
#include "widgets/text_view.h"

#include <QVBoxLayout>

using namespace Qt::Literals::StringLiterals;

namespace velto {

namespace {

constexpr TextLook kEmptyLook{&AppTextTheme::bodyMedium, &VeltoColors::inkSoft};
constexpr int kRowGap = 10;

} // namespace

UpcomingPlansScreen::UpcomingPlansScreen(const QList<PlanView> &plans, Open onOpen, QWidget *parent)
    : Page(u"다가오는 약속"_s, parent)
{
    auto *back = new IconButton(Icon::arrowBack, u"뒤로"_s);
    back->setObjectName(u"plans-back"_s);
    connect(back, &QAbstractButton::clicked, this, [this] { (void)Navigator::of(this)->maybePop(); });
    topBar()->addLeading(back);

    auto *page = new QVBoxLayout(body());
    page->setContentsMargins(0, 0, 0, 0);
    page->setSpacing(0);
    if (plans.isEmpty()) {
        auto *empty = new TextView(u"다가오는 약속이 없어요"_s, kEmptyLook);
        empty->setObjectName(u"plans-empty"_s);
        page->addWidget(empty, 1, Qt::AlignCenter);
        return;
    }
    auto *list = new ScrollPane(ScrollPane::Height::room, {.margins = QMargins(16, 8, 16, 24)});
    list->setObjectName(u"plans-list"_s);
    page->addWidget(list, 1);
    QVBoxLayout *rows = list->column();
    rows->setSpacing(kRowGap);
    for (const PlanView &view : plans) {
        auto *row = new PlanTile(view, PlanTile::Kind::row);
        connect(row, &PlanTile::openRequested, this, [onOpen](const PlanView &opened) { onOpen(opened); });
        rows->addWidget(row);
    }
    rows->addStretch(1);
}

} // namespace velto
