/*
 * Checks the typed keys that sit between the preference classes and the store: single settings,
 * sets, numbered texts and the fields of a record. Each test saves or edits through a key, loads
 * again and often looks at the raw list in the store. An integer put under the same key then
 * stands for a value of the wrong type, which must load as the fallback or as empty. For records,
 * the fields are read in one coroutine and wholeRecord turns one field of another kind into the
 * fallback for the whole record.
 */
#include "services/prefs/pref_key.h"
#include "services/prefs/preference_store.h"
#include "services/prefs/whole_record.h"
#include "support/temp_app_data.h"
#include "support/wait_for_task.h"

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

namespace velto {
namespace {

class PrefKeyTest : public ::testing::Test
{
protected:
    void SetUp() override { ASSERT_TRUE(m_data.isValid()); }

    // Puts a value of another type under `key`, as an older or broken file may hold.
    static void putNumber(const QString &key) { ASSERT_TRUE(test::waitForTask(PreferenceStore().setInt(key, 7))); }

    // Nothing stored and another type load as the fallback; a saved value loads as itself, also
    // through keys made for the one call, gone before the store answers.
    template <typename T>
    void expectKept(const QString &key, const T &fallback, const T &value)
    {
        // Adds the key name to any failure below, since several calls with different types share
        // these lines.
        SCOPED_TRACE(key.toStdString());
        EXPECT_EQ(test::waitForTask(PrefKey<T>(key, fallback).load()), fallback) << "nothing stored";
        // This key is made without a fallback: saving does not need one.
        test::waitForTask(PrefKey<T>(key).save(value));
        EXPECT_EQ(test::waitForTask(PrefKey<T>(key, fallback).load()), value);
        putNumber(key);
        EXPECT_EQ(test::waitForTask(PrefKey<T>(key, fallback).load()), fallback) << "a value of another type";
    }

    test::TempAppData m_data;
};

TEST_F(PrefKeyTest, ASettingLoadsAsSavedAndAnythingElseAsItsFallback)
{
    // In each call the fallback differs from the saved value, so a load that wrongly returned the
    // fallback could not pass.
    expectKept<bool>(u"flag"_s, true, false);
    expectKept<bool>(u"other_flag"_s, false, true);
    expectKept<QString>(u"name"_s, u"기본"_s, u"벨토"_s);
    expectKept<QStringList>(u"list"_s, {}, {u"a"_s, u"b"_s, u"a"_s});
}

TEST_F(PrefKeyTest, KeysAreIndependent)
{
    const PrefKey<bool> first(u"first"_s, false);
    const PrefKey<bool> second(u"second"_s, false);
    test::waitForTask(first.save(true));
    EXPECT_TRUE(test::waitForTask(first.load()));
    EXPECT_FALSE(test::waitForTask(second.load()));
    // The name is the plain key text given to the constructor, which lets tests reach the same
    // entry through the store.
    EXPECT_EQ(first.name(), u"first"_s);
}

TEST_F(PrefKeyTest, ListsOfTextsLoadAsSetsAndNumberedTextsTheirWholeKeysLeftOfTheLastSeparator)
{
    const PrefSetKey set(u"set"_s);
    EXPECT_TRUE(test::waitForTask(set.load()).isEmpty()) << "nothing stored";
    // b is added before a, and the stored list keeps that order instead of sorting.
    test::waitForTask(set.edit(adding(u"b"_s)));
    test::waitForTask(set.edit(adding(u"a"_s)));
    EXPECT_EQ(test::waitForTask(PreferenceStore().getStringList(set.name())).valueOr({}),
              (QStringList{u"b"_s, u"a"_s}));
    // A set key never writes a repeat itself, so the list with two b's is put there directly; the
    // first b keeps its place.
    ASSERT_TRUE(test::waitForTask(PreferenceStore().setStringList(set.name(), {u"b"_s, u"a"_s, u"b"_s})));
    EXPECT_EQ(test::waitForTask(set.load()).values(), (QStringList{u"b"_s, u"a"_s})) << "repeats collapse";

    const PrefNumbersKey numbers(u"numbers"_s, u'=');
    OrderedMap<QString, qint64> kept;
    // 4294967295 does not fit a 32-bit int, so this also shows that numbers are kept as 64-bit
    // values. The name a=b contains the separator and is still read whole, because
    // "a=b=4294967295" is cut at its last '='.
    kept.insert(u"a=b"_s, 4294967295);
    kept.insert(u"c"_s, -2);
    for (const auto &[text, number] : kept)
        test::waitForTask(numbers.edit(setting(text, number)));
    EXPECT_EQ(test::waitForTask(PreferenceStore().getStringList(numbers.name())).valueOr({}),
              (QStringList{u"a=b=4294967295"_s, u"c=-2"_s}));
    EXPECT_EQ(test::waitForTask(numbers.load()), kept);

    // Replaces both lists by the integer 7; neither key may then return what it held before.
    for (const QString &key : {set.name(), numbers.name()})
        putNumber(key);
    EXPECT_TRUE(test::waitForTask(set.load()).isEmpty()) << "a value of another type";
    EXPECT_TRUE(test::waitForTask(numbers.load()).isEmpty()) << "a value of another type";
}

// A small record for the tests below. The defaulted comparison covers both members, so a partly
// read record never equals the expected one.
struct Pair {
    QString name;
    double size = 0;

    friend bool operator==(const Pair &, const Pair &) = default;
};

// The name field has no fallback and is read as an optional, while the size field brings its own
// fallback of 1.5.
const PrefField<QString> kPairName(u"pair_name"_s);
const PrefField<double> kPairSize(u"pair_size"_s, 1.5);

// The store is taken by value so that it lives in the coroutine's frame across both co_awaits; a
// reference to the temporary that loadPair passes could dangle once the coroutine is suspended.
[[nodiscard]] QCoro::Task<Pair> readPair(PreferenceStore store)
{
    const std::optional<QString> name = co_await kPairName.present(store);
    const double size = co_await kPairSize.read(store);
    co_return Pair{name.value_or(u"-"_s), size};
}

// The fallback pair differs from what absent fields give ("-" and 1.5), which lets the test tell a
// missing field from a spoiled record.
[[nodiscard]] Pair loadPair()
{
    return test::waitForTask(wholeRecord(readPair(PreferenceStore()), Pair{u"fallback"_s, 0}));
}

TEST_F(PrefKeyTest, ARecordReadsItsFieldsAndFallsBackWholeWhenOneHoldsAnotherKind)
{
    EXPECT_EQ(loadPair(), (Pair{u"-"_s, 1.5})) << "absent fields: none, and the field's fallback";
    // Both fields go in as one change set. The optional around 2.25 selects the same form of
    // change that std::nullopt uses below to remove a key.
    ASSERT_TRUE(test::waitForTask(
        PreferenceStore().setAll({kPairName.change(u"벨토"_s), kPairSize.change(std::optional<double>(2.25))})));
    EXPECT_EQ(loadPair(), (Pair{u"벨토"_s, 2.25}));
    // Changes the name alone, so the size written earlier must still be 2.25.
    ASSERT_TRUE(test::waitForTask(PreferenceStore().setAll({kPairName.change(std::nullopt)})));
    EXPECT_EQ(loadPair(), (Pair{u"-"_s, 2.25})) << "none removes the key";
    // The size is still readable at this point, yet the record gives 0 and not 2.25: good fields
    // are not mixed with a fallback.
    putNumber(kPairName.name());
    EXPECT_EQ(loadPair(), (Pair{u"fallback"_s, 0})) << "a value of another kind spoils the whole record";
}

} // namespace
} // namespace velto
