#pragma once

#include <QImage>
#include <QString>

namespace velto::test {

// Writes a picture for a person to look at into the build's renders/ folder as "<name>.png",
// failing the test when it cannot.
void saveRender(const QImage &picture, const QString &name);

} // namespace velto::test
