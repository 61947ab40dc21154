/*
 * Draws each picture as a two-colour gradient with 24 ellipses over it and saves it as a JPEG. The
 * colours follow from the index alone, so a repeated call with the same size gives the same
 * scenes.
 */
#include "camera_pictures.h"

#include <QDir>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>

using namespace Qt::Literals::StringLiterals;

namespace velto::bench {

QStringList writeCameraPictures(const QString &folder, const QString &prefix, int count, QSize size)
{
    QStringList paths;
    for (int index = 0; index < count; ++index) {
        QImage picture(size, QImage::Format_RGB32);
        QPainter painter(&picture);
        QLinearGradient sky(0, 0, 0, size.height());
        // Picture 0 has hue 0 at both ends, picture 1 runs from hue 37 to 53.
        sky.setColorAt(0, QColor::fromHsv(index * 37 % 360, 90, 230));
        sky.setColorAt(1, QColor::fromHsv(index * 53 % 360, 160, 90));
        painter.fillRect(picture.rect(), sky);
        painter.setRenderHint(QPainter::Antialiasing);
        for (int shape = 0; shape < 24; ++shape) {
            painter.setBrush(QColor::fromHsv((index * 29 + shape * 47) % 360, 150, 180));
            painter.setPen(Qt::NoPen);
            // Between a sixth and a tenth of the width: 666 down to 400 pixels for a picture 4000
            // wide.
            const int side = size.width() / (6 + shape % 5);
            painter.drawEllipse(QRect((shape * 977) % size.width(), (shape * 613) % size.height(), side, side * 2 / 3));
        }
        // The painter must let go of the image before it is saved.
        painter.end();
        const QString path = QDir(folder).filePath(prefix + QString::number(index) + u".jpg"_s);
        picture.save(path, "JPG", 90);
        paths.append(path);
    }
    return paths;
}

} // namespace velto::bench
