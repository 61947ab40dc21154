#pragma once

#include "providers/capture/capture_vm.h"

#include <QWidget>

namespace velto {

struct CaptureActions;

// Starts reading the held pictures, and while it runs, how far it got.
class CaptureFindBar : public QWidget
{
    Q_OBJECT

public:
    CaptureFindBar(const CaptureVm &vm, const CaptureActions &capture, QWidget *parent = nullptr);

    // The note under the button: progress while reading, else the refund promise.
    [[nodiscard]] static QString note(const CaptureVm &vm);
};

} // namespace velto
