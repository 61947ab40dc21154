/*
 * Checks the icon set against the files on disk and the pixmaps drawn from it, then the licence
 * entry registered for it. The icon tests turn each index below kIconCount into an Icon and ask
 * for its asset key or its pixmap, so a newly added icon is covered without touching them. The
 * licence test works on a bundle rooted in its own temporary directory and does not depend on the
 * shipped assets.
 */
#include "base/asset_bundle.h"
#include "base/license_registry.h"
#include "widgets/icons/icon.h"
#include "widgets/icons/icon_license.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

namespace velto {
namespace {

// Relies on the enumerators running from 0 to kIconCount - 1 without gaps.
[[nodiscard]] Icon iconAt(std::size_t index)
{
    return static_cast<Icon>(index);
}

// The shape the icon covers: every pixel that is not transparent.
[[nodiscard]] int coveredPixels(const QImage &image)
{
    int covered = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x)
            covered += qAlpha(image.pixel(x, y)) > 0 ? 1 : 0;
    }
    return covered;
}

// Compares whole lists, so a file without an icon, an icon without a file and two icons sharing
// one file each fail.
TEST(Icons, TheAssetsHoldEveryIconAndNoOther)
{
    QStringList shipped;
    const QString folder = rootAssetBundle().path(u"assets/icons"_s);
    for (QDirIterator files(folder, {u"*.svg"_s}, QDir::Files, QDirIterator::Subdirectories); files.hasNext();)
        shipped.append(u"assets/icons/"_s + QDir(folder).relativeFilePath(files.next()));
    QStringList drawn;
    for (std::size_t index = 0; index < kIconCount; ++index)
        drawn.append(iconAssetKey(iconAt(index)));
    // Directory iteration promises no order, so both lists are sorted before they are compared.
    shipped.sort();
    drawn.sort();
    EXPECT_EQ(shipped, drawn);
}

TEST(Icons, EachIsDrawnInTheOneColourAskedFor)
{
    const QColor color = QColor::fromRgba(0xFFB5532D);
    for (std::size_t index = 0; index < kIconCount; ++index) {
        const QImage image = iconPixmap(iconAt(index), 24, color, 1).toImage();
        ASSERT_EQ(image.size(), QSize(24, 24)) << iconAssetKey(iconAt(index)).toStdString();
        // Some of the square and not all of it: a shape, not a blank or a filled box.
        const int covered = coveredPixels(image);
        // Of the 576 pixels in the square, more than 24 and fewer than 576 must be touched.
        EXPECT_GT(covered, 24) << iconAssetKey(iconAt(index)).toStdString();
        EXPECT_LT(covered, 24 * 24) << iconAssetKey(iconAt(index)).toStdString();
        for (int y = 0; y < 24; ++y) {
            for (int x = 0; x < 24; ++x) {
                const QColor pixel = image.pixelColor(x, y);
                // Only opaque pixels are compared: the colour of a half-transparent edge pixel may
                // be off by rounding once its alpha is divided out again.
                if (pixel.alpha() == 255) {
                    ASSERT_EQ(pixel.rgb(), color.rgb()) << x << "," << y;
                }
            }
        }
    }
}

TEST(Icons, APixmapIsMadeOncePerIconSizeColourAndRatio)
{
    const QColor ink(Qt::black);
    const QPixmap first = iconPixmap(Icon::check, 20, ink, 2);
    EXPECT_EQ(first.size(), QSize(40, 40)) << "device pixels";
    EXPECT_EQ(first.devicePixelRatio(), 2);
    // Copies of one pixmap share its cacheKey, so equal keys show that the second call drew
    // nothing new. Each request below changes a single argument and has to give another key.
    EXPECT_EQ(iconPixmap(Icon::check, 20, ink, 2).cacheKey(), first.cacheKey());
    EXPECT_NE(iconPixmap(Icon::check, 20, Qt::red, 2).cacheKey(), first.cacheKey());
    EXPECT_NE(iconPixmap(Icon::check, 20, ink, 1).cacheKey(), first.cacheKey());
    EXPECT_NE(iconPixmap(Icon::check, 24, ink, 2).cacheKey(), first.cacheKey());
    EXPECT_NE(iconPixmap(Icon::people, 20, ink, 2).cacheKey(), first.cacheKey());
}

TEST(Icons, PaintedAtTheDevicesRatioTheyStaySharp)
{
    const auto paintAt = [](qreal ratio) {
        QImage canvas(qRound(24 * ratio), qRound(24 * ratio), QImage::Format_ARGB32_Premultiplied);
        canvas.setDevicePixelRatio(ratio);
        canvas.fill(Qt::transparent);
        QPainter painter(&canvas);
        paintIcon(painter, Icon::settings, QRectF(0, 0, 24, 24), Qt::black);
        // Ends the painting before the canvas is returned, so no painter is still active on it.
        painter.end();
        return canvas;
    };
    const QImage sharp = paintAt(2);
    // Drawn for the double ratio, the icon is the 48-pixel rendering itself, not a stretched 24.
    QImage expected = iconPixmap(Icon::settings, 24, Qt::black, 2).toImage();
    expected.setDevicePixelRatio(2);
    // Image equality includes the pixel format, so both sides are brought to the same one first.
    EXPECT_EQ(sharp.convertToFormat(QImage::Format_ARGB32), expected.convertToFormat(QImage::Format_ARGB32));
}

TEST(IconLicense, ListedUnderItsPackageAndReadOnlyWhenAsked)
{
    const QTemporaryDir root;
    AssetBundle bundle(root.path());
    LicenseRegistry registry;
    registerIconLicense(registry, bundle);
    ASSERT_EQ(registry.entries().size(), 1);
    EXPECT_EQ(registry.entries()[0].packages, QStringList{u"아이콘 · Material Icons"_s});
    // The folder is still empty, so the text can only fail to load here; registering did not throw
    // because it read nothing.
    EXPECT_THROW((void)registry.entries()[0].text(), AssetLoadError) << "nothing was read yet";

    ASSERT_TRUE(QDir(root.path()).mkpath(u"assets/icons"_s));
    QFile file(root.filePath(u"assets/icons/LICENSE.txt"_s));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("Apache License\n");
    // Closing flushes the text to disk before the registry opens the file by itself.
    file.close();
    EXPECT_EQ(registry.entries()[0].text(), u"Apache License\n"_s);
}

} // namespace
} // namespace velto
