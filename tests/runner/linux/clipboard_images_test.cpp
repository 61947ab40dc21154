/*
 * Checks how a picture is taken from clipboard data: which offered format wins, when a decoded
 * image is encoded, and what counts as no picture. Most tests call the free functions on a
 * QMimeData built by hand; the last goes through the system clipboard and so needs a running
 * QGuiApplication.
 */
#include "clipboard_images.h"

#include <QBuffer>
#include <QClipboard>
#include <QGuiApplication>
#include <QImage>
#include <QMimeData>

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

namespace {

using velto::engine::ClipboardImages;
using velto::engine::encodedImageIn;
using velto::engine::offersImageIn;

// Width and height differ, so a size check would notice them swapped.
QImage redSquare()
{
    QImage image(4, 3, QImage::Format_ARGB32);
    image.fill(Qt::red);
    return image;
}

// The same picture in the same format gives the same bytes each time, so tests can compare against
// a second call.
QByteArray encoded(const char *format)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    redSquare().save(&buffer, format);
    return bytes;
}

TEST(ClipboardImages, GivesAnOfferedFileFormatUnchanged)
{
    // JPEG loses detail, so decoding and encoding again would be likely to change the bytes;
    // equality shows they were passed through.
    QMimeData data;
    data.setData(u"image/jpeg"_s, encoded("JPG"));
    data.setData(u"image/bmp"_s, encoded("BMP"));
    EXPECT_EQ(encodedImageIn(&data), encoded("JPG"));
}

TEST(ClipboardImages, PrefersPngAmongSeveralFormats)
{
    QMimeData data;
    // BMP is offered first, so the order of the offer cannot be what makes PNG win.
    data.setData(u"image/bmp"_s, encoded("BMP"));
    data.setData(u"image/png"_s, encoded("PNG"));
    EXPECT_EQ(encodedImageIn(&data), encoded("PNG"));
}

TEST(ClipboardImages, EncodesAnImageOfferedOnlyDecodedAsPng)
{
    QMimeData data;
    data.setImageData(redSquare());
    const std::optional<QByteArray> bytes = encodedImageIn(&data);
    ASSERT_TRUE(bytes.has_value());
    EXPECT_TRUE(bytes->startsWith("\x89PNG"));
    EXPECT_EQ(QImage::fromData(*bytes).size(), QSize(4, 3));
}

TEST(ClipboardImages, GivesNothingWithoutAnImage)
{
    QMimeData text;
    text.setText(u"일정"_s);
    EXPECT_EQ(encodedImageIn(&text), std::nullopt);
    // A format that is named but carries no bytes counts as no picture.
    QMimeData empty;
    empty.setData(u"image/png"_s, {});
    EXPECT_EQ(encodedImageIn(&empty), std::nullopt);
    EXPECT_EQ(encodedImageIn(nullptr), std::nullopt);
}

TEST(ClipboardImages, TellsAnOfferOfAPictureByItsFormats)
{
    QMimeData encodedOffer;
    // These bytes are no real WebP picture: the offer is judged by the format's name, without
    // decoding.
    encodedOffer.setData(u"image/webp"_s, "webp");
    QMimeData decodedOffer;
    decodedOffer.setImageData(redSquare());
    QMimeData text;
    text.setText(u"일정"_s);
    EXPECT_TRUE(offersImageIn(&encodedOffer));
    EXPECT_TRUE(offersImageIn(&decodedOffer));
    EXPECT_FALSE(offersImageIn(&text));
    EXPECT_FALSE(offersImageIn(nullptr));
}

TEST(ClipboardImages, ReadsTheSystemClipboard)
{
    QGuiApplication::clipboard()->setImage(redSquare());
    const std::optional<QByteArray> bytes = ClipboardImages().imageBytes();
    ASSERT_TRUE(bytes.has_value());
    EXPECT_EQ(QImage::fromData(*bytes).size(), QSize(4, 3));
    EXPECT_TRUE(ClipboardImages().offersImage());
    // Setting text replaces the whole clipboard content, so the earlier picture must no longer be
    // found.
    QGuiApplication::clipboard()->setText(u"글"_s);
    EXPECT_EQ(ClipboardImages().imageBytes(), std::nullopt);
    EXPECT_FALSE(ClipboardImages().offersImage());
}

} // namespace
