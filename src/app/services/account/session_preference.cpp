#include "session_preference.h"

#include "services/prefs/preference_store.h"

using namespace Qt::StringLiterals;

namespace velto {

namespace {

QString keepSignedInKey()
{
    return u"keep_signed_in"_s;
}

} // namespace

QCoro::Task<bool> PrefsSessionPreference::keepSignedIn() const
{
    const PreferenceStore store;
    const PrefValue<bool> stored = co_await store.getBool(keepSignedInKey());
    co_return stored.valueOr(true);
}

QCoro::Task<> PrefsSessionPreference::setKeepSignedIn(bool keep) const
{
    const PreferenceStore store;
    co_await store.setBool(keepSignedInKey(), keep);
}

} // namespace velto
