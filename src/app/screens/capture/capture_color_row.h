#pragma once

#include "providers/capture/capture_vm.h"

#include <QWidget>

namespace velto {

struct CaptureActions;
class KeyedList;

// The colour new events get, a chip per theme and one for none, with its caption when
// `labelled`; a chip chosen stays, and with it the focus.
class CaptureColorRow : public QWidget
{
    Q_OBJECT

public:
    CaptureColorRow(const CaptureActions &capture, bool labelled, QWidget *parent = nullptr);

    void setVm(const CaptureVm &vm);

private:
    const CaptureActions &m_capture;
    KeyedList *m_chips;
    QWidget *m_strip;
};

} // namespace velto
