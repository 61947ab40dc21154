#pragma once

#include <QString>

namespace velto {

// The name of a photo's thumbnail file and storage object: "t_" and the photo's file name.
[[nodiscard]] QString thumbFileName(const QString &fileName);

// Whether a file name has the form the program gives its photo files: a UUID in its canonical
// text form and ".jpg", possibly after "t_" thumbnail prefixes. Names come from backend rows and
// preference files; any other name (a path, "..", a drive, a NUL) is never read, written, shared
// or deleted.
[[nodiscard]] bool isPhotoFileName(const QString &fileName);

} // namespace velto
