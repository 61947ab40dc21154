#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QStringView>

#include <optional>

namespace velto {

// One step of a tab's guided tour: the control it points at, by its anchor name (also the key
// under which the step is remembered as seen), and what the card beside it says. Constant data.
struct TourStep {
    QString id;
    // Raised when the step is rewritten or added after users finished the tab's earlier tour.
    int version = 1;
    QString title;
    QString body;
    // Shown in a box of its own under the body.
    std::optional<QString> detail;

    friend bool operator==(const TourStep &, const TourStep &) = default;
};

// The steps of the tour named after a home-shell tab, in order; none for any other name.
[[nodiscard]] const QList<TourStep> &tourStepsOf(QStringView tab);

[[nodiscard]] QStringList tourStepIds(const QList<TourStep> &steps);

} // namespace velto
