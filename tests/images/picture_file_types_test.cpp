/*
 * Holds the list of file types a chooser offers against real files encoded on the spot. Each
 * sample is written to a temporary folder under its ending, processed as a picture, recognised
 * from its bytes and looked up in the offered list, where its ending and desktop type must appear.
 * The endings gathered on the way must then equal the offered ones. A second test checks the order
 * and spelling of the list by itself.
 */
#include "exr_pictures.h"
#include "heif_pictures.h"
#include "images/image_package_processor.h"
#include "images/picture_kind.h"
#include "psd_documents.h"
#include "pvr_textures.h"
#include "raster_pictures.h"
#include "support/test_pictures.h"
#include "support/wait_for_task.h"

#include <QMimeDatabase>
#include <QSet>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <optional>
#include <string>

using namespace Qt::Literals::StringLiterals;

namespace velto {
namespace {

using test::encoded;
using test::quarters;

const QSize kSize{48, 32};

// The picture as an RGBA texture of 8 bits a channel.
[[nodiscard]] QByteArray pvrOf(const QImage &image)
{
    // Four bytes a pixel leave no padding between rows, so width times 4 is a whole row: 48 pixels
    // give 192 bytes.
    const QImage rgba = image.convertToFormat(QImage::Format_RGBA8888);
    QByteArray texels;
    for (int y = 0; y < rgba.height(); ++y)
        texels.append(reinterpret_cast<const char *>(rgba.constScanLine(y)), rgba.width() * 4);
    return test::pvrFile({.width = quint32(rgba.width()), .height = quint32(rgba.height()), .texels = texels});
}

// A real file of a kind the program reads, named as files of that kind are.
struct Sample {
    // Written without the dot; the test builds the name picture.jpg from jpg.
    QString ending;
    // None where this machine cannot write such a file.
    std::function<std::optional<QByteArray>()> bytes;
};

[[nodiscard]] std::optional<QByteArray> as(const char *format)
{
    return encoded(quarters(kSize), format);
}

// Encoders are kept as functions, so nothing is encoded until the test asks for that sample.
// Endings that name the same format share one encoder. A new ending in the offered list needs a
// row here, or the final comparison fails.
[[nodiscard]] std::vector<Sample> samples()
{
    const auto jpeg = [] { return as("jpeg"); };
    const auto ppm = [] { return as("ppm"); };
    const auto tiff = [] { return as("tiff"); };
    const auto heic = [] { return test::encodedHeic(quarters(kSize)); };
    return {
        {u"jpg"_s, jpeg},
        {u"jpeg"_s, jpeg},
        {u"jpe"_s, jpeg},
        {u"jfif"_s, jpeg},
        {u"png"_s, [] { return as("png"); }},
        {u"gif"_s, [] { return test::gifFile(quarters(kSize)); }},
        {u"webp"_s, [] { return as("webp"); }},
        {u"tif"_s, tiff},
        {u"tiff"_s, tiff},
        {u"bmp"_s, [] { return as("bmp"); }},
        {u"pnm"_s, ppm},
        {u"pbm"_s, [] { return as("pbm"); }},
        {u"pgm"_s, [] { return as("pgm"); }},
        {u"ppm"_s, ppm},
        {u"tga"_s, [] { return test::tgaFile(quarters(kSize)); }},
        {u"ico"_s, [] { return as("ico"); }},
        {u"heic"_s, heic},
        {u"heif"_s, heic},
        {u"hif"_s, heic},
        {u"avif"_s, [] { return test::encodedAvif(quarters(kSize)); }},
        {u"psd"_s, [] { return test::psdFile({.size = kSize, .channels = test::rgbPlanes(quarters(kSize), 8)}); }},
        {u"exr"_s, [] { return test::exrFile(quarters(kSize)); }},
        {u"pvr"_s, [] { return pvrOf(quarters(kSize)); }},
    };
}

[[nodiscard]] const PictureFileType *fileTypeOf(PictureKind kind)
{
    // Null when no entry has the kind, which the caller has to check before using the result.
    const std::vector<PictureFileType> &types = pictureFileTypes();
    const auto found = std::ranges::find(types, kind, &PictureFileType::kind);
    return found == types.end() ? nullptr : &*found;
}

// A chooser offers what the program reads: a real file of every kind, named as the desktop names
// such files, is read, and its kind offers its ending and the type the desktop gives it.
TEST(PictureFileTypes, OfferEveryKindTheProgramReadsByItsNamesAndTypes)
{
    QTemporaryDir folder;
    ImagePackageProcessor processor;
    const QMimeDatabase mimes;
    QStringList offered;
    for (const PictureFileType &type : pictureFileTypes())
        offered << type.endings;
    QStringList written;
    for (const Sample &sample : samples()) {
        SCOPED_TRACE(sample.ending.toStdString());
        const std::optional<QByteArray> bytes = sample.bytes();
        // A missing encoder counts as a failure, not a skip, yet the loop goes on so that the
        // other kinds are still tried. The ending is then not recorded either, so the closing
        // comparison may fail as well.
        if (!bytes) {
            ADD_FAILURE() << "no encoder of this kind on this machine";
            continue;
        }
        const QString path = folder.filePath(u"picture."_s + sample.ending);
        test::writeTestFile(path, *bytes);
        EXPECT_NO_THROW((void)test::waitForTask(processor.process(path))) << "read as a picture";

        const std::optional<PictureKind> kind = pictureKindOf(*bytes);
        ASSERT_TRUE(kind.has_value());
        const PictureFileType *type = fileTypeOf(*kind);
        ASSERT_NE(type, nullptr) << "a kind read is a kind offered";
        EXPECT_TRUE(type->endings.contains(sample.ending));
        const QMimeType desktops = mimes.mimeTypeForFile(path);
        // A kind may offer no desktop types, and then only its ending is checked. Otherwise one
        // match is enough, and inherits also accepts a type derived from the offered one.
        if (!type->mimeTypes.isEmpty()) {
            EXPECT_TRUE(std::ranges::any_of(type->mimeTypes, [&](const QString &name) {
                return desktops.inherits(name);
            })) << desktops.name().toStdString();
        }
        written << sample.ending;
    }
    // The two lists are gathered in different orders, so both are sorted first. Duplicates survive
    // sorting: an ending offered by two kinds but written once makes the lists differ.
    offered.sort();
    written.sort();
    EXPECT_EQ(offered, written) << "every ending offered is that of a file read here";
}

TEST(PictureFileTypes, ListEachKindOnceInOrderWithItsEndingsInLowerCase)
{
    const std::vector<PictureFileType> &types = pictureFileTypes();
    for (std::size_t i = 0; i < types.size(); ++i) {
        // An entry's position must be the number of its kind, counted from 0. A kind listed twice,
        // left out in the middle or out of order therefore fails here.
        EXPECT_EQ(types[i].kind, PictureKind(i));
        EXPECT_FALSE(types[i].endings.isEmpty());
        for (const QString &ending : types[i].endings)
            EXPECT_EQ(ending, ending.toLower()) << ending.toStdString();
    }
}

} // namespace
} // namespace velto
