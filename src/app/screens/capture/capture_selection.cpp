/*
 * Builds a row of picture previews, followed by a dashed tile for picking another, inside a strip
 * of fixed height. The constructor reads the state once and nothing updates it later, so a change
 * in the pictures or in `busy` takes a new widget. The remove callbacks hold the actions by
 * reference, so these must outlive the previews.
 */
#include "capture_selection.h"

#include "capture_actions.h"
#include "capture_dashed_box.h"
#include "capture_pictures.h"
#include "capture_preview.h"
#include "theme/text_look.h"
#include "widgets/icons/icon_view.h"
#include "widgets/scroll/sideways_strip.h"
#include "widgets/text_view.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

using namespace Qt::Literals::StringLiterals;

namespace velto {

namespace {
constexpr int kHeight = 250;
constexpr int kAddMoreWidth = 120;
constexpr int kGap = 10;
constexpr TextLook kMore{&AppTextTheme::bodyMedium, &VeltoColors::inkMuted, 13};
constexpr TextLook kMoreLimit{&AppTextTheme::bodyMedium, &VeltoColors::inkMuted, 12};

QWidget *addMoreTile(int remaining, const CaptureActions &capture)
{
    auto *content = new QWidget;
    auto *column = new QVBoxLayout(content);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(6);
    column->addWidget(new IconView(Icon::add, 26, &VeltoColors::inkMuted), 0, Qt::AlignHCenter);
    column->addWidget(new TextView(u"한 장 더"_s, kMore), 0, Qt::AlignHCenter);
    // The day's remaining count, not the room left beside the held pictures.
    column->addWidget(new TextView(u"(최대 %1장)"_s.arg(remaining), kMoreLimit), 0, Qt::AlignHCenter);
    auto *tile = new CaptureDashedBox(content, 22, true);
    tile->setObjectName(u"capture-add-more"_s);
    tile->setAccessibleName(u"한 장 더 고르기"_s);
    tile->setFixedSize(kAddMoreWidth, kHeight);
    // The tile is also the context of the connection, which therefore ends with it.
    QObject::connect(tile, &QAbstractButton::clicked, tile, capture.pick);
    return tile;
}
} // namespace

CaptureSelection::CaptureSelection(const CaptureVm &vm, const CaptureActions &capture, CapturePictures &pictures,
                                   QWidget *parent)
    : QWidget(parent)
{
    auto *row = new QWidget;
    auto *line = new QHBoxLayout(row);
    line->setContentsMargins(0, 0, 0, 0);
    line->setSpacing(kGap);
    for (int i = 0; i < vm.images.size(); ++i) {
        // Stays empty while busy, so the preview is handed nothing to call. Otherwise it keeps the
        // position `i`, which fits only the list this row was built from: after a removal the
        // later pictures move down by one.
        std::function<void()> remove;
        if (!vm.busy)
            remove = [&capture, i] { capture.removeImage(i); };
        line->addWidget(
            new CapturePreview(pictures.imageOf(vm.images[i]), u"캡처 %1"_s.arg(i + 1), i, std::move(remove)));
    }
    // slotsLeft decides whether the tile appears; remaining only fills in its text.
    if (vm.slotsLeft() > 0 && !vm.busy)
        line->addWidget(addMoreTile(vm.remaining(), capture));
    // Takes the spare width, so a few pictures stay together at the start of the row.
    line->addStretch(1);
    auto *strip = new SidewaysStrip;
    strip->replaceRow(row);
    strip->setFixedHeight(kHeight);
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->addWidget(strip);
}

} // namespace velto
