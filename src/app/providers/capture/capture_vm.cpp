#include "capture_vm.h"

#include <algorithm>

namespace velto {

CaptureStatus CaptureVm::shownStatus() const
{
    return status.value_or(CaptureStatus{.consented = true, .used = 0, .dailyLimit = 0});
}

int CaptureVm::remaining() const
{
    return status ? status->remaining() : 0;
}

int CaptureVm::slotsLeft() const
{
    const int left = remaining();
    return std::clamp(left - int(images.size()), 0, left);
}

int CaptureVm::selectedCount() const
{
    return int(std::ranges::count_if(items, &CaptureItem::savable));
}

int CaptureVm::needCheckCount() const
{
    return int(std::ranges::count_if(
        items, [](const CaptureItem &item) { return item.candidate.needsCheck && !item.saved && !item.duplicate; }));
}

QList<int> CaptureVm::itemsOfImage(int image) const
{
    QList<int> positions;
    for (qsizetype i = 0; i < items.size(); ++i) {
        if (items[i].candidate.imageIndex == image)
            positions.append(int(i));
    }
    return positions;
}

bool CaptureVm::fitsWide(int windowWidth, int tabWidth)
{
    return windowWidth >= 800 && tabWidth >= 760;
}

bool CaptureVm::showsWide(int windowWidth, int tabWidth) const
{
    return fitsWide(windowWidth, tabWidth) && (status.has_value() || phase == CapturePhase::review);
}

CapturePrimaryAction CaptureVm::primaryAction() const
{
    if (busy)
        return CapturePrimaryAction::none;
    if (!shownStatus().consented)
        return CapturePrimaryAction::consent;
    if (phase == CapturePhase::review)
        return selectedCount() > 0 ? CapturePrimaryAction::save : CapturePrimaryAction::none;
    return images.isEmpty() ? CapturePrimaryAction::none : CapturePrimaryAction::analyse;
}

std::optional<int> CaptureVm::highlightMovedBy(int step) const
{
    if (phase != CapturePhase::review || items.isEmpty())
        return std::nullopt;
    const int last = int(items.size()) - 1;
    if (!highlight)
        return step > 0 ? 0 : last;
    return std::clamp(*highlight + step, 0, last);
}

} // namespace velto
