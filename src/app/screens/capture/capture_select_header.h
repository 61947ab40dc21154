#pragma once

#include "providers/capture/capture_vm.h"

#include <QWidget>

namespace velto {

struct CaptureActions;
class TextButton;
class TextView;

// The count of ticked items and the button ticking or clearing them all.
class CaptureSelectHeader : public QWidget
{
    Q_OBJECT

public:
    explicit CaptureSelectHeader(const CaptureActions &capture, QWidget *parent = nullptr);

    void setVm(const CaptureVm &vm);

    // "2개 선택됨", with the yellow marks' hint while some want a look.
    [[nodiscard]] static QString selectedInfo(const CaptureVm &vm);

private:
    TextView *m_info;
    TextButton *m_button;
    // Whether every item that can be ticked is: the button then clears them.
    bool m_all = false;
};

} // namespace velto
