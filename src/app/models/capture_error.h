#pragma once

#include <QByteArray>
#include <QString>

#include <exception>
#include <optional>

namespace velto {

enum class CaptureErrorKind { consentRequired, quotaExceeded, unavailable, badImage, network };

// The value's name, as in "quotaExceeded".
[[nodiscard]] QString captureErrorKindName(CaptureErrorKind kind);

// The one Korean text every screen shows for a capture failure of this kind.
[[nodiscard]] QString captureErrorMessage(CaptureErrorKind kind);

// The failure of every capture operation. Screens turn the kind into the message.
class CaptureException : public std::exception
{
public:
    explicit CaptureException(CaptureErrorKind kind, std::optional<QString> detail = std::nullopt);

    [[nodiscard]] CaptureErrorKind kind() const { return m_kind; }
    [[nodiscard]] const std::optional<QString> &detail() const { return m_detail; }
    [[nodiscard]] QString message() const { return captureErrorMessage(m_kind); }
    // "CaptureException(<kind>, <detail>)", the detail empty when there is none.
    [[nodiscard]] QString toString() const;
    [[nodiscard]] const char *what() const noexcept override { return m_utf8.constData(); }

private:
    CaptureErrorKind m_kind;
    std::optional<QString> m_detail;
    QByteArray m_utf8;
};

} // namespace velto
