#pragma once

#include "base/user_facing_error.h"

#include <QString>

#include <optional>

namespace velto {

enum class CaptureErrorKind { consentRequired, quotaExceeded, unavailable, badImage, network };

// The value's name, as in "quotaExceeded".
[[nodiscard]] QString captureErrorKindName(CaptureErrorKind kind);

// The one Korean text every screen shows for a capture failure of this kind.
[[nodiscard]] QString captureErrorMessage(CaptureErrorKind kind);

// The failure of every capture operation: its message is the kind's; `what()` gives the text form.
class CaptureException : public UserFacingError
{
public:
    explicit CaptureException(CaptureErrorKind kind, std::optional<QString> detail = std::nullopt);

    [[nodiscard]] CaptureErrorKind kind() const { return m_kind; }
    [[nodiscard]] const std::optional<QString> &detail() const { return m_detail; }
    // "CaptureException(<kind>, <detail>)", the detail empty when there is none.
    [[nodiscard]] QString toString() const;

private:
    CaptureErrorKind m_kind;
    std::optional<QString> m_detail;
};

} // namespace velto
