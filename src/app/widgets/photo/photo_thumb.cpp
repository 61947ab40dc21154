/*
 * Picks the file and the decode width for a small photo square and hands both to showFile(). The
 * constructor and both setters end in load(), which works from the fields, so a setter stores its
 * new value first.
 */
#include "photo_thumb.h"

#include "images/picture_file.h"
#include "models/photo_file_name.h"
#include "photo_geometry.h"

#include <QFileInfo>
#include <QtMath>

namespace velto {

PhotoThumb::PhotoThumb(const QString &folder, const QString &fileName, double size, double cornerRadius, int version,
                       QWidget *parent)
    : CoverPicture(cornerRadius, Icon::image, parent), m_folder(folder), m_fileName(fileName), m_size(size),
      m_version(version)
{
    setFixedSize(qCeil(size), qCeil(size));
    load();
}

void PhotoThumb::setVersion(int version)
{
    if (version == m_version)
        return;
    m_version = version;
    load();
}

void PhotoThumb::setSide(double size)
{
    if (size == m_size)
        return;
    m_size = size;
    setFixedSize(qCeil(size), qCeil(size));
    load();
}

void PhotoThumb::load()
{
    showFile(photoPicturePath(m_folder, m_fileName), thumbDecodeWidth(m_size), m_version);
}

QString photoPicturePath(const QString &folder, const QString &fileName)
{
    if (!isPhotoFileName(fileName))
        return {};
    // A thumbnail path that is refused or not on disk falls through to the photo itself; a name of
    // another form has already left with an empty path.
    const std::optional<QString> thumb = photoFilePath(folder, thumbFileName(fileName));
    if (thumb && QFileInfo::exists(*thumb))
        return *thumb;
    return photoFilePath(folder, fileName).value_or(QString());
}

} // namespace velto
