#include "codecs.h"
#include "picture_limits.h"

#include <exception>

namespace velto::codecs {

void requireWithinLimits(qint64 width, qint64 height, QImage::Format format)
{
    if (const std::optional<QString> refusal = beyondDecodingLimits(width, height, format))
        throw CodecFailure(refusal->toStdString());
}

namespace {

// No exception leaves the module: the program's own failures are of its own types, which this
// module does not share.
template <typename Read>
[[nodiscard]] CodecPicture caught(Read read, const QByteArray &bytes)
{
    try {
        return {.image = read(bytes), .failure = {}};
    } catch (const std::exception &error) {
        return {.image = {}, .failure = QString::fromUtf8(error.what())};
    }
}

class ModuleCodecs final : public PictureCodecs
{
public:
    [[nodiscard]] bool isHeif(QByteArrayView bytes) const override { return codecs::isHeif(bytes); }
    [[nodiscard]] CodecPicture decodeHeif(const QByteArray &bytes) const override { return caught(readHeif, bytes); }
    [[nodiscard]] CodecPicture decodeExr(const QByteArray &bytes) const override { return caught(readExr, bytes); }
    [[nodiscard]] CodecExif readExif(const QByteArray &block) const override { return readExifBlock(block); }
};

} // namespace

} // namespace velto::codecs

// The module's one export, which pictureCodecs() looks up by this name.
extern "C" __attribute__((visibility("default"))) const velto::PictureCodecs *velto_picture_codecs()
{
    static const velto::codecs::ModuleCodecs codecs;
    return &codecs;
}
