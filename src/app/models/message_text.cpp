/*
 * Decides whether a text is blank by looking up each of its code points in a table of ranges.
 */
#include "message_text.h"

#include "blank_code_points.h"

#include <QList>

#include <algorithm>

namespace velto {

namespace {

[[nodiscard]] bool isBlankCode(char32_t code)
{
    using blank_code_points::kRanges;
    using blank_code_points::Range;
    // Finds the first range ending at or after the code, which needs the table sorted and without
    // overlaps.
    const auto range = std::ranges::lower_bound(kRanges, code, {}, &Range::last);
    return range != std::ranges::end(kRanges) && range->first <= code;
}

} // namespace

bool isBlankText(QStringView text)
{
    const QList<uint> codes = text.toUcs4();
    return std::ranges::all_of(codes, [](uint code) { return isBlankCode(char32_t(code)); });
}

} // namespace velto
