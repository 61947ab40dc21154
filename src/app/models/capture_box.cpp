#include "capture_box.h"

#include <QJsonObject>

#include <algorithm>
#include <array>
#include <cmath>

using namespace Qt::Literals::StringLiterals;

namespace velto {

namespace {

constexpr double kThinnestWidth = 0.02;
constexpr double kThinnestHeight = 0.01;

// A JSON parser reads 1e400 as infinity: only finite numbers are places on a picture.
[[nodiscard]] std::optional<double> finiteNumber(const QJsonObject &object, const QString &key)
{
    const QJsonValue value = object.value(key);
    if (!value.isDouble() || !std::isfinite(value.toDouble()))
        return std::nullopt;
    return value.toDouble();
}

} // namespace

std::optional<CaptureBox> CaptureBox::fromJson(const QJsonValue &value)
{
    if (!value.isObject())
        return std::nullopt;
    const QJsonObject object = value.toObject();
    const std::array<std::optional<double>, 4> read{finiteNumber(object, u"x"_s), finiteNumber(object, u"y"_s),
                                                    finiteNumber(object, u"w"_s), finiteNumber(object, u"h"_s)};
    if (std::ranges::any_of(read, [](const std::optional<double> &part) { return !part; }))
        return std::nullopt;
    // x and y first, so that the size is clamped against the corner as it stands in the picture.
    const double x = std::clamp(*read[0], 0.0, 1.0);
    const double y = std::clamp(*read[1], 0.0, 1.0);
    const CaptureBox box{
        .x = x, .y = y, .w = std::clamp(*read[2], 0.0, 1.0 - x), .h = std::clamp(*read[3], 0.0, 1.0 - y)};
    if (box.w < kThinnestWidth || box.h < kThinnestHeight)
        return std::nullopt;
    return box;
}

} // namespace velto
