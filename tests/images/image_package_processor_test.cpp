/*
 * Runs the picture pipeline from a file on disk to the finished photo and thumbnail. The main test
 * goes through a table of pictures in many formats, writes each into a temporary folder, waits for
 * the processor's task and checks sizes, colours, orientation, taken time and the absence of
 * metadata. The remaining tests cover HEIC, files that are no pictures, reading just the taken
 * time, making just a thumbnail, and the rounding of scaled sizes. Test pictures have a different
 * colour in each quarter, so a wrong turn or a mirrored result shows at the corners.
 */
#include "base/file_error.h"
#include "deep_pngs.h"
#include "exr_pictures.h"
#include "heif_pictures.h"
#include "images/image_format_error.h"
#include "images/image_package_processor.h"
#include "images/image_transforms.h"
#include "psd_documents.h"
#include "pvr_textures.h"
#include "raster_pictures.h"
#include "support/test_pictures.h"
#include "support/wait_for_task.h"

#include <QBuffer>
#include <QImage>
#include <QImageWriter>
#include <QPainter>
#include <QTemporaryDir>

#include <gtest/gtest.h>
#include <png.h>

#include <functional>

using namespace Qt::Literals::StringLiterals;

namespace velto {
namespace {

using test::encoded;
using test::exifBlock;
using test::ExifField;
using test::near;
using test::quarters;
using test::waitForTask;
using test::withExif;
using Directory = ExifField::Directory;

[[nodiscard]] QImage decoded(const QByteArray &jpeg)
{
    return QImage::fromData(jpeg, "jpeg");
}

// Whether the picture shows the four quarters the right way up.
[[nodiscard]] bool upright(const QImage &image)
{
    // The samples lie three pixels in from the edges, so a width of 400 is looked at in x = 3 and
    // x = 396. A picture turned or mirrored by mistake has other colours there.
    const int right = image.width() - 4;
    const int bottom = image.height() - 4;
    return near(image.pixelColor(3, 3), test::kTopLeft) && near(image.pixelColor(right, 3), test::kTopRight) &&
           near(image.pixelColor(3, bottom), test::kBottomLeft) &&
           near(image.pixelColor(right, bottom), test::kBottomRight);
}

// Nothing but pixels: no EXIF (nor GPS inside it), no comment, none of the source's texts.
void expectNoMetadata(const QByteArray &jpeg)
{
    const QList<quint8> markers = test::jpegMarkers(jpeg);
    // An empty list would contain neither marker and so pass the checks below for nothing. The
    // assertion leaves only this helper; the calling test goes on.
    ASSERT_FALSE(markers.isEmpty());
    EXPECT_FALSE(markers.contains(test::kApp1Marker));
    EXPECT_FALSE(markers.contains(test::kCommentMarker));
    // The sources carry the word secret in an EXIF field or a text chunk. Searching the raw bytes
    // finds it wherever it might have ended up.
    EXPECT_FALSE(jpeg.contains("secret"));
    EXPECT_FALSE(jpeg.contains("Exif"));
}

// The picture as an RGBA texture of 8 bits a channel.
[[nodiscard]] QByteArray pvrOf(const QImage &image)
{
    // Four bytes a texel, row by row from the top. Alpha is written as 255 whatever the image
    // holds.
    QByteArray texels;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QRgb pixel = image.pixel(x, y);
            texels.append(char(qRed(pixel))).append(char(qGreen(pixel))).append(char(qBlue(pixel))).append('\xFF');
        }
    }
    return test::pvrFile({.width = quint32(image.width()), .height = quint32(image.height()), .texels = texels});
}

// The picture as a 16-bit RGB PNG.
[[nodiscard]] QByteArray deepPngOf(const QImage &image)
{
    // The image is captured by value. QImage shares its pixels, so this costs little and keeps
    // them alive for as long as the row function exists.
    return test::deepPng({image.size(), PNG_COLOR_TYPE_RGB, false, {}, [image](int y, quint16 *values) {
                              // A factor of 257 spreads 8 bits over the whole 16-bit range: 255
                              // becomes 65535 and 0 stays 0.
                              for (int x = 0; x < image.width(); ++x) {
                                  const QRgb pixel = image.pixel(x, y);
                                  *values++ = quint16(qRed(pixel) * 257);
                                  *values++ = quint16(qGreen(pixel) * 257);
                                  *values++ = quint16(qBlue(pixel) * 257);
                              }
                          }});
}

