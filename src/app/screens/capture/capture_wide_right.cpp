#include "capture_wide_right.h"

#include "capture_actions.h"
#include "capture_card_list.h"
#include "capture_confirm_card.h"
#include "capture_consent_parts.h"
#include "capture_error_box.h"
#include "capture_examples.h"
#include "capture_found_title.h"
#include "capture_none_view.h"
#include "capture_select_header.h"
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
        m_header = new CaptureSelectHeader(capture);
        column->addWidget(m_header);
        m_list = new ScrollPane(ScrollPane::Height::room);
        m_list->setObjectName(u"capture-review-list"_s);
        m_cards = new CaptureCardList(capture);
        m_list->column()->setContentsMargins(0, 2, 0, 16);
        m_list->column()->addWidget(m_cards);
        m_list->column()->addStretch(1);
        column->addWidget(m_list, 1);
        setVm(vm);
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
    return m_cards == nullptr ? nullptr : m_cards->row(index);
}

void CaptureWideRight::setVm(const CaptureVm &vm)
{
    if (m_cards == nullptr)
        return;
    m_header->setVm(vm);
    m_cards->setVm(vm);
}

} // namespace velto
