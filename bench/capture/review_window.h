#pragma once

#include "samples.h"
#include "state/state.h"

#include <QStringList>
#include <QWidget>

#include <memory>

namespace velto {
class CaptureNotifier;
struct CaptureVm;
} // namespace velto

namespace velto::bench {

// The capture tab's screen in a window of its own as the program shows it, over a stand-in
// analysis that finds `perPicture` candidates on each picture.
class ReviewWindow
{
public:
    ReviewWindow(int pictures, int perPicture, QSize size);
    ~ReviewWindow();
    ReviewWindow(const ReviewWindow &) = delete;
    ReviewWindow &operator=(const ReviewWindow &) = delete;

    // Drops the picture files, reads them all and waits until the review's cards are painted.
    void openReview(const QStringList &paths);
    // The frame that moves the highlight to the candidate at `index`, once its card is in view.
    [[nodiscard]] double highlight(int index);
    // The frames of scrolling the candidates' list to its end and back, `step` pixels a frame.
    [[nodiscard]] Samples scrollThrough(int step);
    [[nodiscard]] qsizetype candidates() const;

private:
    [[nodiscard]] CaptureNotifier &capture() const;
    [[nodiscard]] CaptureVm vm() const;

    std::unique_ptr<state::Container> m_container;
    std::unique_ptr<QWidget> m_window;
};

} // namespace velto::bench
