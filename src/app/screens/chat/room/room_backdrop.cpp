/*
 * Paints a picture file over the whole widget under a translucent black layer. showFile drops the
 * old picture and asks the shared loader for the new one; the loader's callback stores the image
 * and asks for a repaint. Until then paintEvent draws nothing.
 */
#include "room_backdrop.h"

#include "widgets/photo/picture_loader.h"

#include <QPainter>

using namespace Qt::Literals::StringLiterals;

namespace velto {

namespace {
constexpr double kShade = 0.28;
} // namespace

RoomBackdrop::RoomBackdrop(QWidget *parent) : QWidget(parent)
{
    setObjectName(u"chat-bg-photo"_s);
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void RoomBackdrop::showFile(const std::optional<QString> &path)
{
    if (path == m_path)
        return;
    m_path = path;
    m_picture = QImage();
    setVisible(path.has_value());
    update();
    if (!path)
        return;
    const PictureRequest request{.path = *path, .width = decodeWidth};
    PictureLoader::shared().load(request, this, [this, request](const QImage &image) {
        // Another path may have been set while this one was loading, so an answer for a path no
        // longer current is dropped.
        if (m_path != request.path)
            return;
        m_picture = image;
        update();
    });
}

void RoomBackdrop::paintEvent(QPaintEvent *)
{
    if (m_picture.isNull())
        return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    // Cover: scale until both sides fill the widget, then crop the middle.
    const QSizeF picture = m_picture.size();
    // A 1200 x 1200 picture in a 400 x 800 widget gets max(1/3, 2/3) = 2/3, so a 600 x 1200 piece
    // is shown, starting 300 from the left.
    const double scale = std::max(width() / picture.width(), height() / picture.height());
    const QSizeF shown(width() / scale, height() / scale);
    const QRectF source(QPointF((picture.width() - shown.width()) / 2, (picture.height() - shown.height()) / 2), shown);
    painter.drawImage(QRectF(rect()), m_picture, source);
    painter.fillRect(rect(), QColor(0, 0, 0, qRound(kShade * 255)));
}

} // namespace velto
