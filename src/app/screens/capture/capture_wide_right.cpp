#include "capture_wide_right.h"

#include "capture_actions.h"
#include "capture_confirm_card.h"
#include "capture_consent_parts.h"
#include "capture_error_box.h"
#include "capture_examples.h"
#include "capture_none_view.h"
#include "capture_review_view.h"
#include "widgets/capture/capture_found_title.h"
#include "widgets/capture/capture_result_card.h"
#include "widgets/scroll/scroll_pane.h"

#include <QVBoxLayout>

using namespace Qt::Literals::StringLiterals;

namespace velto {

namespace {
constexpr double kHeadingSize = 20;
const QString kHint = u"번호를 누르면 캡처에서 어디인지 보여 줘요"_s;
} // namespace

CaptureWideRight::CaptureWideRight(const CaptureVm &vm, const CaptureActions &capture, QWidget *parent)
    : QWidget(parent)
{
    setObjectName(u"capture-wide-right"_s);
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    if (!vm.shownStatus().consented) {
        m_list = new ScrollPane(ScrollPane::Height::room);
        m_list->setObjectName(u"capture-consent"_s);
        QVBoxLayout *items = m_list->column();
        items->setContentsMargins(0, 0, 0, 16);
        items->setSpacing(16);
        items->addWidget(captureConsentTitle());
        items->addWidget(captureConsentInfo(vm.shownStatus().dailyLimit));
        items->addStretch(1);
        column->addWidget(m_list);
        return;
    }
    if (vm.phase == CapturePhase::review && vm.items.isEmpty()) {
        column->addWidget(new CaptureNoneView([&capture] { capture.reset(); }));
        return;
    }
    if (vm.phase == CapturePhase::review) {
        setObjectName(u"capture-review"_s);
        column->setSpacing(10);
        column->addWidget(new CaptureFoundTitle(int(vm.items.size()), kHeadingSize, kHint));
        column->addWidget(captureSelectHeader(vm, capture));
        m_list = new ScrollPane(ScrollPane::Height::room);
        m_list->setObjectName(u"capture-review-list"_s);
        QWidget *cards = captureCardList(vm, capture);
        m_list->column()->setContentsMargins(0, 2, 0, 16);
        m_list->column()->addWidget(cards);
        m_list->column()->addStretch(1);
        for (int i = 0; i < cards->layout()->count(); ++i)
            m_rows.append(cards->layout()->itemAt(i)->widget());
        column->addWidget(m_list, 1);
        return;
    }
    m_list = new ScrollPane(ScrollPane::Height::room);
    m_list->setObjectName(u"capture-home"_s);
    QVBoxLayout *items = m_list->column();
    items->setContentsMargins(0, 0, 0, 16);
    items->setSpacing(16);
    items->addWidget(new CaptureExamples);
    if (!vm.images.isEmpty())
        items->addWidget(new CaptureConfirmCard(vm));
    if (vm.error)
        items->addWidget(new CaptureErrorBox(*vm.error));
    items->addStretch(1);
    column->addWidget(m_list);
}

QWidget *CaptureWideRight::row(int index) const
{
    return index >= 0 && index < m_rows.size() ? m_rows[index] : nullptr;
}

void CaptureWideRight::setHighlight(std::optional<int> highlight)
{
    for (qsizetype i = 0; i < m_rows.size(); ++i) {
        if (auto *card = qobject_cast<CaptureResultCard *>(m_rows[i]))
            card->setHighlighted(highlight == i);
    }
}

} // namespace velto
