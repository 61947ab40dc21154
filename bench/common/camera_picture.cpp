/*
 * Draws a gradient and 400 blocks and encodes them as JPEG in memory; the index shifts only hues,
 * so equal arguments repeat the drawing.
 */
#include "camera_picture.h"

#include <QBuffer>
#include <QImage>
#include <QImageWriter>
#include <QLinearGradient>
#include <QPainter>

namespace velto::bench {

QByteArray cameraPicture(int index, QSize size)
{
    QImage image(size, QImage::Format_RGB32);
    QPainter painter(&image);
    QLinearGradient gradient(0, 0, size.width(), size.height());
    gradient.setColorAt(0, QColor::fromHsv((index * 37) % 360, 120, 160));
    gradient.setColorAt(1, QColor(230, 180, 90));
    painter.fillRect(image.rect(), gradient);
    // The modulo needs a width and height of at least 1; a block near the right or bottom edge is
    // clipped.
    for (int i = 0; i < 400; ++i)
        painter.fillRect((i * 97) % size.width(), (i * 61) % size.height(), 60, 40,
                         QColor::fromHsv((i * 7 + index) % 360, 160, 200));
    painter.end();
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "jpeg");
    writer.setQuality(92);
    writer.write(image);
    return bytes;
}

} // namespace velto::bench
