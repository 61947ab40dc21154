#pragma once

#include "providers/capture/capture_vm.h"

#include <QWidget>

namespace velto {

class CaptureController;
class CapturePictures;

// The held pictures in a sideways strip, each removable while nothing runs, and the tile that
// adds more while there is room today.
class CaptureSelection : public QWidget
{
    Q_OBJECT

public:
    CaptureSelection(const CaptureVm &vm, CaptureController &controller, CapturePictures &pictures,
                     QWidget *parent = nullptr);
};

} // namespace velto
