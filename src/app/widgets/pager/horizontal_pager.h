#pragma once

#include "widgets/gestures/drag_velocity.h"
#include "widgets/gestures/wheel_notches.h"

#include <QWidget>

#include <chrono>
#include <functional>
#include <map>

class QVariantAnimation;

namespace velto {

// Pages side by side that the user turns by dragging sideways, with the mouse wheel or the arrow
// keys, one page at a time. Only the page shown and its two neighbours exist: a page is built by the
// factory when it comes next to the shown one and deleted when it moves further away, so a pager of
// thousands of pages costs three. The neighbours of the first page wait until the window has drawn
// it, or until the user turns or drags before that, so they cost its first frame nothing. A drag that starts vertically
// is left to the widgets around the pager (a scroll area), and a drag that turns a page takes the press away from the
// page under it.
class HorizontalPager : public QWidget
{
    Q_OBJECT

public:
    // Builds the page at an index; the pager takes it as its child.
    using PageFactory = std::function<QWidget *(int index)>;

    static constexpr std::chrono::milliseconds slideTime{300};
    // A release further than this share of the width, or faster than flingSpeed px/s towards a
    // neighbour, turns the page; anything less springs back.
    static constexpr double turnShare = 0.25;
    static constexpr double flingSpeed = 500;

    HorizontalPager(int count, int index, PageFactory factory, QWidget *parent = nullptr);

    [[nodiscard]] int count() const { return m_count; }
    [[nodiscard]] int currentIndex() const { return m_index; }
    // The page at the index while it exists, else null.
    [[nodiscard]] QWidget *page(int index) const;
    [[nodiscard]] QWidget *currentPage() const { return page(m_index); }
    // Whether a page is on its way to rest (a slide or a spring back).
    [[nodiscard]] bool isSliding() const;

    // Turns to the index: a neighbour slides in unless `animated` is false or less motion is
    // wished; a page further away appears at once. An index outside the pages is ignored.
    void setCurrentIndex(int index, bool animated = true);
    // Whether the wheel turns pages (either axis) or is left to the widgets around the pager.
    void setWheelTurnsPages(bool turns) { m_wheelTurnsPages = turns; }
    // Whether the arrow keys turn pages or are left to the widgets around the pager, which move
    // through the page's own content with them (a month's days).
    void setKeysTurnPages(bool turns) { m_keysTurnPages = turns; }
    // Throws every page away and builds those due again, for when what they show changed as a whole.
    void rebuildPages();

    [[nodiscard]] QSize sizeHint() const override;
    [[nodiscard]] QSize minimumSizeHint() const override;
    [[nodiscard]] bool hasHeightForWidth() const override;
    [[nodiscard]] int heightForWidth(int width) const override;

Q_SIGNALS:
    // The index changed: by a drag, the wheel, a key or setCurrentIndex. Reported as soon as the
    // page is chosen, before its slide ends.
    void currentIndexChanged(int index);
    // A drag took the pointer over: the page under it sees no release of its press.
    void dragStarted();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;

private:
    // Builds the pages next to the index and drops the rest.
    void ensurePages();
    // Builds the neighbours held back for the first frame.
    void buildNeighbours();
    void stopHoldingNeighbours();
    void place();
    // Slides the shown offset from where it is to `target`.
    void slideTo(double target);
    // The index, a step to either side when there is a page there.
    [[nodiscard]] bool canStep(int step) const;
    void step(int step);

    void follow(double dx, std::chrono::milliseconds time);
    void letGo(double dx, std::chrono::milliseconds time);

    int m_count;
    int m_index;
    PageFactory m_factory;
    std::map<int, QWidget *> m_pages;
    // How far the shown page lies from its place, in pixels: negative while it moves left.
    double m_offset = 0;
    QVariantAnimation *m_slide;
    // Over the pages, which would hide a ring the pager drew itself.
    QWidget *m_ring;
    bool m_wheelTurnsPages = true;
    bool m_keysTurnPages = true;
    bool m_neighboursHeldBack = true;
    WheelNotches m_notches;

    double m_dragStartOffset = 0;
    double m_pressX = 0;
    DragVelocity m_velocity;
};

} // namespace velto
