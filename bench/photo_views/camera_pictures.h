#pragma once

#include <QSize>
#include <QString>
#include <QStringList>

namespace velto::bench {

// JPEG files of the given size with a drawn scene, so that they compress like photos rather than
// flat colour; written into `folder` as "<prefix><n>.jpg".
[[nodiscard]] QStringList writeCameraPictures(const QString &folder, const QString &prefix, int count, QSize size);

} // namespace velto::bench
