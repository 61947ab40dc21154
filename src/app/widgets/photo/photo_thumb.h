#pragma once

#include <QImage>
#include <QWidget>

namespace velto {

// The small square picture of a photo in the photo folder, preferring its thumbnail file:
// decoded off the UI thread at three times its side, cropped to fill the square and rounded at
// the corners. A picture that cannot be read, or a file name not of the program's own form,
// shows an image icon on a neutral fill. A new photo-files version loads it again, keeping the
// old picture until the new one is there.
class PhotoThumb : public QWidget
{
    Q_OBJECT

public:
    enum class State { loading, shown, unreadable };

    PhotoThumb(const QString &folder, const QString &fileName, double size, double cornerRadius, int version = 0,
               QWidget *parent = nullptr);

    void setVersion(int version);
    [[nodiscard]] State state() const { return m_state; }
    // The file the picture is read from; empty when the name is not read at all.
    [[nodiscard]] const QString &sourcePath() const { return m_path; }
    [[nodiscard]] const QImage &picture() const { return m_picture; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void load();

    QString m_folder;
    QString m_fileName;
    double m_size;
    double m_radius;
    int m_version;
    QString m_path;
    QImage m_picture;
    State m_state = State::loading;
};

} // namespace velto
