/*
 * Produces PNG test pictures in memory. deepPng owns the libpng structures and the buffers, write
 * sets the options and asks the picture for its rows one by one, and appendTo collects the
 * compressed output in the byte array.
 */
#include "deep_pngs.h"

#include <QtEndian>

#include <png.h>

#include <gtest/gtest.h>

#include <csetjmp>
#include <vector>

namespace velto::test {

namespace {

void appendTo(png_structp png, png_bytep data, size_t length)
{
    static_cast<QByteArray *>(png_get_io_ptr(png))->append(reinterpret_cast<const char *>(data), qsizetype(length));
}

void flushNothing(png_structp) {}

// libpng leaves by longjmp on an error: nothing in this frame has a destructor.
[[nodiscard]] bool write(png_structp png, png_infop info, const DeepPng &picture, QByteArray &bytes,
                         std::vector<quint16> &values, std::vector<png_byte> &row)
{
    // An error in any libpng call below comes back here with a non-zero value. The buffers belong
    // to the caller, so the jump skips no destructor.
    if (setjmp(png_jmpbuf(png)))
        return false;
    png_set_write_fn(png, &bytes, appendTo, flushNothing);
    png_set_compression_level(png, 1);
    png_set_filter(png, 0, PNG_FILTER_UP);
    png_set_IHDR(png, info, png_uint_32(picture.size.width()), png_uint_32(picture.size.height()), 16,
                 picture.colourType, picture.interlaced ? PNG_INTERLACE_ADAM7 : PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    if (picture.gamma)
        png_set_gAMA(png, info, *picture.gamma);
    png_write_info(png, info);
    const int channels = png_get_channels(png, info);
    // Interlacing takes seven passes, otherwise there is one. Each pass goes through all rows
    // again, so the row function must give the same values whenever it is asked for the same y.
    const int passes = png_set_interlace_handling(png);
    for (int pass = 0; pass < passes; ++pass) {
        for (int y = 0; y < picture.size.height(); ++y) {
            picture.row(y, values.data());
            // PNG stores 16-bit samples with the high byte first.
            qToBigEndian<quint16>(values.data(), qsizetype(picture.size.width()) * channels, row.data());
            png_write_row(png, row.data());
        }
    }
    png_write_end(png, nullptr);
    return true;
}

} // namespace

QByteArray deepPng(const DeepPng &picture)
{
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    QByteArray bytes;
    // Four channels are the most a PNG pixel has, so a picture 100 pixels wide gets 400 values and
    // 800 bytes, enough for any colour type.
    std::vector<quint16> values(size_t(picture.size.width()) * 4);
    std::vector<png_byte> row(values.size() * 2);
    EXPECT_TRUE(write(png, info, picture, bytes, values, row));
    png_destroy_write_struct(&png, &info);
    return bytes;
}

} // namespace velto::test
