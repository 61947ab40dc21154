#pragma once

#include <QByteArray>
#include <QColor>
#include <QSize>
#include <QString>
#include <QTemporaryDir>

namespace velto::test {

// A drawing of a red rectangle in SVG, which Qt reads as a picture when it is left to guess.
inline const QByteArray kRedSvg = QByteArrayLiteral(
    R"(<svg xmlns="http://www.w3.org/2000/svg" width="200" height="100"><rect width="200" height="100" fill="red"/></svg>)");

// A photo folder in a temporary directory, with pictures written under names of the program's
// own form.
class PhotoFolder
{
public:
    [[nodiscard]] QString path() const { return m_dir.path(); }
    // Writes a JPEG of one colour, or of two halves (left, right) when `right` is given, and
    // gives its name.
    QString write(QSize size, const QColor &left, const QColor &right = {});
    // Writes the picture under the name given.
    void writeAs(const QString &name, QSize size, const QColor &color);
    // Writes the bytes, whatever they are, under a new name of a photo and gives the name.
    QString writeBytes(const QByteArray &bytes);

private:
    QTemporaryDir m_dir;
};

} // namespace velto::test
