/*
 * Exercises the preference store through its getters and setters on a real file in a temporary
 * folder, and PreferenceCache directly. The fixture points the application data folder there
 * before a test makes a store, so PreferenceStore() and PreferenceStore(filePath()) reach the same
 * document. Tests about outside changes write the file by hand, hold two caches side by side or
 * start a helper process, then look at memory, disk or both. Others damage or block the place of
 * the file and check what a save reports and what reads still answer.
 */
#include "support/built_file.h"
#include "support/full_disk.h"
#include "support/scoped_umask.h"
#include "support/settle.h"
#include "support/temp_app_data.h"

#include "base/app_paths.h"
#include "services/prefs/preference_cache.h"
#include "services/prefs/preference_document.h"
#include "services/prefs/preference_store.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QProcess>
#include <QTemporaryDir>

#include <QCoro/QCoroTask>

#include <gtest/gtest.h>

#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cmath>
#include <functional>
#include <limits>

using namespace Qt::Literals::StringLiterals;

namespace velto {
namespace {

QString key()
{
    return u"k"_s;
}

// Gives empty bytes both for an empty file and for one that cannot be opened, so tests that care
// about the difference check that the file exists as well.
QByteArray contents(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Opening with WriteOnly cuts the file to nothing first, and the destructor closes it, so the text
// is on disk when this returns. It goes around the store, as another program would.
void writeRaw(const QString &path, const QByteArray &text)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    ASSERT_EQ(file.write(text), text.size());
}

// Sets the application data folder by hand instead of using TempAppData, because these tests also
// need the path of the file itself.
class PreferenceStoreTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The folder is checked before its path is used: an invalid QTemporaryDir has no folder to
        // offer.
        ASSERT_TRUE(m_folder.isValid());
        setAppDataFolder(m_folder.path());
    }
    // Runs before m_folder is destroyed, so the application no longer points at the folder when it
    // is deleted.
    void TearDown() override { setAppDataFolder({}); }

    [[nodiscard]] QString filePath() const { return m_folder.filePath(u"preferences.json"_s); }

    QTemporaryDir m_folder;
};

// A plain == would fail for NaN, which never equals itself, and would accept -0.0 for 0.0. The
// sign bit tells those two apart.
bool sameValue(double a, double b)
{
    return std::isnan(a) ? std::isnan(b) : a == b && std::signbit(a) == std::signbit(b);
}
// Used for the other types. For doubles the compiler prefers the plain function above, as both
// match equally well.
template <typename T>
bool sameValue(const T &a, const T &b)
{
    return a == b;
}

// Writes each value with one store and reads it back with a second one.
template <typename T, typename Set, typename Get>
void expectRoundTrips(const QList<T> &values, Set set, Get get)
{
    // set and get are pointers to member functions, called on a store made for that call alone.
    // Each value overwrites the one before under the same key, so a write that did nothing would
    // show the previous value.
    for (const T &value : values) {
        ASSERT_TRUE(QCoro::waitFor(std::invoke(set, PreferenceStore(), key(), value)));
        const PrefValue<T> read = QCoro::waitFor(std::invoke(get, PreferenceStore(), key()));
        ASSERT_TRUE(read.hasValue());
        EXPECT_TRUE(sameValue(read.value(), value));
    }
}

TEST_F(PreferenceStoreTest, EveryTypeRoundTrips)
{
    expectRoundTrips<bool>({true, false}, &PreferenceStore::setBool, &PreferenceStore::getBool);
    expectRoundTrips<int>({0, -5, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()},
                          &PreferenceStore::setInt, &PreferenceStore::getInt);
    // Values past 32 bits, past the exact range of a double (2^53 + 1), and both ends of the
    // 64-bit range.
    expectRoundTrips<qint64>({qint64{0xFFFFFFFF}, (qint64{1} << 53) + 1, std::numeric_limits<qint64>::max(),
                              std::numeric_limits<qint64>::min()},
                             &PreferenceStore::setInt64, &PreferenceStore::getInt64);
    // 1e-310 is below the smallest normal double and needs its digits kept in full. The literal
    // 9007199254740993.0 already becomes ...992 when compiled, so that is the value expected back.
    expectRoundTrips<double>({0.35, 0.1, -1.0, 1e-310, std::numeric_limits<double>::max(), 9007199254740993.0,
                              std::numeric_limits<double>::infinity(), std::numeric_limits<double>::quiet_NaN()},
                             &PreferenceStore::setDouble, &PreferenceStore::getDouble);
    expectRoundTrips<QString>({QString(), u"gowunBatang"_s, u"사진 \"1\"\n\t\\"_s}, &PreferenceStore::setString,
                              &PreferenceStore::getString);
    // A list without items and a list containing an empty text are different values, and both have
    // to come back as they were.
    expectRoundTrips<QStringList>({{}, {u"room|1700000000000"_s, QString(), u"a=b"_s}}, &PreferenceStore::setStringList,
                                  &PreferenceStore::getStringList);
}

