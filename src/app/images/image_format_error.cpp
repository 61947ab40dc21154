/*
 * Both constructors give the user the same message; a detail is handed to the base separately from
 * it.
 */
#include "image_format_error.h"

using namespace Qt::Literals::StringLiterals;

namespace velto {

namespace {

const QString kMessage = u"사진을 읽을 수 없어요"_s;

} // namespace

ImageFormatError::ImageFormatError() : UserFacingError(kMessage) {}

ImageFormatError::ImageFormatError(const QString &detail) : UserFacingError(kMessage, detail) {}

} // namespace velto
