/*
 * Fetches the codecs from their module on first use, keeps that one reference for later calls, and
 * turns a codec's failure text into an ImageFormatError.
 */
#include "picture_codecs.h"

#include "base/own_module.h"
#include "image_format_error.h"

using namespace Qt::Literals::StringLiterals;

namespace velto {

namespace {

using CodecsEntry = const PictureCodecs *(*)();

const PictureCodecs &loadCodecs()
{
    QString error;
    const auto entry = reinterpret_cast<CodecsEntry>(
        ownModuleEntry(QStringLiteral(VELTO_CODECS_LIBRARY), "velto_picture_codecs", error));
    // Thrown while pictureCodecs() initialises its static, this leaves the static unset, so the
    // next call loads again.
    if (entry == nullptr)
        throw ImageFormatError(u"the picture codecs cannot be loaded: "_s + error);
    return *entry();
}

} // namespace

const PictureCodecs &pictureCodecs()
{
    // A failed load is tried again at the next picture.
    static const PictureCodecs &codecs = loadCodecs();
    return codecs;
}

QImage decodedOrRaise(CodecPicture picture)
{
    if (!picture.failure.isEmpty())
        throw ImageFormatError(picture.failure);
    return std::move(picture.image);
}

} // namespace velto
