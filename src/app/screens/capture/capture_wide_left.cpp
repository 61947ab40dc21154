/*
 * Turns the state into the keyed pieces of the left panel. setVm picks the case: a sketch before
 * consent, a pick box without pictures, then reviewPieces or heldPieces, which both rely on at
 * least one picture being held. Each piece has a key and, where its content varies, a value, so
 * that an update can leave the unchanged ones alone. Clicks leave through the actions or the page
 * callbacks, and the panel changes when setVm is called with the outcome. The actions and the
 * picture store are kept by reference and must outlive the panel.
 */
#include "capture_wide_left.h"

#include "capture_actions.h"
#include "capture_boxed_image.h"
#include "capture_consent_parts.h"
#include "capture_dashed_box.h"
#include "capture_drop_hint.h"
#include "capture_hero_card.h"
#include "capture_pick_box.h"
#include "capture_pictures.h"
#include "capture_piece.h"
#include "theme/text_look.h"
#include "widgets/buttons/icon_button.h"
#include "widgets/buttons/stadium_button.h"
#include "widgets/lists/wrap_row.h"
#include "widgets/panel.h"
#include "widgets/scroll/scroll_pane.h"
#include "widgets/text_view.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

#include <algorithm>
#include <utility>

using namespace Qt::Literals::StringLiterals;

