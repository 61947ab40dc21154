#pragma once

#include <QColor>
#include <QSize>
#include <QString>
#include <QTemporaryDir>

namespace velto::test {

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

private:
    QTemporaryDir m_dir;
};

} // namespace velto::test
