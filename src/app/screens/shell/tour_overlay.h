#pragma once

#include "models/tour_state.h"
#include "widgets/frame/focus_before.h"

#include <QPointer>
#include <QRectF>
#include <QWidget>

#include <optional>
#include <vector>

class QAbstractScrollArea;
class QScrollBar;
class QVariantAnimation;

namespace velto::state {
class Container;
} // namespace velto::state

namespace velto {

class TourCard;
class TourController;
class TourScrim;

// The guided tour over the home shell: while a tour runs it dims the shell, cuts the current
// step's control out of the dimming (scrolled into view first when it lies in a scroll area),
// shows the step's card beside it, takes the arrow, Enter and Escape keys and swallows every click
// and wheel turn, so that nothing under it is used until the tour ends. Without a tour it is hidden.
// The hole follows its control when the step changes and when the overlay's size does, not when the
// control moves otherwise.
class TourOverlay : public QWidget
{
    Q_OBJECT

public:
    static constexpr std::chrono::milliseconds scrollGlide{250};

    explicit TourOverlay(state::Container &container, QWidget *parent = nullptr);
    ~TourOverlay() override;

    // The current control's box grown by 6, in the overlay; none before the first measurement.
    [[nodiscard]] std::optional<QRectF> target() const { return m_target; }
    [[nodiscard]] TourCard *card() const { return m_card; }
    [[nodiscard]] TourScrim *scrim() const { return m_scrim; }

protected:
    bool event(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    bool focusNextPrevChild(bool next) override;

private:
    [[nodiscard]] TourController &controller() const;
    void showState(const TourState &state);
    void start();
    void stop();
    // Runs `job` once the current turn has drawn.
    void afterFrame(std::function<void(TourOverlay &)> job);
    void prepare(const QString &stepKey);
    void measure();
    // What the card needs above the anchor in the area's view where it cannot stand beside it.
    [[nodiscard]] int cardRoomIn(const QAbstractScrollArea &area, const QWidget &anchor) const;
    // Places the card and draws the part of the hole it leaves free, gliding there when asked.
    void placeCard(bool glide = false);
    // The current step's control on screen; none after it has been dropped for being gone.
    [[nodiscard]] QWidget *currentAnchor();

    state::Container &m_container;
    TourScrim *m_scrim;
    TourCard *m_card;
    std::optional<QRectF> m_target;
    std::optional<QString> m_stepKey;
    std::optional<QSize> m_laidOutSize;
    // Where the keyboard was before the tour took it, to give it back.
    FocusBefore m_focusBefore;
    QPointer<QVariantAnimation> m_scroll;
    // Each scroll bar the tour moved, with the value it had before.
    struct ScrolledFrom {
        QPointer<QScrollBar> bar;
        int value;
    };
    std::vector<ScrolledFrom> m_scrolledFrom;
};

} // namespace velto
