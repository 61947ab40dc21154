#pragma once

#include "providers/capture/capture_vm.h"

#include <QWidget>

namespace velto {

// What starting the analysis will do: how many pictures are read and what is left today after.
class CaptureConfirmCard : public QWidget
{
    Q_OBJECT

public:
    explicit CaptureConfirmCard(const CaptureVm &vm, QWidget *parent = nullptr);

protected:
    void paintEvent(QPaintEvent *event) override;
};

} // namespace velto
