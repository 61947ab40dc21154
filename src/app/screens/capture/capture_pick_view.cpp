/*
 * Fills a scrolling list and a find bar below it from the capture value. The constructor builds
 * the parts that stay, and each setVm call lists the pieces that fit the value: the pick box and
 * examples without pictures, the selection and confirmation with them. The keyed list compares
 * each piece's inputs to decide what to make anew.
 */
#include "capture_pick_view.h"

#include "capture_actions.h"
#include "capture_confirm_card.h"
#include "capture_error_box.h"
#include "capture_examples.h"
#include "capture_find_bar.h"
#include "capture_pick_box.h"
#include "capture_piece.h"
#include "capture_selection.h"
#include "widgets/lists/keyed_list.h"
#include "widgets/scroll/scroll_pane.h"

#include <QVBoxLayout>

#include <tuple>
#include <utility>

using namespace Qt::Literals::StringLiterals;

namespace velto {

namespace {
constexpr int kPickBoxHeight = 250;
} // namespace

// Both references are kept, not copied, so the actions and the picture cache must outlive this
// view.
CapturePickView::CapturePickView(const CaptureActions &capture, CapturePictures &pictures, QWidget *parent)
    : QWidget(parent), m_capture(capture), m_pictures(pictures), m_pieces(new KeyedList),
      m_find(new CaptureFindBar(capture))
{
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    auto *list = new ScrollPane(ScrollPane::Height::room);
    list->setObjectName(u"capture-home"_s);
    QVBoxLayout *items = list->column();
    items->setContentsMargins(16, 8, 16, 16);
    items->setSpacing(0);
    m_pieces->setSpacing(16);
    items->addWidget(m_pieces);
    items->addStretch(1);
    column->addWidget(list, 1);
    column->addWidget(m_find);
}

void CapturePickView::setVm(const CaptureVm &vm)
{
    QList<KeyedItem> pieces;
    if (vm.images.isEmpty()) {
        const CapturePickBox::Actions actions{[&capture = m_capture] { capture.pick(); },
                                              [&capture = m_capture] { capture.paste(); }};
        const CapturePickBox::Shows shows = CapturePickBox::Shows::of(vm);
        // `shows` is both what the box displays and what is compared, so a change elsewhere in the
        // value leaves the box as it is.
        pieces.append(capturePiece(
            u"pick"_s, shows, [shows, actions] { return new CapturePickBox(shows, kPickBoxHeight, false, actions); }));
        pieces.append(KeyedItem(u"examples"_s, [] { return new CaptureExamples; }));
    } else {
        // The builder captures the whole value, but only these four inputs cause a new selection.
        // Anything more that the selection shows of the value has to be added here, or it goes
        // stale.
        pieces.append(capturePiece(u"selection"_s, std::tuple(vm.images, vm.busy, vm.slotsLeft(), vm.remaining()),
                                   [this, vm] { return new CaptureSelection(vm, m_capture, m_pictures); }));
        pieces.append(captureConfirmPiece(vm));
    }
    appendCaptureErrorPiece(pieces, vm);
    m_pieces->setItems(std::move(pieces));
    m_find->setVisible(!vm.images.isEmpty());
    // The bar gets the value even while hidden, so it is up to date when the first picture brings
    // it back.
    m_find->setVm(vm);
}

} // namespace velto
