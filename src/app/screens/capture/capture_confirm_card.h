#pragma once

#include "providers/capture/capture_vm.h"
#include "widgets/lists/keyed_item.h"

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

// The card as a piece of a capture view, made again when the count of pictures or what is left
// today changes.
[[nodiscard]] KeyedItem captureConfirmPiece(const CaptureVm &vm);

} // namespace velto
