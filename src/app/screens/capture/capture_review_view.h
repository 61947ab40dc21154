#pragma once

#include "providers/capture/capture_vm.h"

#include <QWidget>

namespace velto {

struct CaptureActions;

// The narrow review: what was found, to tick, colour and save; or, with nothing found, the notice.
class CaptureReviewView : public QWidget
{
    Q_OBJECT

public:
    CaptureReviewView(const CaptureVm &vm, const CaptureActions &capture, QWidget *parent = nullptr);

    // "2개 선택됨", with the yellow marks' hint while some want a look.
    [[nodiscard]] static QString selectedInfo(const CaptureVm &vm);
    [[nodiscard]] static QString saveLabel(const CaptureVm &vm);
};

// The found events' cards, 10 apart, following the pointer with the highlight.
[[nodiscard]] QWidget *captureCardList(const CaptureVm &vm, const CaptureActions &capture);
// The count of ticked items and the button ticking or clearing them all.
[[nodiscard]] QWidget *captureSelectHeader(const CaptureVm &vm, const CaptureActions &capture);
// The colour new events get, with its caption when `labelled`.
[[nodiscard]] QWidget *captureColorRow(const CaptureVm &vm, const CaptureActions &capture, bool labelled);

} // namespace velto
