/*
 * Builds the right panel for the state it is given: consent, an empty review, a review with cards,
 * or the home pieces. The constructor settles between cards and pieces, and setVm afterwards
 * refreshes whichever was made, so entering or leaving the review takes a new panel. Consent and
 * home share one keyed list made by piecesIn, which lets setVm move from the first to the second
 * in place.
 */
#include "capture_wide_right.h"

#include "capture_actions.h"
#include "capture_card_list.h"
#include "capture_confirm_card.h"
#include "capture_consent_parts.h"
#include "capture_error_box.h"
#include "capture_examples.h"
#include "capture_found_title.h"
#include "capture_none_view.h"
#include "capture_piece.h"
#include "capture_select_header.h"
#include "widgets/lists/keyed_list.h"
#include "widgets/scroll/scroll_pane.h"

#include <QVBoxLayout>

#include <utility>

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
        // piecesIn has to come before setVm, which fills the list it creates.
        column->addWidget(piecesIn(u"capture-consent"_s));
        setVm(vm);
        return;
    }
    if (vm.phase == CapturePhase::review && vm.items.isEmpty()) {
        // Nothing is kept for setVm to refresh here: this view is the same for every state that
        // leads to it.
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
        // The header and the cards are made together, so setVm tests just the cards before
        // updating both.
        m_cards = new CaptureCardList(capture);
        m_list->column()->setContentsMargins(0, 2, 0, 16);
        m_list->column()->addWidget(m_cards);
        m_list->column()->addStretch(1);
        column->addWidget(m_list, 1);
        setVm(vm);
        return;
    }
    column->addWidget(piecesIn(u"capture-home"_s));
    setVm(vm);
}

// Sets m_list and m_pieces and returns the pane without a parent; the caller's layout takes it
// over.
ScrollPane *CaptureWideRight::piecesIn(const QString &key)
{
    m_list = new ScrollPane(ScrollPane::Height::room);
    m_list->setObjectName(key);
    QVBoxLayout *items = m_list->column();
    items->setContentsMargins(0, 0, 0, 16);
    m_pieces = new KeyedList;
    m_pieces->setSpacing(16);
    items->addWidget(m_pieces);
    items->addStretch(1);
    return m_list;
}

// Null outside a review with cards, so callers have to check before using the row.
QWidget *CaptureWideRight::row(int index) const
{
    return m_cards == nullptr ? nullptr : m_cards->row(index);
}

void CaptureWideRight::setVm(const CaptureVm &vm)
{
    if (m_cards != nullptr) {
        m_header->setVm(vm);
        m_cards->setVm(vm);
    }
    if (m_pieces == nullptr)
        return;
    if (!vm.shownStatus().consented) {
        const int limit = vm.shownStatus().dailyLimit;
        // The title never varies and has no value, while the info is tied to the daily limit, the
        // one number it shows from the state.
        m_pieces->setItems({KeyedItem(u"title"_s, [] { return captureConsentTitle(); }),
                            capturePiece(u"info"_s, limit, [limit] { return captureConsentInfo(limit); })});
        return;
    }
    // The order of the list is the order on screen: examples, then the confirm card if pictures
    // are held, then whatever the error helper adds.
    QList<KeyedItem> pieces{KeyedItem(u"examples"_s, [] { return new CaptureExamples; })};
    if (!vm.images.isEmpty()) {
        pieces.append(captureConfirmPiece(vm));
    }
    appendCaptureErrorPiece(pieces, vm);
    m_pieces->setItems(std::move(pieces));
}

} // namespace velto
