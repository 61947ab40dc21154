/*
 * Turns the capture state into one keyed entry per found event and hands the list to the base
 * class, which asks each entry's builder for a widget. A builder refreshes the card it is given or
 * makes a new one, and connects signals only for the new one. Clicks, hovering and edits go out
 * through the capture actions, which are held by reference and must outlive the list.
 */
#include "capture_card_list.h"

#include "capture_actions.h"
#include "capture_result_card.h"

using namespace Qt::Literals::StringLiterals;

namespace velto {

namespace {

// What a card shows, compared as a whole. The number counts too, so a card that moves in the list
// differs even when its item is unchanged.
struct CardInputs {
    CaptureItem item;
    int number = 0;
    bool highlighted = false;

    friend bool operator==(const CardInputs &, const CardInputs &) = default;
};

} // namespace

CaptureCardList::CaptureCardList(const CaptureActions &capture, QWidget *parent)
    : KeyedList(Qt::Vertical, parent), m_capture(capture)
{
    setSpacing(10);
}

void CaptureCardList::setVm(const CaptureVm &vm)
{
    QList<KeyedItem> cards;
    for (int i = 0; i < vm.items.size(); ++i) {
        const QString id = vm.items[i].candidate.id;
        cards.append(KeyedItem(id, CardInputs{vm.items[i], i + 1, vm.highlight == i},
                               [this, id](const CardInputs &shown, QWidget *previous) -> QWidget * {
                                   // A reused card keeps its first connections, so only its data
                                   // is replaced.
                                   if (auto *kept = qobject_cast<CaptureResultCard *>(previous)) {
                                       kept->setData(shown.item, shown.number, shown.highlighted);
                                       return kept;
                                   }
                                   auto *card = new CaptureResultCard(shown.item, shown.number, shown.highlighted,
                                                                      [this, id] { m_capture.edit(id); });
                                   card->setObjectName(u"candidate-"_s + id);
                                   connect(card, &QAbstractButton::clicked, card, [this, card, id] {
                                       // Reads the item from the card at the time of the click,
                                       // because the inputs seen at creation may have been
                                       // replaced since.
                                       if (card->item().selectable())
                                           m_capture.toggle(id);
                                   });
                                   connect(card, &CaptureResultCard::hovered, card, [this, card](bool inside) {
                                       // The number is counted from 1 and the highlight from 0, so
                                       // card 3 highlights index 2; leaving a card clears the
                                       // highlight.
                                       m_capture.highlight(inside ? std::optional<int>(card->number() - 1)
                                                                  : std::nullopt);
                                   });
                                   return card;
                               }));
    }
    setItems(std::move(cards));
}

QWidget *CaptureCardList::row(int index) const
{
    return index >= 0 && index < widgets().size() ? widgets()[index] : nullptr;
}

} // namespace velto
