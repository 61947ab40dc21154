#pragma once

#include "providers/capture/capture_vm.h"

#include <QWidget>

#include <functional>

namespace velto {

struct CaptureActions;
class CapturePictures;

// The wide layout's left panel: the sketch of what capturing does before the agreement, the pick
// box with nothing held, the held pictures, and in the review the pictures with the events boxed
// on them, one page at a time.
class CaptureWideLeft : public QWidget
{
    Q_OBJECT

public:
    struct Pages {
        // The page asked for; kept within the pictures held.
        int page = 0;
        std::function<void(int)> choose;
        // A box on the picture was tapped: the event's position in the review.
        std::function<void(int)> markerTapped;
    };

    CaptureWideLeft(const CaptureVm &vm, const CaptureActions &capture, CapturePictures &pictures, Pages pages,
                    QWidget *parent = nullptr);

    // Only the boxes' looks change.
    void setHighlight(std::optional<int> highlight);
};

} // namespace velto
