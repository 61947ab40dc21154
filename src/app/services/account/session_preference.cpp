#include "session_preference.h"

#include "services/prefs/pref_key.h"

using namespace Qt::Literals::StringLiterals;

namespace velto {

namespace {

QString keepSignedInKey()
{
    return u"keep_signed_in"_s;
}

} // namespace

QCoro::Task<bool> PrefsSessionPreference::keepSignedIn() const
{
    return PrefKey<bool>(keepSignedInKey(), true).load();
}

QCoro::Task<> PrefsSessionPreference::setKeepSignedIn(bool keep) const
{
    return PrefKey<bool>(keepSignedInKey()).save(keep);
}

} // namespace velto
