/*
 * Hands out views into the picture's bytes without copying them; a refused count raises before the
 * position moves.
 */
#include "byte_cursor.h"

#include "image_format_error.h"

using namespace Qt::Literals::StringLiterals;

namespace velto {

QByteArrayView ByteCursor::take(qint64 count)
{
    if (count < 0 || count > remaining())
        throw ImageFormatError(u"the picture claims more bytes than it has"_s);
    const QByteArrayView taken = m_bytes.sliced(m_at, qsizetype(count));
    m_at += qsizetype(count);
    return taken;
}

} // namespace velto
