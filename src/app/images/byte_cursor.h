#pragma once

#include <QByteArrayView>
#include <QtEndian>

#include <type_traits>

namespace velto {

// Reads a picture's bytes front to back for the program's own decoders. A read or skip past the
// end raises ImageFormatError, so a length a file claims is checked against the file itself
// before anything is made of it.
class ByteCursor
{
public:
    explicit ByteCursor(QByteArrayView bytes) : m_bytes(bytes) {}

    // The next `count` bytes.
    [[nodiscard]] QByteArrayView take(qint64 count);
    void skip(qint64 count) { static_cast<void>(take(count)); }

    template <typename T>
    [[nodiscard]] T big()
    {
        static_assert(std::is_integral_v<T>);
        return qFromBigEndian<T>(take(sizeof(T)).data());
    }
    template <typename T>
    [[nodiscard]] T little()
    {
        static_assert(std::is_integral_v<T>);
        return qFromLittleEndian<T>(take(sizeof(T)).data());
    }

    [[nodiscard]] qsizetype remaining() const { return m_bytes.size() - m_at; }

private:
    QByteArrayView m_bytes;
    qsizetype m_at = 0;
};

} // namespace velto
