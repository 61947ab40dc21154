#pragma once

#include "sheet_drag.h"
#include "widgets/gestures/drag_velocity.h"

#include <QWidget>

#include <chrono>

class QVariantAnimation;

namespace velto {

class SheetHandle;

// The frame every sheet draws itself in: a surface in the page colour with its top corners rounded,
// the drag handle on top and the content under it. Pulled down by the handle far or fast enough,
// it asks its route to close; when the route refuses (a sheet guarding unsaved input) or the pull
// was short, it springs back. Drags on the content do not move it.
class HandleDragSheet : public QWidget
{
    Q_OBJECT

public:
    static constexpr double cornerRadius = 28;
    // How long the sheet takes to spring back to rest.
    static constexpr std::chrono::milliseconds settleTime{200};

    explicit HandleDragSheet(QWidget *content, QWidget *parent = nullptr);

    [[nodiscard]] QWidget *content() const { return m_content; }
    [[nodiscard]] SheetHandle *handle() const { return m_handle; }
    [[nodiscard]] const SheetDrag &drag() const { return m_drag; }
    // How far the surface is drawn below its place now, animation included.
    [[nodiscard]] double shownOffset() const { return m_shown; }

    [[nodiscard]] QSize sizeHint() const override;
    [[nodiscard]] bool hasHeightForWidth() const override { return true; }
    [[nodiscard]] int heightForWidth(int width) const override;

protected:
    void resizeEvent(QResizeEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void start(double y, double timeMs);
    void move(double y, double timeMs);
    void end(double y, double timeMs);
    void springBack();
    void drawAt(double offset);

    QWidget *m_surface;
    SheetHandle *m_handle;
    QWidget *m_content;
    QVariantAnimation *m_settle;
    SheetDrag m_drag;
    DragVelocity m_velocity;
    double m_lastY = 0;
    double m_shown = 0;
};

} // namespace velto
