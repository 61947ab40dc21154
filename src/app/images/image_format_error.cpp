#include "image_format_error.h"

namespace velto {

namespace {

const QString kMessage = QStringLiteral("사진을 읽을 수 없어요");

} // namespace

ImageFormatError::ImageFormatError() : UserFacingError(kMessage) {}

ImageFormatError::ImageFormatError(const QString &detail) : UserFacingError(kMessage, detail) {}

} // namespace velto
