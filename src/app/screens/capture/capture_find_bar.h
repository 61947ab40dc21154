#pragma once

#include "providers/capture/capture_vm.h"

#include <QWidget>

namespace velto {

struct CaptureActions;
class PrimaryButton;
class TextView;

// Starts reading the held pictures, and while it runs, how far it got.
class CaptureFindBar : public QWidget
{
    Q_OBJECT

public:
    explicit CaptureFindBar(const CaptureActions &capture, QWidget *parent = nullptr);

    void setVm(const CaptureVm &vm);

    // The note under the button: progress while reading, else the refund promise.
    [[nodiscard]] static QString note(const CaptureVm &vm);

private:
    PrimaryButton *m_button;
    TextView *m_note;
};

} // namespace velto