// One row of the table below. The bytes come from a function, so a picture is made when its turn
// comes and the large ones are not all held at once. The check runs on the photo and on the
// thumbnail, so it has to suit both sizes.
struct PictureCase {
    const char *name;
    std::function<QByteArray()> bytes;
    QSize photo;
    QSize thumbnail;
    std::function<void(const QImage &photo)> check;
    std::optional<QDateTime> takenAt;
};

class ImagePackageProcessorTest : public ::testing::Test
{
protected:
    // Calls without a name share one path within a test, so work on one picture must be finished
    // before the next is written.
    [[nodiscard]] QString file(const QByteArray &bytes, const QString &name = u"picture.jpg"_s) const
    {
        const QString path = m_folder.filePath(name);
        test::writeTestFile(path, bytes);
        return path;
    }

    // The folder is declared before the processor and so outlives it: members are destroyed in
    // reverse order.
    QTemporaryDir m_folder;
    ImagePackageProcessor m_processor;
};

// The attach pipeline's pictures, each from bytes made here.
TEST_F(ImagePackageProcessorTest, NormalisesEveryKindOfPicture)
{
    // The same time as in the EXIF texts of the two cases that expect one, read as local time.
    const QDateTime shot(QDate(2024, 5, 17), QTime(9, 30, 15));
    // The longer side comes down to 1600 for the photo and 360 for the thumbnail, and smaller
    // pictures are not enlarged. 4000 x 3000 is scaled by 0.4 to 1600 x 1200 and by 0.09 to 360 x
    // 270, while 300 x 200 keeps its size in both.
    const PictureCase cases[] = {
        {"landscape 4000 x 3000",
         [] {
             return encoded(quarters({4000, 3000}), "jpeg", 90);
         },
         {1600, 1200},
         {360, 270},
         upright,
         std::nullopt},
        {"portrait 3000 x 4000",
         [] {
             return encoded(quarters({3000, 4000}), "jpeg", 90);
         },
         {1200, 1600},
         {270, 360},
         upright,
         std::nullopt},
        {"square 2000 x 2000",
         [] {
             return encoded(quarters({2000, 2000}), "png");
         },
         {1600, 1600},
         {360, 360},
         upright,
         std::nullopt},
        {"small 1200 x 800 keeps its size",
         [] {
             return encoded(quarters({1200, 800}), "jpeg", 90);
         },
         {1200, 800},
         {360, 240},
         upright,
         std::nullopt},
        {"orientation 6 with a GPS tag and a taken time",
         [] {
             // Stored a quarter turn to the left; the tag turns it right again.
             const QImage stored = quarters({300, 400}).transformed(QTransform().rotate(-90));
             return withExif(
                 encoded(stored, "jpeg", 95),
                 exifBlock({{Directory::image, test::kOrientationTag, quint16(6)},
                            {Directory::image, test::kGpsInfoTag, quint16(1)},
                            {Directory::exif, test::kDateTimeOriginalTag, QByteArray("2024:05:17 09:30:15")},
                            {Directory::image, 270, QByteArray("secret description")}}));
         },
         {300, 400},
         {270, 360},
         upright,
         shot},
        {"large, orientation 6: decoded smaller, then turned",
         [] {
             // Stored as 3000 x 4000, which without the turn would end up as 1200 x 1600. The
             // expected 1600 x 1200 shows that the tag was applied as well as the scaling.
             const QImage stored = quarters({4000, 3000}).transformed(QTransform().rotate(-90));
             return withExif(encoded(stored, "jpeg", 90),
                             exifBlock({{Directory::image, test::kOrientationTag, quint16(6)}}));
         },
         {1600, 1200},
         {360, 270},
         upright,
         std::nullopt},
        {"TIFF turned by its orientation tag",
         [] {
             QByteArray bytes;
             QBuffer buffer(&bytes);
             buffer.open(QIODevice::WriteOnly);
             QImageWriter writer(&buffer, "tiff");
             // The pixels are turned to the left beforehand and the writer notes the turn to the
             // right, so a reader that ignores the note gets 300 x 400 and the wrong corners.
             writer.setTransformation(QImageIOHandler::TransformationRotate90);
             EXPECT_TRUE(writer.write(quarters({400, 300}).transformed(QTransform().rotate(-90))));
             return bytes;
         },
         {400, 300},
         {360, 270},
         upright,
         std::nullopt},
        {"half-transparent PNG with a text chunk",
         [] {
             QImage image(200, 100, QImage::Format_ARGB32);
             image.fill(Qt::transparent);
             QPainter painter(&image);
             painter.fillRect(100, 0, 100, 100, QColor(255, 0, 0, 128));
             painter.end();
             image.setText(u"Comment"_s, u"secret"_s);
             return encoded(image, "png");
         },
         {200, 100},
         {200, 100},
         [](const QImage &photo) {
             // JPEG has no transparency, so the picture is laid on white. Clear pixels turn white,
             // and red with an alpha of 128 lets 127 of the white through in green and blue. The
             // fixed positions suit the thumbnail too, as 200 x 100 is small enough to keep its
             // size.
             EXPECT_TRUE(near(photo.pixelColor(50, 50), Qt::white));
             EXPECT_TRUE(near(photo.pixelColor(150, 50), QColor(255, 127, 127)));
         },
         std::nullopt},
        {"GIF",
         [] {
             return test::gifFile(quarters({400, 300}));
         },
         {400, 300},
         {360, 270},
         upright,
         std::nullopt},
        {"WebP",
         [] {
             return encoded(quarters({2000, 1000}), "webp", 90);
         },
         {1600, 800},
         {360, 180},
         upright,
         std::nullopt},
        {"BMP",
         [] {
             return encoded(quarters({300, 200}), "bmp");
         },
         {300, 200},
         {300, 200},
         upright,
         std::nullopt},
        {"PPM",
         [] {
             return encoded(quarters({300, 200}), "ppm");
         },
         {300, 200},
         {300, 200},
         upright,
         std::nullopt},
        {"TGA",
         [] {
             return test::tgaFile(quarters({300, 200}));
         },
         {300, 200},
         {300, 200},
         upright,
         std::nullopt},
        {"ICO",
         [] {
             return encoded(quarters({64, 64}), "ico");
         },
         {64, 64},
         {64, 64},
         upright,
         std::nullopt},
        {"16-bit PNG",
         [] {
             return deepPngOf(quarters({800, 600}));
         },
         {800, 600},
         {360, 270},
         upright,
         std::nullopt},
        {"Photoshop document with a taken time",
         [] {
             // An EXIF block in a JPEG opens with the word Exif and two zero bytes, six in all;
             // the document's resource is given the block without them.
             const QByteArray exif =
                 exifBlock({{Directory::exif, test::kDateTimeOriginalTag, QByteArray("2024:05:17 09:30:15")}});
             return test::psdFile({.size = {400, 300},
                                   .channels = test::rgbPlanes(quarters({400, 300}), 8),
                                   .resources = test::psdResource(1058, exif.mid(6)),
                                   .compression = 1});
         },
         {400, 300},
         {360, 270},
         upright,
         shot},
        {"OpenEXR",
         [] {
             return test::exrFile(quarters({400, 300}));
         },
         {400, 300},
         {360, 270},
         upright,
         std::nullopt},
        {"PVR texture",
         [] {
             return pvrOf(quarters({400, 300}));
         },
         {400, 300},
         {360, 270},
         upright,
         std::nullopt},
        {"48 MP camera picture",
         [] {
             // 8000 x 6000 is 48 million pixels, brought down to a fifth of its width and height
             // for the photo.
             return encoded(quarters({8000, 6000}), "jpeg", 80);
         },
         {1600, 1200},
         {360, 270},
         upright,
         std::nullopt},
    };
    for (const PictureCase &picture : cases) {
        SCOPED_TRACE(picture.name);
        // The file is called picture.jpg whatever it holds, so the PNG, GIF and TIFF cases also
        // show that the format is told by the content and not by the name.
        const ProcessedImage result = waitForTask(m_processor.process(file(picture.bytes())));
        const QImage photo = decoded(result.photo);
        const QImage thumbnail = decoded(result.thumbnail);
        EXPECT_EQ(photo.size(), picture.photo);
        EXPECT_EQ(thumbnail.size(), picture.thumbnail);
        picture.check(photo);
        picture.check(thumbnail);
        expectNoMetadata(result.photo);
        expectNoMetadata(result.thumbnail);
        // Most cases expect no time at all, so a time taken from the file's own dates or from the
        // clock would fail here.
        EXPECT_EQ(result.takenAt, picture.takenAt);
    }
}

