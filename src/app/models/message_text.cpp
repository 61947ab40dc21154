#include "message_text.h"

#include <QList>

#include <algorithm>

namespace velto {

namespace {

struct CodeRange {
    char32_t first;
    char32_t last;
};

// White_Space and Default_Ignorable_Code_Point together, in order.
constexpr CodeRange kInvisible[] = {
    {0x0009, 0x000D}, {0x0020, 0x0020}, {0x0085, 0x0085},   {0x00A0, 0x00A0},   {0x00AD, 0x00AD},   {0x034F, 0x034F},
    {0x061C, 0x061C}, {0x115F, 0x1160}, {0x1680, 0x1680},   {0x17B4, 0x17B5},   {0x180B, 0x180F},   {0x2000, 0x200F},
    {0x2028, 0x202F}, {0x205F, 0x206F}, {0x3000, 0x3000},   {0x3164, 0x3164},   {0xFE00, 0xFE0F},   {0xFEFF, 0xFEFF},
    {0xFFA0, 0xFFA0}, {0xFFF0, 0xFFF8}, {0x1BCA0, 0x1BCA3}, {0x1D173, 0x1D17A}, {0xE0000, 0xE0FFF},
};

[[nodiscard]] bool isInvisible(char32_t code)
{
    const auto range = std::ranges::lower_bound(kInvisible, code, {}, &CodeRange::last);
    return range != std::ranges::end(kInvisible) && range->first <= code;
}

} // namespace

bool isBlankText(QStringView text)
{
    const QList<uint> codes = text.toUcs4();
    return std::ranges::all_of(codes, [](uint code) { return isInvisible(char32_t(code)); });
}

} // namespace velto
