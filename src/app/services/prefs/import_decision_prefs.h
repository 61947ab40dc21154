#pragma once

#include "pref_key.h"
#include <QString>

#include <QCoro/QCoroTask>

namespace velto {

// Whether the question of copying this device's data into an account has been settled for a user
// on this device. Once settled, it stays so.
class ImportDecisionPrefs
{
public:
    virtual ~ImportDecisionPrefs() = default;

    // Unreadable counts as not settled: the question may come again.
    [[nodiscard]] virtual QCoro::Task<bool> isDecided(QString userId) = 0;
    // A failure to store is dropped.
    [[nodiscard]] virtual QCoro::Task<> markDecided(QString userId) = 0;
};

// The flag "local_import_decided_" plus the user's id in the device's preference store.
class SharedImportDecisionPrefs final : public ImportDecisionPrefs
{
public:
    [[nodiscard]] static PrefKey<bool> keyFor(const QString &userId);

    [[nodiscard]] QCoro::Task<bool> isDecided(QString userId) override;
    [[nodiscard]] QCoro::Task<> markDecided(QString userId) override;
};

} // namespace velto
