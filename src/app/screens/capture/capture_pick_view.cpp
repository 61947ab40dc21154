#include "capture_pick_view.h"

#include "capture_actions.h"
#include "capture_confirm_card.h"
#include "capture_error_box.h"
#include "capture_examples.h"
#include "capture_find_bar.h"
#include "capture_pick_box.h"
#include "capture_selection.h"
#include "widgets/scroll/scroll_pane.h"

#include <QVBoxLayout>

using namespace Qt::Literals::StringLiterals;

namespace velto {

namespace {
constexpr int kPickBoxHeight = 250;
} // namespace

CapturePickView::CapturePickView(const CaptureVm &vm, const CaptureActions &capture, CapturePictures &pictures,
                                 QWidget *parent)
    : QWidget(parent)
{
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    auto *list = new ScrollPane(ScrollPane::Height::room);
    list->setObjectName(u"capture-home"_s);
    QVBoxLayout *items = list->column();
    items->setContentsMargins(16, 8, 16, 16);
    items->setSpacing(16);
    if (vm.images.isEmpty()) {
        const CapturePickBox::Actions actions{[&capture] { capture.pick(); }, [&capture] { capture.paste(); }};
        items->addWidget(new CapturePickBox(vm, kPickBoxHeight, false, actions));
        items->addWidget(new CaptureExamples);
    } else {
        items->addWidget(new CaptureSelection(vm, capture, pictures));
        items->addWidget(new CaptureConfirmCard(vm));
    }
    if (vm.error)
        items->addWidget(new CaptureErrorBox(*vm.error));
    items->addStretch(1);
    column->addWidget(list, 1);
    if (!vm.images.isEmpty())
        column->addWidget(new CaptureFindBar(vm, capture));
}

} // namespace velto
