#include "capture_review_view.h"

#include "capture_actions.h"
#include "capture_none_view.h"
#include "theme/text_look.h"
#include "theme/theme_scope.h"
#include "widgets/buttons/text_button.h"
#include "widgets/capture/capture_bottom_bar.h"
#include "widgets/capture/capture_primary_button.h"
#include "widgets/capture/capture_result_card.h"
#include "widgets/capture/capture_theme_chip.h"
#include "widgets/scroll/scroll_pane.h"
#include "widgets/scroll/sideways_strip.h"
#include "widgets/text_view.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

#include <algorithm>

using namespace Qt::Literals::StringLiterals;

namespace velto {

namespace {
constexpr TextLook kInfo{&AppTextTheme::bodyMedium, &VeltoColors::inkSoft, 13};
constexpr TextLook kCaption{&AppTextTheme::bodyMedium, &VeltoColors::inkSoft, 13.5, QFont::ExtraBold};
constexpr TextLook kNote{&AppTextTheme::bodySmall, &VeltoColors::inkMuted, 12.5};

[[nodiscard]] bool allSelected(const CaptureVm &vm)
{
    bool any = false;
    for (const CaptureItem &item : vm.items) {
        if (!item.selectable())
            continue;
        any = true;
        if (!item.selected)
            return false;
    }
    return any;
}
} // namespace

QString CaptureReviewView::selectedInfo(const CaptureVm &vm)
{
    const QString count = u"%1개 선택됨"_s.arg(vm.selectedCount());
    return vm.needCheckCount() >= 1 ? count + u" · 노란 표시는 한 번 확인해 주세요"_s : count;
}

QString CaptureReviewView::saveLabel(const CaptureVm &vm)
{
    const int selected = vm.selectedCount();
    return selected > 0 ? u"선택한 %1개 담기"_s.arg(selected) : u"담을 일정을 골라 주세요"_s;
}

QWidget *captureSelectHeader(const CaptureVm &vm, const CaptureActions &capture)
{
    auto *row = new QWidget;
    auto *line = new QHBoxLayout(row);
    line->setContentsMargins(0, 0, 0, 0);
    auto *info = new TextView(CaptureReviewView::selectedInfo(vm), kInfo);
    info->setObjectName(u"capture-selected-info"_s);
    info->setWrapped(true);
    line->addWidget(info, 1);
    const bool all = allSelected(vm);
    auto *button = new TextButton(all ? u"모두 해제"_s : u"모두 선택"_s, &VeltoColors::accent);
    button->setObjectName(u"capture-select-all"_s);
    button->setMinimumSize(44, 32);
    button->setEnabled(
        std::any_of(vm.items.begin(), vm.items.end(), [](const CaptureItem &item) { return item.selectable(); }));
    QObject::connect(button, &QAbstractButton::clicked, button, [&capture, all] { capture.selectAll(!all); });
    line->addWidget(button);
    return row;
}

QWidget *captureCardList(const CaptureVm &vm, const CaptureActions &capture)
{
    auto *list = new QWidget;
    auto *column = new QVBoxLayout(list);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(10);
    for (int i = 0; i < vm.items.size(); ++i) {
        const CaptureItem &item = vm.items[i];
        const QString id = item.candidate.id;
        auto *card = new CaptureResultCard(item, i + 1, vm.highlight == i, [&capture, id] { capture.edit(id); });
        card->setObjectName(u"candidate-"_s + id);
        if (item.selectable())
            QObject::connect(card, &QAbstractButton::clicked, card, [&capture, id] { capture.toggle(id); });
        QObject::connect(card, &CaptureResultCard::hovered, card, [&capture, i](bool inside) {
            capture.highlight(inside ? std::optional<int>(i) : std::nullopt);
        });
        column->addWidget(card);
    }
    return list;
}

QWidget *captureColorRow(const CaptureVm &vm, const CaptureActions &capture, bool labelled)
{
    auto *chips = new QWidget;
    auto *line = new QHBoxLayout(chips);
    line->setContentsMargins(0, 0, 0, 0);
    line->setSpacing(8);
    auto *none = new CaptureThemeChip(u"없음"_s, std::nullopt, !vm.themeId.has_value());
    none->setObjectName(u"capture-theme-none"_s);
    QObject::connect(none, &QAbstractButton::clicked, none, [&capture] { capture.chooseTheme(std::nullopt); });
    line->addWidget(none);
    const Brightness brightness = themeOf(chips)->brightness;
    for (const EventTheme &theme : vm.themes) {
        auto *chip =
            new CaptureThemeChip(theme.name, adaptEventColor(theme.color(), brightness), vm.themeId == theme.id);
        chip->setObjectName(u"capture-theme-"_s + theme.id);
        const QString id = theme.id;
        QObject::connect(chip, &QAbstractButton::clicked, chip, [&capture, id] { capture.chooseTheme(id); });
        line->addWidget(chip);
    }
    line->addStretch(1);
    auto *strip = new SidewaysStrip;
    strip->replaceRow(chips);
    strip->setFixedHeight(chips->sizeHint().height());
    if (!labelled)
        return strip;
    auto *box = new QWidget;
    auto *column = new QVBoxLayout(box);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(8);
    column->addWidget(new TextView(u"담을 빛깔"_s, kCaption));
    column->addWidget(strip);
    return box;
}

CaptureReviewView::CaptureReviewView(const CaptureVm &vm, const CaptureActions &capture, QWidget *parent)
    : QWidget(parent)
{
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    if (vm.items.isEmpty()) {
        column->addWidget(new CaptureNoneView([&capture] { capture.reset(); }));
        return;
    }
    setObjectName(u"capture-review"_s);
    auto *list = new ScrollPane(ScrollPane::Height::room);
    list->setObjectName(u"capture-review-list"_s);
    QVBoxLayout *items = list->column();
    items->setContentsMargins(16, 4, 16, 16);
    items->setSpacing(0);
    items->addWidget(captureSelectHeader(vm, capture));
    items->addSpacing(6);
    items->addWidget(captureCardList(vm, capture));
    items->addSpacing(14);
    items->addWidget(captureColorRow(vm, capture, true));
    items->addStretch(1);
    column->addWidget(list, 1);

    auto *content = new QWidget;
    auto *bar = new QVBoxLayout(content);
    bar->setContentsMargins(0, 0, 0, 0);
    bar->setSpacing(8);
    auto *save = new CapturePrimaryButton(saveLabel(vm), std::nullopt);
    save->setObjectName(u"capture-save"_s);
    save->setEnabled(!vm.busy && vm.selectedCount() > 0);
    connect(save, &QAbstractButton::clicked, save, capture.save);
    bar->addWidget(save);
    auto *note = new TextView(u"분석에 보낸 이미지는 이미 지워졌어요"_s, kNote);
    note->setAlignment(Qt::AlignCenter);
    bar->addWidget(note);
    column->addWidget(new CaptureBottomBar(content));
}

} // namespace velto
