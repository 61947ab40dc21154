#include "import_decision_prefs.h"

#include "preference_store.h"

using namespace Qt::Literals::StringLiterals;

namespace velto {

QString SharedImportDecisionPrefs::keyFor(const QString &userId)
{
    return u"local_import_decided_"_s + userId;
}

QCoro::Task<bool> SharedImportDecisionPrefs::isDecided(QString userId)
{
    const PreferenceStore store;
    const QString key = keyFor(userId);
    const PrefValue<bool> decided = co_await store.getBool(key);
    co_return decided.valueOr(false);
}

QCoro::Task<> SharedImportDecisionPrefs::markDecided(QString userId)
{
    const PreferenceStore store;
    const QString key = keyFor(userId);
    co_await store.setBool(key, true);
}

} // namespace velto
