/*
 * Serves an icon from square PNG files keyed by their side. pixmap picks a side with sideFor, gets
 * the picture from readSide, which keeps it in m_read, and scales it if needed; paint draws what
 * pixmap returns. sideFor needs a non-empty m_files, which its callers check first.
 */
#include "png_icon_engine.h"

#include <QImageReader>
#include <QPainter>

namespace velto {

PngIconEngine::PngIconEngine(QMap<int, QString> files) : m_files(std::move(files)) {}

int PngIconEngine::sideFor(const QSize &size) const
{
    // With sides 16, 48 and 256, a request for 20x30 looks up 30 and takes 48, while 300x300 finds
    // none and takes 256.
    const auto covering = m_files.lowerBound(qMax(size.width(), size.height()));
    return covering != m_files.end() ? covering.key() : m_files.lastKey();
}

QPixmap PngIconEngine::readSide(int side)
{
    const auto known = m_read.constFind(side);
    if (known != m_read.constEnd())
        return *known;
    QImageReader reader(m_files.value(side), "png");
    reader.setAutoDetectImageFormat(false);
    const QPixmap pixmap = QPixmap::fromImage(reader.read());
    // A failed read is kept too, as a null pixmap, so the file is not tried again.
    m_read.insert(side, pixmap);
    return pixmap;
}

QPixmap PngIconEngine::pixmap(const QSize &size, QIcon::Mode, QIcon::State)
{
    if (m_files.isEmpty() || size.isEmpty())
        return {};
    const QPixmap nearest = readSide(sideFor(size));
    if (nearest.isNull() || nearest.size() == size)
        return nearest;
    return nearest.scaled(size, Qt::KeepAspectRatio, Qt::SmoothTransformation);
}

void PngIconEngine::paint(QPainter *painter, const QRect &rect, QIcon::Mode mode, QIcon::State state)
{
    painter->drawPixmap(rect, pixmap(rect.size(), mode, state));
}

QSize PngIconEngine::actualSize(const QSize &size, QIcon::Mode, QIcon::State)
{
    if (m_files.isEmpty())
        return {};
    // With the same sides, 20x30 gives 20 and 300x300 gives 256.
    const int side = qMin(sideFor(size), qMin(size.width(), size.height()));
    return {side, side};
}

QList<QSize> PngIconEngine::availableSizes(QIcon::Mode, QIcon::State)
{
    QList<QSize> sizes;
    for (const int side : m_files.keys())
        sizes.append({side, side});
    return sizes;
}

QIconEngine *PngIconEngine::clone() const
{
    return new PngIconEngine(*this);
}

} // namespace velto