namespace velto {

namespace {
constexpr int kGap = 12;
constexpr int kAddMoreHeight = 64;
constexpr TextLook kChipLabel{&AppTextTheme::bodyMedium, &VeltoColors::inkSoft, 13, QFont::DemiBold};

// Positions count from 0 and names from 1: index 0 reads "캡처 1".
[[nodiscard]] QString pictureName(int index)
{
    return u"캡처 %1"_s.arg(index + 1);
}

// A held picture after the first, with the mark that takes it away while nothing runs.
QWidget *heldChip(int index, bool busy, const CaptureActions &capture)
{
    auto *chip = new Panel({.fill = &VeltoColors::chipFill, .radius = 16});
    chip->setObjectName(u"capture-chip-%1"_s.arg(index));
    chip->setAccessibleName(pictureName(index));
    auto *line = new QHBoxLayout(chip);
    // The close button brings its own space at the right, so the margin there is 6 with it and 14
    // without.
    line->setContentsMargins(14, 6, busy ? 14 : 6, 6);
    line->setSpacing(4);
    line->addWidget(new TextView(pictureName(index), kChipLabel));
    if (!busy) {
        auto *remove = new IconButton(Icon::close, u"%1 빼기"_s.arg(pictureName(index)),
                                      {.size = 24, .iconSize = 16, .ink = &VeltoColors::inkSoft});
        remove->setObjectName(u"capture-remove-%1"_s.arg(index));
        QObject::connect(remove, &QAbstractButton::clicked, remove, [&capture, index] { capture.removeImage(index); });
        line->addWidget(remove);
    }
    return chip;
}

// A page of the review's pictures to show, chosen or not.
QWidget *pageChip(int index, bool chosen, const std::function<void(int)> &choose)
{
    // Fill, ink and weight are fixed when the chip is made, so another choice needs new chips;
    // setVm gets them by making the page piece depend on the chosen page.
    StadiumButton::Look look{.fill = chosen ? &VeltoColors::accentSoft : &VeltoColors::chipFill,
                             .ink = ThemeColor(chosen ? &VeltoColors::accent : &VeltoColors::inkSoft),
                             .weight = chosen ? QFont::ExtraBold : QFont::DemiBold,
                             .padding = 14,
                             .cornerRadius = 16};
    auto *chip = new StadiumButton(pictureName(index), look);
    chip->setObjectName(u"capture-page-%1"_s.arg(index));
    chip->setCheckable(true);
    chip->setChecked(chosen);
    chip->setMinimumHeight(36);
    QObject::connect(chip, &QAbstractButton::clicked, chip, [choose, index] { choose(index); });
    return chip;
}

// The object name serves as the key, so the chips of one row need different names, such as
// "capture-page-0" and "capture-page-1". The chips are already built, and the factories merely
// hand them over.
QWidget *chipRow(const QList<QWidget *> &chips)
{
    auto *row = new WrapRow(8, 8);
    QList<KeyedItem> items;
    for (QWidget *chip : chips)
        items.append(KeyedItem(chip->objectName(), [chip] { return chip; }));
    row->setItems(items);
    return row;
}

QWidget *consentSketch()
{
    auto *list = new ScrollPane(ScrollPane::Height::room);
    QVBoxLayout *items = list->column();
    items->setContentsMargins(0, 0, 0, 16);
    items->setSpacing(16);
    items->addWidget(new CaptureHeroCard);
    items->addWidget(captureStepRow());
    // Keeps the card and the steps at the top when the pane is taller than they are.
    items->addStretch(1);
    return list;
}

QWidget *addMoreBox(const CaptureActions &capture)
{
    auto *box = new CaptureDashedBox(new CaptureDropHint(true), 16, true);
    box->setObjectName(u"capture-add-more"_s);
    box->setAccessibleName(u"한 장 더 고르기"_s);
    box->setFixedHeight(kAddMoreHeight);
    QObject::connect(box, &QAbstractButton::clicked, box, capture.pick);
    return box;
}
} // namespace

CaptureWideLeft::CaptureWideLeft(const CaptureActions &capture, CapturePictures &pictures, Pages pages, QWidget *parent)
    : KeyedList(Qt::Vertical, parent), m_capture(capture), m_pictures(pictures), m_pages(std::move(pages))
{
    setObjectName(u"capture-wide-left"_s);
    setSpacing(kGap);
}

void CaptureWideLeft::setVm(const CaptureVm &vm, int page)
{
    // The order matters: without consent the sketch shows whatever else is held, and the test for
    // no pictures guards the two cases below it, which read a picture straight away.
    if (!vm.shownStatus().consented) {
        setItems({KeyedItem(u"sketch"_s, [] { return consentSketch(); }).placed({.stretch = 1})});
    } else if (vm.images.isEmpty()) {
        const CapturePickBox::Actions actions{[&capture = m_capture] { capture.pick(); },
                                              [&capture = m_capture] { capture.paste(); }};
        // Both the piece's value and the box's content come from `shows`, so the box depends on
        // nothing else in `vm`.
        const CapturePickBox::Shows shows = CapturePickBox::Shows::of(vm);
        setItems({capturePiece(u"pick"_s, shows, [shows, actions] {
                      return new CapturePickBox(shows, std::nullopt, true, actions);
                  }).placed({.stretch = 1})});
    } else if (vm.phase == CapturePhase::review) {
        setItems(reviewPieces(vm, page));
    } else {
        setItems(heldPieces(vm));
    }
}

QList<KeyedItem> CaptureWideLeft::reviewPieces(const CaptureVm &vm, int page) const
{
    const int count = int(vm.images.size());
    // Brings a page left over from a longer list back into range: page 3 with 2 pictures becomes
    // 1. There must be a picture, as std::clamp needs its upper bound to be no lower than 0.
    page = std::clamp(page, 0, count - 1);
    QList<CaptureBoxedImage::Marker> markers;
    // Events without a box get no marker. Each marker keeps the event's position in vm.items, not
    // its place among the markers: if events 1 and 4 are on this page and only 4 has a box, the
    // single marker carries 4.
    for (const int index : vm.itemsOfImage(page)) {
        if (const std::optional<CaptureBox> &box = vm.items[index].candidate.box)
            markers.append({.index = index, .box = *box});
    }
    const QByteArray bytes = vm.images[page];
    // A page's boxes stay through the review: a new highlight only restyles them.
    QList<KeyedItem> pieces{
        KeyedItem(u"image-%1"_s.arg(page), vm.highlight,
                  [this, page, markers, bytes](const std::optional<int> &highlight, QWidget *previous) {
                      // Only the highlight is passed on to a kept image; the markers and the
                      // picture are those it was built with.
                      if (auto *kept = qobject_cast<CaptureBoxedImage *>(previous)) {
                          kept->setHighlight(highlight);
                          return kept;
                      }
                      // The last argument, where heldPieces passes its removal, is empty: pictures
                      // cannot be taken away from here during the review.
                      auto *image = new CaptureBoxedImage(m_pictures.imageOf(bytes), m_pictures.sizeOf(bytes), markers,
                                                          highlight, m_pages.markerTapped, {});
                      image->setObjectName(u"capture-wide-image-%1"_s.arg(page));
                      image->setAccessibleName(pictureName(page));
                      return image;
                  })
            .placed({.stretch = 1})};
    // A single picture needs no choice of page. The value holds the chosen page too, so choosing
    // another remakes the row with the new chip marked.
    if (count >= 2) {
        pieces.append(capturePiece(u"pages"_s, std::pair(count, page), [count, page, choose = m_pages.choose] {
            QList<QWidget *> chips;
            for (int e = 0; e < count; ++e)
                chips.append(pageChip(e, e == page, choose));
            return chipRow(chips);
        }));
    }
    return pieces;
}

QList<KeyedItem> CaptureWideLeft::heldPieces(const CaptureVm &vm) const
{
    const int count = int(vm.images.size());
    const bool busy = vm.busy;
    // There has to be a first picture, which the test for an empty list in setVm ensures.
    const QByteArray first = vm.images.first();
    // The value holds the picture's bytes, so when the first one is removed and the second moves
    // up, the preview is made again for it. `busy` is in it because the removal is fixed at
    // construction.
    QList<KeyedItem> pieces{capturePiece(u"preview"_s, std::pair(first, busy), [this, first, busy] {
                                std::function<void()> removeFirst;
                                if (!busy)
                                    removeFirst = [&capture = m_capture] { capture.removeImage(0); };
                                auto *preview =
                                    new CaptureBoxedImage(m_pictures.imageOf(first), m_pictures.sizeOf(first), {},
                                                          std::nullopt, {}, std::move(removeFirst));
                                preview->setObjectName(u"capture-wide-preview"_s);
                                preview->setAccessibleName(pictureName(0));
                                return preview;
                            }).placed({.stretch = 1})};
    if (count >= 2) {
        // The chips show numbers and no pictures, so the count and `busy` are all the row depends
        // on. With 3 pictures the preview has index 0 and the chips 1 and 2, named "캡처 2" and "캡처
        // 3".
        pieces.append(capturePiece(u"held"_s, std::pair(count, busy), [this, count, busy] {
            QList<QWidget *> chips;
            for (int i = 1; i < count; ++i)
                chips.append(heldChip(i, busy, m_capture));
            return chipRow(chips);
        }));
    }
    // Unlike the chips, which stay without their close buttons, this box goes away while busy.
    if (vm.slotsLeft() > 0 && !busy)
        pieces.append(KeyedItem(u"add-more"_s, [this] { return addMoreBox(m_capture); }));
    return pieces;
}

} // namespace velto
