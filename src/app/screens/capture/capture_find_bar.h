#pragma once

#include "providers/capture/capture_vm.h"

#include <QWidget>

namespace velto {

class CaptureController;

// Starts reading the held pictures, and while it runs, how far it got.
class CaptureFindBar : public QWidget
{
    Q_OBJECT

public:
    CaptureFindBar(const CaptureVm &vm, CaptureController &controller, QWidget *parent = nullptr);

    // The note under the button: progress while reading, else the refund promise.
    [[nodiscard]] static QString note(const CaptureVm &vm);
};

} // namespace velto