// Phone cameras write HEIC, which Qt reads only through libheif here.
TEST_F(ImagePackageProcessorTest, NormalisesAHeicPicture)
{
    const std::optional<QByteArray> heic = test::encodedHeic(quarters({2000, 1500}));
    // Whether an encoder exists depends on how libheif is installed, so without one the test is
    // skipped instead of failing.
    if (!heic)
        GTEST_SKIP() << "libheif has no HEVC encoder here to write the test's picture";
    const ProcessedImage processed = waitForTask(m_processor.process(file(*heic, u"camera.heic"_s)));
    const QImage photo = decoded(processed.photo);
    // 2000 x 1500 is scaled by 0.8 for the photo, and by 0.18 to 360 x 270 for the thumbnail.
    EXPECT_EQ(photo.size(), QSize(1600, 1200));
    EXPECT_TRUE(upright(photo));
    EXPECT_EQ(decoded(processed.thumbnail).size(), QSize(360, 270));
    expectNoMetadata(processed.photo);

    // A damaged one is a picture that cannot be read, not a crash.
    EXPECT_THROW(waitForTask(m_processor.process(file(heic->left(heic->size() / 3), u"torn.heic"_s))),
                 ImageFormatError);
}

TEST_F(ImagePackageProcessorTest, ATextFileNamedJpgIsNoPicture)
{
    const QString path = file("just some words, not a picture");
    try {
        waitForTask(m_processor.process(path));
        // Reached only when nothing was thrown. An exception of another type passes the handler
        // below and fails the test as well.
        ADD_FAILURE() << "a text file was processed";
    } catch (const ImageFormatError &error) {
        // The wording is compared exactly, so a change to the message has to be made here too.
        EXPECT_EQ(error.message(), u"사진을 읽을 수 없어요"_s);
    }
    // The same file that process refuses with an exception merely has no taken time here.
    EXPECT_EQ(waitForTask(m_processor.readTakenAt(path)), std::nullopt);
    // A file that is not there is reported as a FileError, which keeps it apart from one that
    // exists but holds no picture.
    EXPECT_THROW(waitForTask(m_processor.process(m_folder.filePath(u"gone.jpg"_s))), FileError);
}

