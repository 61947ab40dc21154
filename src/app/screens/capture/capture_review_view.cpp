/*
 * Builds the review once, as either a notice or a scrolling list above a fixed save bar, and then
 * only passes new values on to its parts. The constructor makes that choice from whether there are
 * items, and setVm() does not revisit it: a view that began with the notice keeps it. Null member
 * pointers mark that case. The actions are held by reference, so they must outlive the view.
 */
#include "capture_review_view.h"

#include "capture_actions.h"
#include "capture_bottom_bar.h"
#include "capture_card_list.h"
#include "capture_color_row.h"
#include "capture_none_view.h"
#include "capture_select_header.h"
#include "theme/text_look.h"
#include "widgets/buttons/primary_button.h"
#include "widgets/scroll/scroll_pane.h"
#include "widgets/text_view.h"

#include <QVBoxLayout>

using namespace Qt::Literals::StringLiterals;

namespace velto {

namespace {
constexpr TextLook kNote{&AppTextTheme::bodySmall, &VeltoColors::inkMuted, 12.5};
} // namespace

QString CaptureReviewView::saveLabel(const CaptureVm &vm)
{
    const int selected = vm.selectedCount();
    // With 3 ticked the label names the 3 to save; with none it asks the user to choose.
    return selected > 0 ? u"선택한 %1개 담기"_s.arg(selected) : u"담을 일정을 골라 주세요"_s;
}

CaptureReviewView::CaptureReviewView(const CaptureVm &vm, const CaptureActions &capture, QWidget *parent)
    : QWidget(parent)
{
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    if (vm.items.isEmpty()) {
        // The callback refers to the caller's actions rather than to a copy.
        column->addWidget(new CaptureNoneView([&capture] { capture.reset(); }));
        return;
    }
    setObjectName(u"capture-review"_s);
    auto *list = new ScrollPane(ScrollPane::Height::room);
    list->setObjectName(u"capture-review-list"_s);
    QVBoxLayout *items = list->column();
    items->setContentsMargins(16, 4, 16, 16);
    items->setSpacing(0);
    m_header = new CaptureSelectHeader(capture);
    items->addWidget(m_header);
    items->addSpacing(6);
    m_cards = new CaptureCardList(capture);
    items->addWidget(m_cards);
    items->addSpacing(14);
    m_colors = new CaptureColorRow(capture, true);
    items->addWidget(m_colors);
    // Takes up the spare height, so a short list stays at the top.
    items->addStretch(1);
    // The list gets all the height the bar leaves, which keeps the bar at the bottom.
    column->addWidget(list, 1);

    auto *content = new QWidget;
    auto *bar = new QVBoxLayout(content);
    bar->setContentsMargins(0, 0, 0, 0);
    bar->setSpacing(8);
    // The text stays empty until the setVm() call at the end of the constructor.
    m_save = new PrimaryButton(QString());
    m_save->setObjectName(u"capture-save"_s);
    connect(m_save, &QAbstractButton::clicked, this, capture.save);
    bar->addWidget(m_save);
    auto *note = new TextView(u"분석에 보낸 이미지는 이미 지워졌어요"_s, kNote);
    note->setAlignment(Qt::AlignCenter);
    bar->addWidget(note);
    column->addWidget(new CaptureBottomBar(content));
    // Comes last because setVm() uses the header, cards, colours and save button without checking
    // each one.
    setVm(vm);
}

void CaptureReviewView::setVm(const CaptureVm &vm)
{
    // Nothing found: the notice has nothing to follow.
    if (m_cards == nullptr)
        return;
    m_header->setVm(vm);
    m_cards->setVm(vm);
    m_colors->setVm(vm);
    m_save->setText(saveLabel(vm));
    // Being busy also blocks the button, so a save cannot be started again from here while work is
    // running.
    m_save->setAvailable(!vm.busy && vm.selectedCount() > 0);
}

} // namespace velto
