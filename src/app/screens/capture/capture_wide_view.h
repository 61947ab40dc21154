#pragma once

#include "providers/capture/capture_vm.h"
#include "widgets/frame/screen_action.h"

#include <QWidget>

#include <optional>

class QShortcut;

namespace velto {

struct CaptureActions;
class CaptureWideBar;
class CaptureDropOverlay;
class CapturePictures;
class CaptureWideLeft;
class CaptureWideRight;
class KeyedList;

// The capture tab of a wide window on one screen: a header with today's quota, the pictures on
// the left (in the review with the found events boxed on them), guidance or the found events on
// the right, and the main action in a bar below. Files may be dropped anywhere on it, the list
// follows the pointer, boxes and cards point at each other, and the main steps have keys.
//
// It lives as long as the wide layout is shown and keeps, across the models it is handed, the page
// of pictures shown and whether files are dragged over it. Its panels are made once for each phase
// (the agreement, gathering pictures, the review) and follow the value in place, so that the lists
// keep their place and the focus stays.
class CaptureWideView : public QWidget
{
    Q_OBJECT

public:
    CaptureWideView(const CaptureActions &capture, CapturePictures &pictures, QWidget *parent = nullptr);

    // Shows `vm`: the phase's panels follow it in place, a new phase has them made anew.
    void setVm(const CaptureVm &vm);

    // The left panel's width for the view's width `available`: 40 % of what the insets and the gap
    // leave, between 300 and 400.
    [[nodiscard]] static double leftPanelWidth(int available);
    [[nodiscard]] bool isDragging() const { return m_dragging; }

protected:
    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dragMoveEvent(QDragMoveEvent *event) override;
    void dragLeaveEvent(QDragLeaveEvent *event) override;
    void dropEvent(QDropEvent *event) override;

private:
    // The header, the panels and the bar of the value's phase.
    [[nodiscard]] QWidget *makeContent();
    void makeKeys();
    void updateKeys();
    void setDragging(bool dragging);
    // Enter and the bar's main button.
    void primary();
    void move(int step);
    void tapMarker(int index);
    void choosePage(int page);
    // Brings the review's row of `index` into view, 30 % down the list.
    void scrollTo(int index);
    // Asks before dropping the pictures and what was found.
    ScreenAction confirmReset();

    const CaptureActions &m_capture;
    CapturePictures &m_pictures;
    std::optional<CaptureVm> m_vm;
    int m_page = 0;
    // Worked out again at every resize.
    double m_leftWidth = 380;
    bool m_dragging = false;
    bool m_focusTaken = false;

    // One item, keyed by the phase.
    KeyedList *m_content;
    KeyedList *m_header = nullptr;
    CaptureWideLeft *m_left = nullptr;
    CaptureWideRight *m_right = nullptr;
    CaptureWideBar *m_bar = nullptr;
    CaptureDropOverlay *m_overlay;

    QShortcut *m_enter = nullptr;
    QShortcut *m_keypadEnter = nullptr;
    QShortcut *m_escape = nullptr;
    QShortcut *m_down = nullptr;
    QShortcut *m_up = nullptr;
    QShortcut *m_space = nullptr;
};

} // namespace velto
