#pragma once

#include "pref_value.h"
#include "preference_document.h"

#include <QString>
#include <QStringList>

#include <QCoro/QCoroTask>

#include <functional>
#include <optional>
#include <utility>

namespace velto {

struct PreferenceQueue;

// A key and what it is to hold from now on: a value, or nothing to remove it.
using PrefChange = std::pair<QString, std::optional<PrefEntry>>;

// The changes to make, asked of the document as the file holds it at the moment they are made.
using PrefEdit = std::function<QList<PrefChange>(const PreferenceDocument &stored)>;

// The device's typed key-value preferences: one JSON file in the application data folder, readable
// by the owner alone. Every operation of every store in the process goes through one queue on one
// worker thread, so writes that nobody awaits still land in call order, and a read sees every
// write handed in before it. Reads are answered from memory, which takes the file anew once its
// folder has changed (see PreferenceCache), so what another instance of the program saved is seen
// soon after without a look at the disk at every read. Every write reads the file anew under a
// lock that other instances of the program on the same data folder take too, changes only the keys
// it writes and saves the whole file atomically, so two programs writing different keys never undo
// each other. A setting kept in several keys, or as a list, is changed the same way: its writer
// hands in only the keys that changed (setAll), or what to make of the stored value (edit), never
// the whole of what this instance has in memory. Stores are cheap handles; open one wherever it is
// needed.
//
// Reads of a missing, corrupt or unreadable file answer absent. Writes resolve to whether the file
// now holds the change. How a broken file is kept safe is described at PreferenceFile::update.
//
// Use on the UI thread only, while the application object exists; the queue ends with it, after
// it has run every job still waiting.
class PreferenceStore
{
public:
    // The file "preferences.json" in the application data folder as it is at this moment.
    PreferenceStore();
    explicit PreferenceStore(QString filePath);

    [[nodiscard]] const QString &filePath() const { return m_path; }

    [[nodiscard]] QCoro::Task<PrefValue<bool>> getBool(const QString &key) const;
    [[nodiscard]] QCoro::Task<PrefValue<int>> getInt(const QString &key) const;
    [[nodiscard]] QCoro::Task<PrefValue<qint64>> getInt64(const QString &key) const;
    [[nodiscard]] QCoro::Task<PrefValue<double>> getDouble(const QString &key) const;
    [[nodiscard]] QCoro::Task<PrefValue<QString>> getString(const QString &key) const;
    [[nodiscard]] QCoro::Task<PrefValue<QStringList>> getStringList(const QString &key) const;
    // Every key at once; none when the file is there but could not be read or understood, so that
    // a caller can tell a store that holds nothing from one it cannot see.
    [[nodiscard]] QCoro::Task<std::optional<PreferenceDocument>> getAll() const;

    // int and int64 are one stored kind; getInt answers a wrong type for values past 32 bits.
    [[nodiscard]] QCoro::Task<bool> setBool(const QString &key, bool value) const;
    [[nodiscard]] QCoro::Task<bool> setInt(const QString &key, int value) const;
    [[nodiscard]] QCoro::Task<bool> setInt64(const QString &key, qint64 value) const;
    [[nodiscard]] QCoro::Task<bool> setDouble(const QString &key, double value) const;
    [[nodiscard]] QCoro::Task<bool> setString(const QString &key, const QString &value) const;
    [[nodiscard]] QCoro::Task<bool> setStringList(const QString &key, const QStringList &value) const;
    [[nodiscard]] QCoro::Task<bool> remove(const QString &key) const;
    // Makes every change as one job of the queue and one save of the file: a read handed in after
    // it, or a program that ends meanwhile, sees all of them or none.
    [[nodiscard]] QCoro::Task<bool> setAll(QList<PrefChange> changes) const;
    // Makes the changes `edit` asks for, given the document as the file holds it then, whatever
    // another instance saved since this one last read it, as one job of the queue and one save:
    // edits handed in one after another each see the one before, so none is lost. `edit` runs on
    // the queue's thread and must touch nothing else.
    [[nodiscard]] QCoro::Task<bool> edit(PrefEdit edit) const;
    // Stores what `edit` makes of the list under `key` as the file holds it (absent or of another
    // type: empty), as edit does.
    [[nodiscard]] QCoro::Task<bool> editStringList(const QString &key,
                                                   std::function<QStringList(QStringList)> edit) const;

private:
    template <typename T>
    [[nodiscard]] QCoro::Task<PrefValue<T>> get(const QString &key) const;
    [[nodiscard]] QCoro::Task<bool> set(const QString &key, PrefEntry value) const;
    // Puts one change into `values`; whether it altered them.
    static bool apply(PreferenceDocument &values, const PrefChange &change);

    QString m_path;
    PreferenceQueue *m_queue;
};

} // namespace velto