TEST_F(PreferenceStoreTest, AbsentWrongTypeAndRemoved)
{
    const PreferenceStore store;
    EXPECT_TRUE(QCoro::waitFor(store.getBool(key())).isAbsent());
    // The text "true" is not read as a bool: types are compared, not converted.
    ASSERT_TRUE(QCoro::waitFor(store.setString(key(), u"true"_s)));
    EXPECT_TRUE(QCoro::waitFor(store.getBool(key())).isWrongType());
    EXPECT_TRUE(QCoro::waitFor(store.getStringList(key())).isWrongType());
    // valueOr gives its argument for a wrong type as well as for an absent key.
    EXPECT_TRUE(QCoro::waitFor(store.getBool(key())).valueOr(true));
    // 2^40 is stored as an integer but does not fit an int. Reading it as an int reports a wrong
    // type instead of a shortened number, and a double read does not convert it either.
    ASSERT_TRUE(QCoro::waitFor(store.setInt64(key(), qint64{1} << 40)));
    EXPECT_TRUE(QCoro::waitFor(store.getInt(key())).isWrongType());
    EXPECT_TRUE(QCoro::waitFor(store.getDouble(key())).isWrongType());
    ASSERT_TRUE(QCoro::waitFor(store.remove(key())));
    EXPECT_TRUE(QCoro::waitFor(store.getInt64(key())).isAbsent());
    // Removing what is not there succeeds and leaves no file behind.
    QFile::remove(filePath());
    // With the file already gone, a remove that saved anyway would create a new one holding no
    // entries.
    EXPECT_TRUE(QCoro::waitFor(store.remove(key())));
    EXPECT_FALSE(QFileInfo::exists(filePath()));
}

TEST_F(PreferenceStoreTest, Int64PastDoublePrecisionIsExactOnDisk)
{
    // 2^62 + 1 is 4611686018427387905. Doubles at that size are 1024 apart above 2^62, so the
    // final 1 would be lost on the way through one.
    const qint64 value = (qint64{1} << 62) + 1;
    ASSERT_TRUE(QCoro::waitFor(PreferenceStore().setInt64(key(), value)));
    EXPECT_TRUE(contents(filePath()).contains("\"4611686018427387905\""));
    // The file text is checked too, since this read may be answered from memory and would not
    // reveal digits lost on disk.
    EXPECT_EQ(QCoro::waitFor(PreferenceStore(filePath()).getInt64(key())).value(), value);
}

TEST_F(PreferenceStoreTest, FileIsReadableByTheOwnerOnly)
{
    writeRaw(filePath(), "{}");
    // Starts from a file that others may read, so the expected 0600 shows that saving tightens an
    // existing file and does not copy its mode.
    ASSERT_EQ(::chmod(QFile::encodeName(filePath()).constData(), 0644), 0);
    ASSERT_TRUE(QCoro::waitFor(PreferenceStore().setBool(key(), true)));
    EXPECT_EQ(test::fileMode(filePath()), "0600");

    // A new file, and the folder made for it, whatever the umask.
    for (const mode_t mask : {mode_t{0000}, mode_t{0022}, mode_t{0277}}) {
        // 0000 would let wide permissions through, 0022 is a common setting, and 0277 takes even
        // the owner's write bit away. The result must be 0600 and 0700 under each of them.
        SCOPED_TRACE(mask);
        // The mask is written in decimal, which gives made-0, made-18 and made-191: a new folder
        // for each round.
        const QString folder = m_folder.filePath(u"made-%1"_s.arg(mask));
        const QString path = QDir(folder).filePath(u"preferences.json"_s);
        // Lives until the end of the round, so the process gets its former umask back before the
        // next one.
        const test::ScopedUmask umask(mask);
        ASSERT_TRUE(QCoro::waitFor(PreferenceStore(path).setBool(key(), true)));
        EXPECT_EQ(test::fileMode(path), "0600");
        EXPECT_EQ(test::fileMode(folder), "0700");
    }
}

