#pragma once

#include "providers/capture/capture_vm.h"
#include "widgets/lists/keyed_item.h"

#include <QList>
#include <QWidget>

namespace velto {

// The last failed step's message on the theme's error colour (it has no container colour).
class CaptureErrorBox : public QWidget
{
    Q_OBJECT

public:
    explicit CaptureErrorBox(const QString &message, QWidget *parent = nullptr);

protected:
    void paintEvent(QPaintEvent *event) override;
};

// Adds the box for the value's error, when it has one, to a capture view's pieces.
void appendCaptureErrorPiece(QList<KeyedItem> &pieces, const CaptureVm &vm);

} // namespace velto
