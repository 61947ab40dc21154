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

} // namespace velto
