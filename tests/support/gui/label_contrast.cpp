#include "label_contrast.h"

#include "models/luminance.h"

#include <QHash>
#include <QList>

#include <algorithm>
#include <cstdlib>

namespace velto::test {

namespace {

constexpr int kInkTolerance = 20;
constexpr int kGroundTolerance = 12;
constexpr int kAround = 3;

[[nodiscard]] bool near(const QColor &seen, const QColor &colour, int tolerance)
{
    return std::abs(seen.red() - colour.red()) <= tolerance && std::abs(seen.green() - colour.green()) <= tolerance &&
           std::abs(seen.blue() - colour.blue()) <= tolerance;
}

// The colour most pixels of the box show.
[[nodiscard]] QColor groundOf(const QImage &render, const QRect &box)
{
    QHash<QRgb, int> counts;
    for (int y = box.top(); y <= box.bottom(); ++y) {
        for (int x = box.left(); x <= box.right(); ++x)
            ++counts[render.pixel(x, y) | 0xFF000000];
    }
    const auto most = std::max_element(counts.constKeyValueBegin(), counts.constKeyValueEnd(),
                                       [](const auto &a, const auto &b) { return a.second < b.second; });
    return most == counts.constKeyValueEnd() ? QColor() : QColor::fromRgb(most->first);
}

} // namespace

double contrastOf(const QColor &a, const QColor &b)
{
    const double x = relativeLuminance(a);
    const double y = relativeLuminance(b);
    return (std::max(x, y) + 0.05) / (std::min(x, y) + 0.05);
}

double labelContrast(const QImage &render, const QRect &box, const QColor &ink)
{
    const QRect inside = box & render.rect();
    const QColor ground = groundOf(render, inside);
    const auto at = [&](QPoint point) {
        return (point.y() - inside.top()) * inside.width() + point.x() - inside.left();
    };
    // The ground open to the box's edge: a pixel of the ground's colour that the label's marks
    // enclose is the inside of a stroke drawn in that colour.
    QList<bool> open(static_cast<qsizetype>(inside.width()) * inside.height(), false);
    QList<QPoint> reach;
    const auto visit = [&](QPoint point) {
        if (!inside.contains(point) || open[at(point)] || !near(render.pixelColor(point), ground, kGroundTolerance))
            return;
        open[at(point)] = true;
        reach.append(point);
    };
    for (int x = inside.left(); x <= inside.right(); ++x) {
        visit({x, inside.top()});
        visit({x, inside.bottom()});
    }
    for (int y = inside.top(); y <= inside.bottom(); ++y) {
        visit({inside.left(), y});
        visit({inside.right(), y});
    }
    while (!reach.isEmpty()) {
        const QPoint point = reach.takeLast();
        for (const QPoint step : {QPoint(1, 0), QPoint(-1, 0), QPoint(0, 1), QPoint(0, -1)})
            visit(point + step);
    }
    QList<double> seenAgainst;
    for (int y = inside.top(); y <= inside.bottom(); ++y) {
        for (int x = inside.left(); x <= inside.right(); ++x) {
            if (open[at({x, y})] || !near(render.pixelColor(x, y), ink, kInkTolerance))
                continue;
            double furthest = 1;
            const QRect square = QRect(x - kAround, y - kAround, 2 * kAround + 1, 2 * kAround + 1) & render.rect();
            for (int v = square.top(); v <= square.bottom(); ++v) {
                for (int u = square.left(); u <= square.right(); ++u)
                    furthest = std::max(furthest, contrastOf(ink, render.pixelColor(u, v)));
            }
            seenAgainst.append(furthest);
        }
    }
    if (seenAgainst.size() < 8)
        return 1;
    std::sort(seenAgainst.begin(), seenAgainst.end());
    return seenAgainst.at(seenAgainst.size() / 2);
}

} // namespace velto::test
