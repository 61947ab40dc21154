#pragma once

#include "providers/capture/capture_vm.h"

#include <QWidget>

namespace velto {

struct CaptureActions;
class CapturePictures;

// The narrow tab once agreed: picking or pasting pictures, what reading them costs today, and
// starting the analysis, shown as progress while it runs.
class CapturePickView : public QWidget
{
    Q_OBJECT

public:
    CapturePickView(const CaptureVm &vm, const CaptureActions &capture, CapturePictures &pictures,
                    QWidget *parent = nullptr);
};

} // namespace velto
