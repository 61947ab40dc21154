#pragma once

#include "providers/capture/capture_vm.h"

#include <QList>
#include <QWidget>

namespace velto {

struct CaptureActions;
class CaptureCardList;
class CaptureSelectHeader;
class KeyedList;
class ScrollPane;

// The wide layout's right panel: the agreement's words before it is given, what reads well and
// what reading will cost while pictures are gathered, and in the review the found events, whose
// rows follow the pointer and can be scrolled to by position. Made for one of these, it follows
// the value in place.
class CaptureWideRight : public QWidget
{
    Q_OBJECT

public:
    CaptureWideRight(const CaptureVm &vm, const CaptureActions &capture, QWidget *parent = nullptr);

    // The review's row of the event at `index`; null outside the review or past its end.
    [[nodiscard]] QWidget *row(int index) const;
    [[nodiscard]] ScrollPane *list() const { return m_list; }
    void setVm(const CaptureVm &vm);

private:
    // A list keyed `key` holding the pieces that follow the value.
    [[nodiscard]] ScrollPane *piecesIn(const QString &key);

    ScrollPane *m_list = nullptr;
    // The consent's words or what reads well, with what follows from the value.
    KeyedList *m_pieces = nullptr;
    CaptureSelectHeader *m_header = nullptr;
    CaptureCardList *m_cards = nullptr;
};

} // namespace velto
