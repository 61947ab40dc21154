#pragma once

#include "picture_loader.h"
#include "widgets/icons/icon.h"

#include <QImage>
#include <QString>
#include <QWidget>

namespace velto {

// A picture file cropped to fill the widget, rounded at the corners, decoded off the UI thread at
// the width it is asked for. Until a file is given it is a plain neutral fill; a file that cannot
// be read shows the fallback icon on that fill. Another file or version keeps the old picture
// until the new one is there.
class CoverPicture : public QWidget
{
    Q_OBJECT

public:
    enum class State { empty, loading, shown, unreadable };

    CoverPicture(double cornerRadius, Icon fallback, QWidget *parent = nullptr);

    // An empty path shows the fallback icon at once.
    void showFile(const QString &path, int decodeWidth, int version);
    // The plain fill, without a picture or an icon.
    void clear();

    [[nodiscard]] State state() const { return m_state; }
    // The file the picture is read from; empty when none is.
    [[nodiscard]] const QString &sourcePath() const { return m_request.path; }
    [[nodiscard]] const QImage &picture() const { return m_picture; }

Q_SIGNALS:
    // The picture was shown or found unreadable.
    void settled();

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void take(const QImage &image);

    double m_radius;
    Icon m_fallback;
    PictureRequest m_request;
    QImage m_picture;
    State m_state = State::empty;
};

} // namespace velto
