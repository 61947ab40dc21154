#pragma once

#include "providers/capture/capture_vm.h"

#include <QWidget>

namespace velto {

struct CaptureActions;
class CaptureFindBar;
class CapturePictures;
class KeyedList;

// The narrow tab once agreed: picking or pasting pictures, what reading them costs today, and
// starting the analysis, shown as progress while it runs. It lives while the tab is at home and
// follows the value in place, so that the list keeps its place and the focus as pictures come and
// go.
class CapturePickView : public QWidget
{
    Q_OBJECT

public:
    CapturePickView(const CaptureActions &capture, CapturePictures &pictures, QWidget *parent = nullptr);

    void setVm(const CaptureVm &vm);

private:
    const CaptureActions &m_capture;
    CapturePictures &m_pictures;
    KeyedList *m_pieces;
    CaptureFindBar *m_find;
};

} // namespace velto
