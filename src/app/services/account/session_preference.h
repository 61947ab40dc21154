#pragma once

#include <QCoro/QCoroTask>

namespace velto {

// Whether the user wants to stay signed in across starts: one choice for the whole device, not
// per user. Never fails.
class SessionPreference
{
public:
    virtual ~SessionPreference() = default;

    // True until the user says otherwise, and whenever the choice cannot be read.
    [[nodiscard]] virtual QCoro::Task<bool> keepSignedIn() const = 0;
    // A choice that cannot be stored is dropped.
    [[nodiscard]] virtual QCoro::Task<> setKeepSignedIn(bool keep) const = 0;
};

// The choice under "keep_signed_in" in the device's preference store.
class PrefsSessionPreference final : public SessionPreference
{
public:
    [[nodiscard]] QCoro::Task<bool> keepSignedIn() const override;
    [[nodiscard]] QCoro::Task<> setKeepSignedIn(bool keep) const override;
};

} // namespace velto
