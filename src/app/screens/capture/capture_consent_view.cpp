#include "capture_consent_view.h"

#include "capture_consent_parts.h"
#include "capture_hero_card.h"
#include "widgets/scroll/scroll_pane.h"

#include <QVBoxLayout>

using namespace Qt::Literals::StringLiterals;

namespace velto {

CaptureConsentView::CaptureConsentView(int dailyLimit, bool busy, std::function<void()> agree, QWidget *parent)
    : QWidget(parent)
{
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    auto *list = new ScrollPane(ScrollPane::Height::room);
    list->setObjectName(u"capture-consent"_s);
    QVBoxLayout *items = list->column();
    items->setContentsMargins(20, 16, 20, 16);
    items->setSpacing(0);
    items->addWidget(new CaptureHeroCard);
    items->addSpacing(22);
    items->addWidget(captureConsentTitle());
    items->addSpacing(16);
    items->addWidget(captureStepRow());
    items->addSpacing(14);
    items->addWidget(captureConsentInfo(dailyLimit));
    items->addStretch(1);
    column->addWidget(list, 1);
    column->addWidget(new CaptureConsentBar(busy, std::move(agree)));
}

} // namespace velto
