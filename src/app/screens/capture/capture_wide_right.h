#pragma once

#include "providers/capture/capture_vm.h"

#include <QList>
#include <QWidget>

namespace velto {

struct CaptureActions;
class CaptureCardList;
class CaptureSelectHeader;
class ScrollPane;

// The wide layout's right panel: the agreement's words before it is given, what reads well and
// what reading will cost while pictures are gathered, and in the review the found events, whose
// rows follow the pointer and can be scrolled to by position.
class CaptureWideRight : public QWidget
{
    Q_OBJECT

public:
    CaptureWideRight(const CaptureVm &vm, const CaptureActions &capture, QWidget *parent = nullptr);

    // The review's row of the event at `index`; null outside the review or past its end.
    [[nodiscard]] QWidget *row(int index) const;
    [[nodiscard]] ScrollPane *list() const { return m_list; }
    // Whether it shows found events, which it then follows through `setVm`.
    [[nodiscard]] bool isReview() const { return m_cards != nullptr; }
    void setVm(const CaptureVm &vm);

private:
    ScrollPane *m_list = nullptr;
    CaptureSelectHeader *m_header = nullptr;
    CaptureCardList *m_cards = nullptr;
};

} // namespace velto
