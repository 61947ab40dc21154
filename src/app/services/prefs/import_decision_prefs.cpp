/*
 * Keeps one flag per user, false until markDecided sets it; nothing here sets it back.
 */
#include "import_decision_prefs.h"

using namespace Qt::Literals::StringLiterals;

namespace velto {

PrefKey<bool> SharedImportDecisionPrefs::keyFor(const QString &userId)
{
    return PrefKey<bool>(u"local_import_decided_"_s + userId, false);
}

QCoro::Task<bool> SharedImportDecisionPrefs::isDecided(QString userId)
{
    return keyFor(userId).load();
}

QCoro::Task<> SharedImportDecisionPrefs::markDecided(QString userId)
{
    return keyFor(userId).save(true);
}

} // namespace velto
