#pragma once

#include "providers/capture/capture_vm.h"

#include <QWidget>

namespace velto {

struct CaptureActions;
class CaptureCardList;
class CaptureColorRow;
class PrimaryButton;
class CaptureSelectHeader;

// The narrow review: what was found, to tick, colour and save; or, with nothing found, the notice.
// It lives through the review, its cards kept by candidate, so that the list's place and the
// focus stay as the items change.
class CaptureReviewView : public QWidget
{
    Q_OBJECT

public:
    CaptureReviewView(const CaptureVm &vm, const CaptureActions &capture, QWidget *parent = nullptr);

    void setVm(const CaptureVm &vm);

    [[nodiscard]] static QString saveLabel(const CaptureVm &vm);

private:
    CaptureSelectHeader *m_header = nullptr;
    CaptureCardList *m_cards = nullptr;
    CaptureColorRow *m_colors = nullptr;
    PrimaryButton *m_save = nullptr;
};

} // namespace velto
