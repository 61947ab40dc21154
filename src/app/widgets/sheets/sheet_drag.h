#pragma once

namespace velto {

// How far a sheet is pulled down by its handle, and whether letting go closes it. Both thresholds
// are strict: a drag of exactly 120 px or exactly 700 px/s springs back.
class SheetDrag
{
public:
    static constexpr double closeDistance = 120;
    static constexpr double closeSpeed = 700;
    static constexpr double maxOffset = 1000;

    enum class Release { close, springBack };

    [[nodiscard]] double offset() const { return m_offset; }
    [[nodiscard]] bool isDragging() const { return m_dragging; }

    void start() { m_dragging = true; }
    // Pulling up never lifts the sheet above where it rests.
    void move(double dy);
    // `speed` in px/s, downwards positive. On a close the offset stays where the drag left it.
    [[nodiscard]] Release release(double speed);
    void cancel() { reset(); }
    // Back to rest: not dragging, no offset.
    void reset();

private:
    double m_offset = 0;
    bool m_dragging = false;
};

} // namespace velto
