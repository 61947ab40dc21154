/*
 * Writes three single-colour PNG files and gives their paths, keyed by side length, to a
 * PngIconEngine inside a QIcon. The colour of a drawn pixel then shows which file the engine
 * chose, and the sizes it reports are compared with those of the files.
 */
#include "png_icon_engine.h"

#include <QIcon>
#include <QImage>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

namespace {

using velto::PngIconEngine;

// Files of 16, 48 and 256 pixels, each in a colour of its own, so a pixel tells which was read.
class PngIconEngineTest : public testing::Test
{
protected:
    PngIconEngineTest()
    {
        for (const auto &[side, colour] : kFiles) {
            QImage image(side, side, QImage::Format_ARGB32);
            image.fill(colour);
            const QString path = m_folder.filePath(u"icon-%1.png"_s.arg(side));
            // A constructor cannot use ASSERT, so a failed save is only noted here and the tests
            // still run.
            EXPECT_TRUE(image.save(path, "png"));
            m_files.insert(side, path);
        }
    }

    // Opaque red, green and blue, as alpha, red, green, blue.
    static constexpr std::pair<int, QRgb> kFiles[] = {{16, 0xffff0000}, {48, 0xff00ff00}, {256, 0xff0000ff}};
    QTemporaryDir m_folder;
    QMap<int, QString> m_files;
};

TEST_F(PngIconEngineTest, DrawsEachSizeFromTheSmallestFileThatCoversIt)
{
    // The QIcon takes ownership of the engine.
    const QIcon icon(new PngIconEngine(m_files));
    // Side 17 is too large for the 16 file and takes the 48 one, and 12 is drawn down from 16. No
    // file covers 512, so the largest is scaled up.
    const struct {
        int side;
        QRgb from;
    } cases[] = {{16, 0xffff0000}, {12, 0xffff0000},  {17, 0xff00ff00}, {48, 0xff00ff00},
                 {40, 0xff00ff00}, {256, 0xff0000ff}, {512, 0xff0000ff}};
    for (const auto &c : cases) {
        const QImage drawn = icon.pixmap(QSize(c.side, c.side)).toImage();
        EXPECT_EQ(drawn.size(), QSize(c.side, c.side)) << c.side;
        EXPECT_EQ(drawn.pixel(c.side / 2, c.side / 2), c.from) << c.side;
    }
}

TEST_F(PngIconEngineTest, ListsTheSizesOfItsFiles)
{
    const QIcon icon(new PngIconEngine(m_files));
    EXPECT_EQ(icon.availableSizes(), (QList<QSize>{{16, 16}, {48, 48}, {256, 256}}));
    EXPECT_EQ(icon.actualSize(QSize(40, 40)), QSize(40, 40));
    // The reported size stops at the largest file, although a pixmap of 512 is still drawn at 512.
    EXPECT_EQ(icon.actualSize(QSize(512, 512)), QSize(256, 256));
}

} // namespace
