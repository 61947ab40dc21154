#pragma once

#include "providers/capture/capture_vm.h"

#include <QWidget>

namespace velto {

struct CaptureActions;
class CapturePictures;

// The held pictures in a sideways strip, each removable while nothing runs, and the tile that
// adds more while there is room today.
class CaptureSelection : public QWidget
{
    Q_OBJECT

public:
    CaptureSelection(const CaptureVm &vm, const CaptureActions &capture, CapturePictures &pictures,
                     QWidget *parent = nullptr);
};

} // namespace velto
