/*
 * Checks the names, labels, value list and lookups that NamedEnum gives a class from the constexpr
 * table the class declares. Season is the sample, and the tests compare it with that table row by
 * row.
 */
#include "base/named_enum.h"

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

namespace velto {
namespace {

// Its default is not its first entry, and one value has no label.
class Season : public NamedEnum<Season>
{
public:
    enum Value : quint8 { spring, summer, winter };

    static constexpr EnumTable<Value, 3> table{{
        {spring, u"spring", u"봄"},
        {summer, u"summer", u"여름"},
        {winter, u"winter", nullptr},
    }};

    // Serves as the default constructor too, so Season() is summer. Being implicit, it lets a
    // plain Value stand wherever a Season is expected.
    constexpr Season(Value value = summer) : m_value(value) {}
    constexpr operator Value() const { return m_value; }

private:
    Value m_value;
};

TEST(NamedEnum, NamesAndLabelsComeFromTheTable)
{
    struct Case {
        Season season;
        const char16_t *name;
        const char16_t *label;
    };
    const Case cases[] = {
        {Season::spring, u"spring", u"봄"},
        {Season::summer, u"summer", u"여름"},
        {Season::winter, u"winter", u""},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(c.season.name(), QString::fromUtf16(c.name));
        EXPECT_EQ(c.season.label(), QString::fromUtf16(c.label));
    }
}

TEST(NamedEnum, ValuesFollowTheTable)
{
    // Evaluated by the compiler, so values must stay usable in constant expressions.
    static_assert(Season::values().size() == 3);
    EXPECT_EQ(Season::values(), (std::array{Season::spring, Season::summer, Season::winter}));
}

TEST(NamedEnum, OnlyAnExactNameIsFound)
{
    // On a miss byName gives nullopt while fromName falls back to the default, summer. Case,
    // surrounding spaces and labels do not match.
    struct Case {
        QString text;
        std::optional<Season> found;
        Season read;
    };
    const Case cases[] = {
        {u"winter"_s, Season::winter, Season::winter}, {u"spring"_s, Season::spring, Season::spring},
        {u"Winter"_s, std::nullopt, Season::summer},   {u" winter"_s, std::nullopt, Season::summer},
        {u"봄"_s, std::nullopt, Season::summer},       {QString(), std::nullopt, Season::summer},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(Season::byName(c.text), c.found) << c.text.toStdString();
        EXPECT_EQ(Season::fromName(c.text), c.read) << c.text.toStdString();
    }
}

} // namespace
} // namespace velto
