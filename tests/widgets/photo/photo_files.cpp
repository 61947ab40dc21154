/*
 * Writes the pictures and raw bytes that the photo tests read, each straight into the temporary
 * folder. Unless the test chooses the name, it is a fresh UUID with .jpg, so files never overwrite
 * one another.
 */
#include "photo_files.h"

#include "support/test_pictures.h"

#include <QDir>
#include <QImage>
#include <QPainter>
#include <QUuid>

using namespace Qt::Literals::StringLiterals;

namespace velto::test {

namespace {

[[nodiscard]] QString newPhotoName()
{
    return QUuid::createUuid().toString(QUuid::WithoutBraces) + u".jpg"_s;
}

} // namespace

QString PhotoFolder::write(QSize size, const QColor &left, const QColor &right)
{
    const QString name = newPhotoName();
    QImage image(size, QImage::Format_RGB32);
    image.fill(left);
    if (right.isValid()) {
        QPainter painter(&image);
        // The right half takes what the left leaves: a width of 5 is split into 2 and 3. The
        // painter ends with this block, before the image is saved.
        painter.fillRect(QRect(size.width() / 2, 0, size.width() - size.width() / 2, size.height()), right);
    }
    image.save(QDir(path()).filePath(name), "JPG", 95);
    return name;
}

void PhotoFolder::writeAs(const QString &name, QSize size, const QColor &color)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(color);
    image.save(QDir(path()).filePath(name), "JPG", 95);
}

QString PhotoFolder::writeBytes(const QByteArray &bytes)
{
    const QString name = newPhotoName();
    writeTestFile(QDir(path()).filePath(name), bytes);
    return name;
}

} // namespace velto::test
