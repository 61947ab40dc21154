// Renders the program's icons from its logo mark, at build time: one PNG per size for the desktop's
// icon theme and the window, and the Windows executable's icon file holding the largest as PNG.
//
//   render_program_icons <output folder>

#include "models/velto_theme_choice.h"
#include "widgets/logo_mark.h"

#include <QBuffer>
#include <QDataStream>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QPainter>

#include <array>
#include <cstdio>

using velto::LogoMark;

namespace {

constexpr std::array kSizes{16, 24, 32, 48, 64, 128, 256};

// The mark is half as wide again as it is high: it spans the square's width, centred in its height.
QImage iconOf(int size)
{
    const velto::VeltoPalette &palette = velto::VeltoThemeChoice().light();
    QImage icon(size, size, QImage::Format_ARGB32_Premultiplied);
    icon.fill(Qt::transparent);
    QPainter painter(&icon);
    const double height = size / 1.5;
    LogoMark::paint(painter, QRectF(0, (size - height) / 2, size, height), QColor::fromRgba(palette.markGold),
                    QColor::fromRgba(palette.markBlue));
    return icon;
}

QByteArray pngOf(const QImage &image)
{
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return png;
}

// An icon file of one 256 x 256, 32-bit image stored as PNG: its header, one directory entry
// (0 stands for 256 in the width and height bytes), then the PNG.
QByteArray iconFileOf(const QByteArray &png256)
{
    QByteArray file;
    QDataStream out(&file, QIODevice::WriteOnly);
    out.setByteOrder(QDataStream::LittleEndian);
    constexpr quint32 kHeaderSize = 6 + 16;
    out << quint16(0) << quint16(1) << quint16(1);
    out << quint8(0) << quint8(0) << quint8(0) << quint8(0) << quint16(1) << quint16(32) << quint32(png256.size())
        << kHeaderSize;
    file.append(png256);
    return file;
}

bool write(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    if (file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size())
        return true;
    std::fprintf(stderr, "render_program_icons: cannot write %s\n", qPrintable(path));
    return false;
}

} // namespace

int main(int argc, char **argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: render_program_icons <output folder>\n");
        return 2;
    }
    const QDir folder(QString::fromLocal8Bit(argv[1]));
    if (!folder.mkpath(QStringLiteral("."))) {
        std::fprintf(stderr, "render_program_icons: cannot make %s\n", argv[1]);
        return 1;
    }
    QByteArray largest;
    for (const int size : kSizes) {
        const QByteArray png = pngOf(iconOf(size));
        if (!write(folder.filePath(QStringLiteral("velto-%1.png").arg(size)), png))
            return 1;
        largest = png;
    }
    return write(folder.filePath(QStringLiteral("velto.ico")), iconFileOf(largest)) ? 0 : 1;
}