TEST_F(PreferenceStoreTest, CreatesTheFolderWhenMissing)
{
    // Neither a nor a/b exists, so more than one level of folders has to be made.
    const QString nested = m_folder.filePath(u"a/b/preferences.json"_s);
    ASSERT_TRUE(QCoro::waitFor(PreferenceStore(nested).setInt(key(), 3)));
    EXPECT_EQ(QCoro::waitFor(PreferenceStore(nested).getInt(key())).value(), 3);
}

TEST_F(PreferenceStoreTest, WritesNobodyAwaitsLandInCallOrder)
{
    // Two writes are handed in for each round, 2000 in all, without waiting for one of them.
    constexpr int kWrites = 1000;
    QStringList expectedList;
    QElapsedTimer clock;
    clock.start();
    for (int i = 0; i < kWrites; ++i) {
        // A fresh handle for every call: the order holds across stores, not only within one.
        (void)PreferenceStore().setInt(u"counter"_s, i);
        // The list grows by one item each time, so a write landing out of order would leave a
        // shorter list at the end. The items themselves repeat from 0 to 6.
        expectedList.append(QString::number(i % 7));
        (void)PreferenceStore().setStringList(u"list"_s, expectedList);
    }
    const PreferenceStore store;
    // This read is handed in after the writes and must answer with the last of them, 999. Waiting
    // for it therefore also waits for the writes before it.
    EXPECT_EQ(QCoro::waitFor(store.getInt(u"counter"_s)).value(), kWrites - 1);
    EXPECT_EQ(QCoro::waitFor(store.getStringList(u"list"_s)).value(), expectedList);
    // Checks that the file on disk is whole JSON after so many saves, and not just that memory
    // holds the right values.
    QJsonParseError error;
    EXPECT_TRUE(QJsonDocument::fromJson(contents(filePath()), &error).isObject()) << error.errorString().toStdString();
    RecordProperty("milliseconds", static_cast<int>(clock.elapsed()));
}

// A test's data folder goes after the writes the test handed in without awaiting them, so that
// none of them makes the folder anew once it was removed.
TEST(TestDataFolder, GoesAfterTheWritesNobodyAwaited)
{
    // Kept outside the block, because the path is needed after the data object is gone.
    QString folder;
    {
        // Its destructor runs at the end of the block, when some of the 50 writes may still be
        // waiting.
        const test::TempAppData data;
        folder = data.path();
        for (int i = 0; i < 50; ++i)
            (void)PreferenceStore().setInt(key(), i);
    }
    (void)QCoro::waitFor(PreferenceStore(QDir(folder).filePath(u"preferences.json"_s)).getInt(key()));
    // The read just before takes its turn after writes still waiting for that path, so a late
    // write would have made the folder again by now.
    EXPECT_FALSE(QFileInfo::exists(folder));
}

TEST_F(PreferenceStoreTest, AnotherStoreSeesWhatTheFirstWrote)
{
    {
        const PreferenceStore first;
        (void)first.setString(u"app_font"_s, u"gaegu"_s);
        // Awaiting the second write is enough for both, as writes land in the order they were
        // called.
        ASSERT_TRUE(QCoro::waitFor(first.setBool(u"keep_signed_in"_s, false)));
    }
    const PreferenceStore second(filePath());
    EXPECT_EQ(QCoro::waitFor(second.getString(u"app_font"_s)).value(), u"gaegu"_s);
    // The fallback is true, so only a stored false can pass; an absent key would give true.
    EXPECT_FALSE(QCoro::waitFor(second.getBool(u"keep_signed_in"_s)).valueOr(true));
}

