#include "label_contrast.h"

#include "models/luminance.h"

#include <QHash>
#include <QList>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <optional>

namespace velto::test {

namespace {

constexpr int kInkTolerance = 20;
constexpr int kGroundTolerance = 12;
constexpr int kAround = 3;
constexpr int kFewest = 8;

[[nodiscard]] bool near(const QColor &seen, const QColor &colour, int tolerance)
{
    return std::abs(seen.red() - colour.red()) <= tolerance && std::abs(seen.green() - colour.green()) <= tolerance &&
           std::abs(seen.blue() - colour.blue()) <= tolerance;
}

// How many pixels of the box show each colour, opaque.
[[nodiscard]] QHash<QRgb, int> colourCounts(const QImage &render, const QRect &box)
{
    QHash<QRgb, int> counts;
    for (int y = box.top(); y <= box.bottom(); ++y) {
        for (int x = box.left(); x <= box.right(); ++x)
            ++counts[render.pixel(x, y) | 0xFF000000];
    }
    return counts;
}

// The colour most pixels of the box show.
[[nodiscard]] QColor groundOf(const QImage &render, const QRect &box)
{
    const QHash<QRgb, int> counts = colourCounts(render, box);
    const auto most = std::max_element(counts.constKeyValueBegin(), counts.constKeyValueEnd(),
                                       [](const auto &a, const auto &b) { return a.second < b.second; });
    return most == counts.constKeyValueEnd() ? QColor() : QColor::fromRgb(most->first);
}

// The colour that most pixels of the box lie near: the ground of a graphic that fills more of its
// box than any one shade of the soft halo around it, though less than the halo's shades together.
[[nodiscard]] QColor groundNearOf(const QImage &render, const QRect &box)
{
    const QHash<QRgb, int> counts = colourCounts(render, box);
    QColor ground;
    int most = 0;
    for (auto colour = counts.constKeyValueBegin(); colour != counts.constKeyValueEnd(); ++colour) {
        int alike = 0;
        for (auto other = counts.constKeyValueBegin(); other != counts.constKeyValueEnd(); ++other) {
            if (near(QColor::fromRgb(other->first), QColor::fromRgb(colour->first), kGroundTolerance))
                alike += other->second;
        }
        if (alike > most) {
            most = alike;
            ground = QColor::fromRgb(colour->first);
        }
    }
    return ground;
}

// The pixel around `point`, three at most away and inside `within`, that stands furthest from `ink`.
[[nodiscard]] QColor furthestAround(const QImage &render, QPoint point, const QColor &ink, const QRect &within)
{
    QColor furthest = ink;
    double most = 1;
    const QRect square = QRect(point.x() - kAround, point.y() - kAround, 2 * kAround + 1, 2 * kAround + 1) & within;
    for (int v = square.top(); v <= square.bottom(); ++v) {
        for (int u = square.left(); u <= square.right(); ++u) {
            const QColor seen = render.pixelColor(u, v);
            if (const double contrast = contrastRatio(ink, seen); contrast > most) {
                most = contrast;
                furthest = seen;
            }
        }
    }
    return furthest;
}

// Whether `seen` is a blend of `ink` over `against`, at least half of it the ink.
[[nodiscard]] bool blendOf(const QColor &seen, const QColor &ink, const QColor &against)
{
    const double towards[] = {double(ink.red() - against.red()), double(ink.green() - against.green()),
                              double(ink.blue() - against.blue())};
    const double off[] = {double(seen.red() - against.red()), double(seen.green() - against.green()),
                          double(seen.blue() - against.blue())};
    const double length = towards[0] * towards[0] + towards[1] * towards[1] + towards[2] * towards[2];
    if (length == 0)
        return near(seen, ink, kInkTolerance);
    const double share =
        std::clamp((off[0] * towards[0] + off[1] * towards[1] + off[2] * towards[2]) / length, 0.0, 1.0);
    for (int channel = 0; channel < 3; ++channel) {
        if (std::abs(off[channel] - share * towards[channel]) > kInkTolerance)
            return false;
    }
    return share >= 0.5;
}

// The median of what each stroke of the box is seen against, by `against`: what a pixel that is no
// stroke gives none. The box's ground open to its edge is no stroke.
[[nodiscard]] double medianContrast(const QImage &render, const QRect &box, const QColor &ground,
                                    const std::function<std::optional<double>(QPoint)> &against)
{
    const QRect inside = box & render.rect();
    const auto at = [&](QPoint point) {
        return (point.y() - inside.top()) * inside.width() + point.x() - inside.left();
    };
    // The ground open to the box's edge: a pixel of the ground's colour that the marks enclose is
    // the inside of a stroke drawn in that colour.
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
            if (open[at({x, y})])
                continue;
            if (const std::optional<double> contrast = against({x, y}))
                seenAgainst.append(*contrast);
        }
    }
    if (seenAgainst.size() < kFewest)
        return 1;
    std::sort(seenAgainst.begin(), seenAgainst.end());
    return seenAgainst.at(seenAgainst.size() / 2);
}

} // namespace

double labelContrast(const QImage &render, const QRect &box, const QColor &ink)
{
    return medianContrast(render, box, groundOf(render, box & render.rect()),
                          [&](QPoint point) -> std::optional<double> {
                              if (!near(render.pixelColor(point), ink, kInkTolerance))
                                  return std::nullopt;
                              return contrastRatio(ink, furthestAround(render, point, ink, render.rect()));
                          });
}

double graphicContrast(const QImage &render, const QRect &box, const QColor &ink)
{
    const QRect inside = box & render.rect();
    return medianContrast(render, box, groundNearOf(render, inside), [&](QPoint point) -> std::optional<double> {
        const QColor against = furthestAround(render, point, ink, inside);
        if (!blendOf(render.pixelColor(point), ink, against))
            return std::nullopt;
        return contrastRatio(ink, against);
    });
}

} // namespace velto::test
