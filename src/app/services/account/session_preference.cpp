/*
 * Loading and saving share one key object, so the stored name and its default are set in a single
 * place.
 */
#include "session_preference.h"

#include "services/prefs/pref_key.h"

using namespace Qt::Literals::StringLiterals;

namespace velto {

namespace {

// True until the user says otherwise.
const PrefKey<bool> &keepSignedInKey()
{
    // Made on the first call and then kept, so the reference handed out stays good.
    static const PrefKey<bool> key(u"keep_signed_in"_s, true);
    return key;
}

} // namespace

QCoro::Task<bool> PrefsSessionPreference::keepSignedIn() const
{
    return keepSignedInKey().load();
}

QCoro::Task<> PrefsSessionPreference::setKeepSignedIn(bool keep) const
{
    return keepSignedInKey().save(keep);
}

} // namespace velto
