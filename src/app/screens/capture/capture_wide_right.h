#pragma once

#include "providers/capture/capture_vm.h"

#include <QList>
#include <QWidget>

namespace velto {

struct CaptureActions;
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
    // Only the cards' borders change.
    void setHighlight(std::optional<int> highlight);

private:
    ScrollPane *m_list = nullptr;
    // Made once per build, so that scrolling to an event needs no search.
    QList<QWidget *> m_rows;
};

} // namespace velto
