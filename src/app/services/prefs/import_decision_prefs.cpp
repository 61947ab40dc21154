#include "import_decision_prefs.h"

#include "pref_key.h"

using namespace Qt::Literals::StringLiterals;

namespace velto {

QString SharedImportDecisionPrefs::keyFor(const QString &userId)
{
    return u"local_import_decided_"_s + userId;
}

QCoro::Task<bool> SharedImportDecisionPrefs::isDecided(QString userId)
{
    return PrefKey<bool>(keyFor(userId), false).load();
}

QCoro::Task<> SharedImportDecisionPrefs::markDecided(QString userId)
{
    return PrefKey<bool>(keyFor(userId)).save(true);
}

} // namespace velto
