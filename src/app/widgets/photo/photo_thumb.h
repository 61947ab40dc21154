#pragma once

#include "cover_picture.h"

namespace velto {

// The small square picture of a photo in the photo folder, preferring its thumbnail file:
// decoded off the UI thread at three times its side, cropped to fill the square and rounded at
// the corners. A picture that cannot be read, or a file name not of the program's own form,
// shows an image icon on a neutral fill. A new photo-files version loads it again, keeping the
// old picture until the new one is there.
class PhotoThumb : public CoverPicture
{
    Q_OBJECT

public:
    PhotoThumb(const QString &folder, const QString &fileName, double size, double cornerRadius, int version = 0,
               QWidget *parent = nullptr);

    void setVersion(int version);
    // For a thumb whose square follows its place, such as a grid cell.
    void setSide(double size);

private:
    void load();

    QString m_folder;
    QString m_fileName;
    double m_size;
    int m_version;
};

// The file a photo's picture is read from in the photo folder: its thumbnail file when that
// exists, else the photo itself; empty for a name not of the program's own form, and for a link,
// which is never followed.
[[nodiscard]] QString photoPicturePath(const QString &folder, const QString &fileName);

} // namespace velto
