/*
 * Shows how many items are ticked and offers one button to tick or clear them together. Each setVm
 * works out m_all afresh, and that flag decides both the button's label and what the next click
 * asks of selectAll.
 */
#include "capture_select_header.h"

#include "capture_actions.h"
#include "theme/text_look.h"
#include "widgets/buttons/text_button.h"
#include "widgets/text_view.h"

#include <QHBoxLayout>

#include <algorithm>

using namespace Qt::Literals::StringLiterals;

namespace velto {

namespace {

constexpr TextLook kInfo{&AppTextTheme::bodyMedium, &VeltoColors::inkSoft, 13};

[[nodiscard]] bool allSelected(const CaptureVm &vm)
{
    // Keeps a list with nothing to tick from counting as all selected. With a ticked, an
    // unselectable and another ticked item the result is true; with an empty list it is false.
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

QString CaptureSelectHeader::selectedInfo(const CaptureVm &vm)
{
    const QString count = u"%1개 선택됨"_s.arg(vm.selectedCount());
    return vm.needCheckCount() >= 1 ? count + u" · 노란 표시는 한 번 확인해 주세요"_s : count;
}

CaptureSelectHeader::CaptureSelectHeader(const CaptureActions &capture, QWidget *parent)
    : QWidget(parent), m_info(new TextView(QString(), kInfo)), m_button(new TextButton(QString(), &VeltoColors::accent))
{
    auto *line = new QHBoxLayout(this);
    line->setContentsMargins(0, 0, 0, 0);
    m_info->setObjectName(u"capture-selected-info"_s);
    m_info->setWrapped(true);
    line->addWidget(m_info, 1);
    m_button->setObjectName(u"capture-select-all"_s);
    m_button->setMinimumSize(44, 32);
    // m_all is read at the click, so one connection serves every later state. `capture` is held by
    // reference and must outlive this widget.
    connect(m_button, &QAbstractButton::clicked, this, [this, &capture] { capture.selectAll(!m_all); });
    line->addWidget(m_button);
}

void CaptureSelectHeader::setVm(const CaptureVm &vm)
{
    m_all = allSelected(vm);
    m_info->setText(selectedInfo(vm));
    m_button->setText(m_all ? u"모두 해제"_s : u"모두 선택"_s);
    m_button->setEnabled(std::ranges::any_of(vm.items, &CaptureItem::selectable));
}

} // namespace velto