// What another instance of the program saves, as the cache of this one sees it.
TEST_F(PreferenceStoreTest, TheFileIsReadAgainOnlyOnceItsFolderChanged)
{
    writeRaw(filePath(), R"({"a": {"int": "1"}, "b": {"int": "2"}})");
    // A cache of the test's own, so that the test alone decides when a change is noted. A store
    // would do that by itself.
    PreferenceCache cache;
    EXPECT_EQ(prefValueOf<int>(cache.known(filePath()).values, u"a"_s).valueOr(-1), 1);

    // Changed behind its back: reads are answered from memory, without a look at the disk...
    writeRaw(filePath(), R"({"a": {"int": "10"}, "b": {"int": "20"}})");
    // Still 2 and not 20, which proves that the answer came from memory.
    EXPECT_EQ(prefValueOf<int>(cache.known(filePath()).values, u"b"_s).valueOr(-1), 2);
    // ...until the folder is seen changing.
    cache.noteChange();
    EXPECT_EQ(prefValueOf<int>(cache.known(filePath()).values, u"b"_s).valueOr(-1), 20);

    // A write reads the file anew and changes its own key alone: what the other wrote stays, and
    // the next reads see it.
    writeRaw(filePath(), R"({"a": {"int": "10"}, "b": {"int": "30"}})");
    // No noteChange was called after the latest raw text, so memory still says b is 20 while the
    // file says 30. The change must start from the file, or it would save the old 20 over the
    // other program's value.
    ASSERT_TRUE(cache.change(filePath(), [](PreferenceDocument &values) {
        values.insert(u"a"_s, qint64{3});
        return true;
    }));
    EXPECT_EQ(prefValueOf<int>(cache.known(filePath()).values, u"a"_s).valueOr(-1), 3);
    EXPECT_EQ(prefValueOf<int>(cache.known(filePath()).values, u"b"_s).valueOr(-1), 30);
    // The file itself is decoded, to show that the key kept in memory was also kept on disk.
    const std::optional<PreferenceDocument> saved = decodePreferences(contents(filePath()));
    ASSERT_TRUE(saved);
    EXPECT_EQ(prefValueOf<int>(*saved, u"a"_s).value(), 3);
    EXPECT_EQ(prefValueOf<int>(*saved, u"b"_s).valueOr(-1), 30);

    // Removed behind its back: seen as nothing stored once noted.
    ASSERT_TRUE(QFile::remove(filePath()));
    // Removal follows the same rule as a rewrite: until it is noted, the old values are still
    // given.
    EXPECT_EQ(prefValueOf<int>(cache.known(filePath()).values, u"b"_s).valueOr(-1), 30);
    cache.noteChange();
    EXPECT_TRUE(prefValueOf<int>(cache.known(filePath()).values, u"b"_s).isAbsent());
}

