#pragma once

#include "providers/capture/capture_vm.h"
#include "widgets/lists/keyed_list.h"

#include <functional>

namespace velto {

struct CaptureActions;
class CapturePictures;

// The wide layout's left panel: the sketch of what capturing does before the agreement, the pick
// box with nothing held, the held pictures, and in the review the pictures with the events boxed
// on them, one page at a time. Its pieces follow the value in place.
class CaptureWideLeft : public KeyedList
{
    Q_OBJECT

public:
    struct Pages {
        std::function<void(int)> choose;
        // A box on the picture was tapped: the event's position in the review.
        std::function<void(int)> markerTapped;
    };

    CaptureWideLeft(const CaptureActions &capture, CapturePictures &pictures, Pages pages, QWidget *parent = nullptr);

    // Shows `vm` with the review's picture `page` (kept within the pictures held).
    void setVm(const CaptureVm &vm, int page);

private:
    [[nodiscard]] QList<KeyedItem> reviewPieces(const CaptureVm &vm, int page) const;
    [[nodiscard]] QList<KeyedItem> heldPieces(const CaptureVm &vm) const;

    const CaptureActions &m_capture;
    CapturePictures &m_pictures;
    Pages m_pages;
};

} // namespace velto
