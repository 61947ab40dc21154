/*
 * Lays out the consent as a scrolling list of pieces over a bar that stays at the bottom. The
 * constructor builds the frame once, and both it and setVm go through follow, which hands the list
 * its pieces and the bar its busy state. The daily limit and the busy flag are thus applied in a
 * single place.
 */
#include "capture_consent_view.h"

#include "capture_consent_parts.h"
#include "capture_hero_card.h"
#include "capture_piece.h"
#include "widgets/lists/keyed_list.h"
#include "widgets/scroll/scroll_pane.h"

#include <QVBoxLayout>

using namespace Qt::Literals::StringLiterals;

namespace velto {

CaptureConsentView::CaptureConsentView(int dailyLimit, bool busy, std::function<void()> agree, QWidget *parent)
    : QWidget(parent), m_pieces(new KeyedList), m_bar(new CaptureConsentBar(busy, std::move(agree)))
{
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    auto *list = new ScrollPane(ScrollPane::Height::room);
    list->setObjectName(u"capture-consent"_s);
    QVBoxLayout *items = list->column();
    items->setContentsMargins(20, 16, 20, 16);
    items->setSpacing(0);
    items->addWidget(m_pieces);
    // Takes up spare height below the pieces, so they stay at the top of a tall pane.
    items->addStretch(1);
    column->addWidget(list, 1);
    column->addWidget(m_bar);
    follow(dailyLimit, busy);
}

void CaptureConsentView::setVm(const CaptureVm &vm)
{
    follow(vm.shownStatus().dailyLimit, vm.busy);
}

void CaptureConsentView::follow(int dailyLimit, bool busy)
{
    // The hero, title and steps depend on nothing that changes, so they have a key only. The info
    // piece also carries the daily limit as its value, and its builder captures the number by
    // copy, so it does not rely on this call's arguments.
    m_pieces->setItems({KeyedItem(u"hero"_s, [] { return new CaptureHeroCard; }),
                        KeyedItem(u"title"_s, [] { return captureConsentTitle(); }).placed({.spaceBefore = 22}),
                        KeyedItem(u"steps"_s, [] { return captureStepRow(); }).placed({.spaceBefore = 16}),
                        capturePiece(u"info"_s, dailyLimit, [dailyLimit] {
                            return captureConsentInfo(dailyLimit);
                        }).placed({.spaceBefore = 14})});
    m_bar->setBusy(busy);
}

} // namespace velto
