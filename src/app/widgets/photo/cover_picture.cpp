/*
 * Shows a picture file scaled to cover a rounded box. showFile records the request and gets the
 * image from the loader's cache or from a later callback; both ways end in take, which sets the
 * state, repaints and emits settled. paintEvent draws the picture if there is one, otherwise a
 * plain fill.
 */
#include "cover_picture.h"

#include "photo_geometry.h"
#include "theme/theme_scope.h"

#include <QPainter>
#include <QPainterPath>

namespace velto {

CoverPicture::CoverPicture(double cornerRadius, Icon fallback, QWidget *parent)
    : QWidget(parent), m_radius(cornerRadius), m_fallback(fallback)
{
}

void CoverPicture::showFile(const QString &path, int decodeWidth, int version)
{
    const PictureRequest request{.path = path, .version = version, .width = decodeWidth};
    // Stored before the load starts, because the callback compares its own request with this one.
    m_request = request;
    if (path.isEmpty()) {
        take({});
        return;
    }
    PictureLoader &loader = PictureLoader::shared();
    if (const std::optional<QImage> known = loader.cached(request)) {
        take(*known);
        return;
    }
    // While an earlier picture is still drawn, the state stays as it was.
    if (m_picture.isNull())
        m_state = State::loading;
    loader.load(request, this, [this, request](const QImage &image) {
        // A later file may have been asked for meanwhile.
        if (request == m_request)
            take(image);
    });
}

void CoverPicture::clear()
{
    // Also makes a load still under way fail the callback's comparison, so its picture cannot
    // appear after the clear.
    m_request = {};
    m_picture = {};
    m_state = State::empty;
    update();
}

void CoverPicture::take(const QImage &image)
{
    m_picture = image;
    m_state = image.isNull() ? State::unreadable : State::shown;
    update();
    Q_EMIT settled();
}

void CoverPicture::paintEvent(QPaintEvent *)
{
    const QRectF box(rect());
    QPainterPath shape;
    shape.addRoundedRect(box, m_radius, m_radius);
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setClipPath(shape);
    if (!m_picture.isNull()) {
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        // Alignment 0, 0 centres the picture, cropping both sides equally.
        painter.drawImage(coverPlacement(m_picture.size(), box, 0, 0), m_picture);
        return;
    }
    const VeltoColors colors = velto(this);
    painter.fillRect(box, colors.chipFill);
    if (m_state == State::unreadable) {
        // Half the shorter side: a box of 80 by 60 gets an icon of 30.
        const double icon = std::min(box.width(), box.height()) / 2;
        paintIcon(painter, m_fallback, QRectF(box.center() - QPointF(icon / 2, icon / 2), QSizeF(icon, icon)),
                  colors.inkMuted);
    }
}

} // namespace velto