TEST_F(ImagePackageProcessorTest, ReadsTheTakenTimeOfAJpegOnly)
{
    const QByteArray block =
        exifBlock({{Directory::exif, test::kDateTimeOriginalTag, QByteArray("2023:11:02 18:45:00")}});
    const QString jpeg = file(withExif(encoded(quarters({64, 48}), "jpeg"), block));
    // The EXIF text has zero seconds, so hour and minute are enough for the expected time.
    EXPECT_EQ(waitForTask(m_processor.readTakenAt(jpeg)), QDateTime(QDate(2023, 11, 2), QTime(18, 45)));
    EXPECT_EQ(waitForTask(m_processor.readTakenAt(file(encoded(quarters({64, 48}), "jpeg")))), std::nullopt);
    EXPECT_EQ(waitForTask(m_processor.readTakenAt(file(encoded(quarters({64, 48}), "png"), u"a.png"_s))), std::nullopt);
    // Unlike process, which throws for a missing file, readTakenAt answers with no time.
    EXPECT_EQ(waitForTask(m_processor.readTakenAt(m_folder.filePath(u"gone.jpg"_s))), std::nullopt);
}

// The caller's taken time is not this layer's business: the picture's own is reported.
TEST_F(ImagePackageProcessorTest, MakesThumbnailsOfJpegsOnly)
{
    const std::optional<QByteArray> thumbnail =
        waitForTask(m_processor.makeThumbnail(encoded(quarters({1600, 900}), "jpeg")));
    ASSERT_TRUE(thumbnail);
    // 900 x 360 / 1600 is 202.5, which is rounded up to 203.
    EXPECT_EQ(decoded(*thumbnail).size(), QSize(360, 203));
    // A PNG is a readable picture, yet it gets no thumbnail here: the answer is empty, as it is
    // for bytes that are no picture, and nothing is thrown.
    EXPECT_EQ(waitForTask(m_processor.makeThumbnail(encoded(quarters({100, 100}), "png"))), std::nullopt);
    EXPECT_EQ(waitForTask(m_processor.makeThumbnail("not a picture")), std::nullopt);
}

TEST(FittedSize, RoundsToTheNearestPixel)
{
    // 2999 x 0.4 is 1199.6 and becomes 1200; 10 x 1600 / 5000 is 3.2 and becomes 3. A height of 1
    // stays 1 when the width shrinks from 1601 to 1600. Sizes whose longer side already fits come
    // back unchanged.
    const std::tuple<QSize, int, QSize> cases[] = {
        {{4000, 2999}, 1600, {1600, 1200}}, {{2999, 4000}, 1600, {1200, 1600}}, {{4000, 3000}, 360, {360, 270}},
        {{1600, 1600}, 1600, {1600, 1600}}, {{1601, 1}, 1600, {1600, 1}},       {{10, 5000}, 1600, {3, 1600}},
        {{1200, 800}, 1600, {1200, 800}},
    };
    for (const auto &[size, side, expected] : cases)
        EXPECT_EQ(fittedSize(size, side), expected);
}

} // namespace
} // namespace velto
