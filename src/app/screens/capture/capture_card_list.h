#pragma once

#include "providers/capture/capture_vm.h"
#include "widgets/lists/keyed_list.h"

namespace velto {

struct CaptureActions;

// The found events' cards, 10 apart, keyed by their candidate: a card shown again keeps its
// widget, and with it the focus and what the pointer is over; the highlight follows the pointer.
class CaptureCardList : public KeyedList
{
    Q_OBJECT

public:
    explicit CaptureCardList(const CaptureActions &capture, QWidget *parent = nullptr);

    void setVm(const CaptureVm &vm);
    // The card of the event at `index`; null past the list's end.
    [[nodiscard]] QWidget *row(int index) const;

private:
    const CaptureActions &m_capture;
};

} // namespace velto