// The same in a whole program: another program's save reaches this one's reads without a write
// here, once the change of the folder has been told.
TEST_F(PreferenceStoreTest, AnotherProgramsSaveIsSeenByTheNextReads)
{
    const PreferenceStore store;
    // The helper joins its prefix and a counter from 0, so the prefix "writer0_" and a count of 1
    // give exactly this key with the value 0.
    const QString written = u"writer0_0"_s;
    // Reading first makes this process hold a document without the key. Without it, the later read
    // could simply load the finished file.
    EXPECT_TRUE(QCoro::waitFor(store.getInt(written)).isAbsent()) << "read before the other program starts";
    QProcess writer;
    writer.start(test::builtFile(QStringLiteral(VELTO_PREFERENCE_WRITER)), {filePath(), u"writer0_"_s, u"1"_s});
    // Waiting has to succeed before exitCode is asked, which has a meaning only for a process that
    // has finished. The limit is 60 seconds.
    ASSERT_TRUE(writer.waitForFinished(60'000));
    ASSERT_EQ(writer.exitCode(), 0) << writer.readAllStandardError().toStdString();
    // The notice of the folder change arrives some time after the save, so the read is repeated
    // until it shows up. The fallback -1 cannot be mistaken for the written 0.
    EXPECT_TRUE(test::settleUntil([&] { return QCoro::waitFor(store.getInt(written)).valueOr(-1) == 0; }));
}

TEST_F(PreferenceStoreTest, StoresShareOneDocumentHoweverThePathIsSpelled)
{
    // The folder has to exist, because the system resolves "sub/.." by going through it.
    ASSERT_TRUE(QDir(m_folder.path()).mkdir(u"sub"_s));
    const QString roundabout = m_folder.filePath(u"sub/../preferences.json"_s);
    const QString dotted = m_folder.path() + u"/./preferences.json"_s;
    PreferenceCache cache;
    // Addresses are compared, not contents: two equal copies would pass a comparison by value and
    // drift apart at the next write.
    EXPECT_EQ(&cache.known(filePath()), &cache.known(roundabout));
    EXPECT_EQ(&cache.known(filePath()), &cache.known(dotted));

    // Loads the document through one spelling first, so the write through the other one has to
    // reach that same copy to be seen.
    ASSERT_TRUE(QCoro::waitFor(PreferenceStore(roundabout).getString(key())).isAbsent());
    ASSERT_TRUE(QCoro::waitFor(PreferenceStore(dotted).setString(key(), u"two"_s)));
    EXPECT_EQ(QCoro::waitFor(PreferenceStore(roundabout).getString(key())).valueOr({}), u"two"_s);
}

// Two instances of the program on one data folder, each with what it read at its start: writes of
// different keys, taking turns, never undo each other.
TEST_F(PreferenceStoreTest, TwoInstancesTakingTurnsKeepEachOthersKeys)
{
    PreferenceCache first;
    PreferenceCache second;
    // Changes one key in the given cache and saves. The captured references are used while the
    // call runs, so they stay valid.
    const auto set = [&](PreferenceCache &instance, const QString &name, const QString &value) {
        return instance.change(filePath(), [&](PreferenceDocument &values) {
            values.insert(name, value);
            return true;
        });
    };
    // Both caches must have read the missing file before the writes begin; this gives each an
    // empty document that is out of date as soon as the other one saves.
    EXPECT_TRUE(first.known(filePath()).values.isEmpty());
    EXPECT_TRUE(second.known(filePath()).values.isEmpty());
    ASSERT_TRUE(set(first, u"appearance_theme"_s, u"dusk"_s));
    ASSERT_TRUE(set(second, u"appearance_mode"_s, u"dark"_s));
    // The first cache writes again after the second one did. Saving from its own memory here would
    // drop appearance_mode.
    ASSERT_TRUE(set(first, u"app_font"_s, u"gaegu"_s));
    const std::optional<PreferenceDocument> saved = decodePreferences(contents(filePath()));
    ASSERT_TRUE(saved);
    EXPECT_EQ(prefValueOf<QString>(*saved, u"appearance_theme"_s).valueOr({}), u"dusk"_s);
    EXPECT_EQ(prefValueOf<QString>(*saved, u"appearance_mode"_s).valueOr({}), u"dark"_s);
    EXPECT_EQ(prefValueOf<QString>(*saved, u"app_font"_s).valueOr({}), u"gaegu"_s);
    // The second cache was never told of a change. It knows the theme because its own write read
    // the file anew.
    EXPECT_EQ(prefValueOf<QString>(second.known(filePath()).values, u"appearance_theme"_s).valueOr({}), u"dusk"_s)
        << "a write sees what the other wrote before it";
}

// Two programs writing at once: each write reads, changes and saves the file while the other
// waits, so not one key of either is lost.
TEST_F(PreferenceStoreTest, TwoProgramsWritingAtOnceLoseNoKey)
{
    constexpr int kWrites = 60;
    std::array<QProcess, 2> writers;
    // Both processes are started before either is waited for; otherwise they would run one after
    // the other and never compete.
    for (std::size_t i = 0; i < writers.size(); ++i) {
        // The prefixes writer0_ and writer1_ keep the two sets of keys apart, so a lost key cannot
        // be hidden by the other program writing the same one.
        writers.at(i).start(test::builtFile(QStringLiteral(VELTO_PREFERENCE_WRITER)),
                            {filePath(), u"writer%1_"_s.arg(i), QString::number(kWrites)});
    }
    for (QProcess &writer : writers) {
        ASSERT_TRUE(writer.waitForFinished(60'000));
        ASSERT_EQ(writer.exitCode(), 0) << writer.readAllStandardError().toStdString();
    }
    const std::optional<PreferenceDocument> saved = decodePreferences(contents(filePath()));
    ASSERT_TRUE(saved);
    // 60 keys from each program make 120. A single write based on an outdated file would leave
    // fewer.
    EXPECT_EQ(saved->size(), 2 * kWrites);
}

TEST_F(PreferenceStoreTest, EntriesOfAnUnknownShapeSurviveOtherWrites)
{
    writeRaw(filePath(), R"({"later": {"colour": [1, 2]}, "k": {"bool": true}})");
    const PreferenceStore store;
    // An entry that cannot be understood counts as present with another type, not as absent.
    EXPECT_TRUE(QCoro::waitFor(store.getString(u"later"_s)).isWrongType());
    ASSERT_TRUE(QCoro::waitFor(store.setBool(key(), false)));
    // The save of k writes the whole document again, and the entry it does not understand has to
    // be in it.
    EXPECT_TRUE(contents(filePath()).contains("\"colour\""));
    EXPECT_FALSE(QCoro::waitFor(store.getBool(key())).value());
}

TEST_F(PreferenceStoreTest, CorruptFileGivesDefaultsAndIsKeptAside)
{
    // An object that is never closed, valid JSON that is no object, and an empty file: each counts
    // as broken.
    const QByteArray broken[] = {"{\"k\": {\"bool\": true}", "[1, 2]", ""};
    for (const QByteArray &text : broken) {
        SCOPED_TRACE(text.constData());
        // Each text gets a folder and path of its own, so neither the remembered document nor the
        // .broken file of the round before plays a part.
        const QTemporaryDir folder;
        const QString path = folder.filePath(u"preferences.json"_s);
        writeRaw(path, text);
        const PreferenceStore store(path);
        EXPECT_TRUE(QCoro::waitFor(store.getBool(key())).isAbsent());
        EXPECT_EQ(contents(path), text) << "reading never touches the file";

        // Moved aside before the first write, never overwritten.
        ASSERT_TRUE(QCoro::waitFor(store.setInt(u"n"_s, 1)));
        ASSERT_TRUE(QFileInfo::exists(path + u".broken"_s));
        // The copy holds the same bytes as before, so whatever was in the broken file can still be
        // recovered by hand.
        EXPECT_EQ(contents(path + u".broken"_s), text);
        EXPECT_TRUE(QCoro::waitFor(store.getBool(key())).isAbsent());
        EXPECT_EQ(QCoro::waitFor(store.getInt(u"n"_s)).value(), 1);
    }
}

TEST_F(PreferenceStoreTest, ASecondBrokenFileIsKeptUnderANewName)
{
    // An earlier broken file already has the plain name. It must keep its text, and the new one
    // gets the next free name, ending in .broken-2.
    writeRaw(filePath() + u".broken"_s, "the first");
    writeRaw(filePath(), "not json");
    const PreferenceStore store;
    ASSERT_TRUE(QCoro::waitFor(store.setInt(u"n"_s, 2)));
    EXPECT_EQ(contents(filePath() + u".broken"_s), QByteArray("the first"));
    EXPECT_EQ(contents(filePath() + u".broken-2"_s), QByteArray("not json"));
    EXPECT_EQ(QCoro::waitFor(store.getInt(u"n"_s)).value(), 2);
}

TEST_F(PreferenceStoreTest, ASaveThatFailsOnceTheBrokenFileIsAsideDoesNotStopTheNext)
{
    writeRaw(filePath(), "not json");
    const PreferenceStore store;
    {
        // Saves fail for as long as this object lives; the block ends it before the second
        // attempt.
        const test::FullDisk full;
        EXPECT_FALSE(QCoro::waitFor(store.setInt(u"n"_s, 1)));
    }
    // The broken file was moved before the save failed, so at this point no preference file is
    // left under its own name.
    EXPECT_EQ(contents(filePath() + u".broken"_s), QByteArray("not json"));
    ASSERT_TRUE(QCoro::waitFor(store.setInt(u"n"_s, 2)));
    EXPECT_EQ(QCoro::waitFor(store.getInt(u"n"_s)).valueOr(-1), 2);
    // The second save finds no file to move aside, so a second copy would mean that the first was
    // handled twice.
    EXPECT_FALSE(QFileInfo::exists(filePath() + u".broken-2"_s));
}

TEST_F(PreferenceStoreTest, UnreadableFileIsNeverReplaced)
{
    // A folder where the file should be cannot be read, by anybody.
    ASSERT_TRUE(QDir().mkpath(filePath()));
    const PreferenceStore store;
    EXPECT_TRUE(QCoro::waitFor(store.getBool(key())).isAbsent());
    // Saving and removing both report failure. What cannot be read might still hold settings, so
    // it is neither replaced nor moved aside, which the next checks confirm.
    EXPECT_FALSE(QCoro::waitFor(store.setBool(key(), true)));
    EXPECT_FALSE(QCoro::waitFor(store.remove(key())));
    EXPECT_TRUE(QFileInfo(filePath()).isDir());
    EXPECT_FALSE(QFileInfo::exists(filePath() + u".broken"_s));

    // Unlike a file that was read, one that could not be is tried again.
    ASSERT_TRUE(QDir(filePath()).removeRecursively());
    writeRaw(filePath(), R"({"k": {"bool": true}})");
    // The failed read was not remembered as an empty document; once a readable file is there, the
    // same store finds its value.
    EXPECT_TRUE(QCoro::waitFor(store.getBool(key())).valueOr(false));
}

TEST_F(PreferenceStoreTest, FolderThatCannotBeMadeFailsTheSave)
{
    // blocker is an ordinary file, so no folder of that name can be made for the preferences
    // inside it.
    writeRaw(m_folder.filePath(u"blocker"_s), "x");
    const PreferenceStore store(m_folder.filePath(u"blocker/preferences.json"_s));
    EXPECT_FALSE(QCoro::waitFor(store.setBool(key(), true)));
    // After the failed save the key is still absent: memory does not claim a value that never
    // reached the disk.
    EXPECT_TRUE(QCoro::waitFor(store.getBool(key())).isAbsent());
}

// Makes a folder read-only for as long as it lives. Root ignores permission bits, so the
// immutable flag is added where the file system has one.
class ReadOnlyFolder
{
public:
    explicit ReadOnlyFolder(const QString &path) : m_path(QFile::encodeName(path))
    {
        ::chmod(m_path.constData(), 0500);
        // Tries a real write after chmod. An ordinary user is stopped by mode 0500 and needs
        // nothing more; if the write still works, the flag is tried, and its success is kept so
        // that the destructor clears only what was set here.
        if (writable())
            m_immutable = setImmutable(true);
    }
    // The flag goes first, because an immutable folder refuses chmod too. Without both steps the
    // temporary folder could not be emptied afterwards.
    ~ReadOnlyFolder()
    {
        if (m_immutable)
            setImmutable(false);
        ::chmod(m_path.constData(), 0700);
    }
    // A copy would lift the protection when it is destroyed, while the original still counts on
    // it.
    ReadOnlyFolder(const ReadOnlyFolder &) = delete;
    ReadOnlyFolder &operator=(const ReadOnlyFolder &) = delete;

    // Finds out by creating a file and deleting it again, since the permission bits alone say
    // nothing about what root may do.
    [[nodiscard]] bool writable() const
    {
        const QByteArray probe = m_path + "/probe";
        const int fd = ::open(probe.constData(), O_WRONLY | O_CREAT, 0600);
        if (fd < 0)
            return false;
        ::close(fd);
        ::unlink(probe.constData());
        return true;
    }

private:
    // Returns false when the folder cannot be opened or the file system does not support the flag;
    // the caller then knows that nothing has to be undone.
    bool setImmutable(bool on) const
    {
        const int fd = ::open(m_path.constData(), O_RDONLY | O_DIRECTORY);
        if (fd < 0)
            return false;
        int flags = 0;
        bool done = ::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0;
        // Starts from the flags just read and changes one bit, so other flags on the folder stay
        // as they were.
        flags = on ? flags | FS_IMMUTABLE_FL : flags & ~FS_IMMUTABLE_FL;
        // Skipped when reading the flags failed, because flags would then hold no real state to
        // write back.
        done = done && ::ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0;
        ::close(fd);
        return done;
    }

    // Kept in the file system's encoding, so the system calls can use it directly, also in the
    // destructor.
    QByteArray m_path;
    bool m_immutable = false;
};

TEST_F(PreferenceStoreTest, ReadOnlyFolderFailsTheSaveAndStillReads)
{
    const PreferenceStore store;
    ASSERT_TRUE(QCoro::waitFor(store.setString(key(), u"before"_s)));
    // The bytes from before are kept to show that a failed save leaves the file exactly as it was.
    const QByteArray before = contents(filePath());
    // A local object, so it is destroyed before the fixture's m_folder, which has to delete its
    // contents.
    const ReadOnlyFolder readOnly(m_folder.path());
    // Neither the mode nor the flag took hold, so a save would succeed and the checks below would
    // mean nothing. Skipping returns from the test, and the destructor still restores the folder.
    if (readOnly.writable())
        GTEST_SKIP() << "this file system cannot make the folder read-only for this user";
    EXPECT_FALSE(QCoro::waitFor(store.setString(key(), u"after"_s)));
    EXPECT_FALSE(QCoro::waitFor(store.remove(key())));
    // Reading still works in the locked folder and gives the old value, so neither failed call
    // changed what memory answers.
    EXPECT_EQ(QCoro::waitFor(store.getString(key())).value(), u"before"_s);
    EXPECT_EQ(contents(filePath()), before);
}

} // namespace
} // namespace velto
