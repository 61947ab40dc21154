#pragma once

#include "base/user_facing_error.h"

namespace velto {

// A file that holds no picture the program can read: "사진을 읽을 수 없어요".
class ImageFormatError : public UserFacingError
{
public:
    ImageFormatError();
    // `detail` goes to the log only.
    explicit ImageFormatError(const QString &detail);
};

} // namespace velto
