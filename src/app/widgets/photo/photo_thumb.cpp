#include "photo_thumb.h"

#include "models/photo_file_name.h"
#include "photo_geometry.h"
#include "picture_loader.h"
#include "theme/theme_scope.h"
#include "widgets/icons/icon.h"

#include <QDir>
#include <QFileInfo>
#include <QPainter>
#include <QPainterPath>
#include <QtMath>

namespace velto {

PhotoThumb::PhotoThumb(const QString &folder, const QString &fileName, double size, double cornerRadius, int version,
                       QWidget *parent)
    : QWidget(parent), m_folder(folder), m_fileName(fileName), m_size(size), m_radius(cornerRadius), m_version(version)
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

void PhotoThumb::load()
{
    if (!isPhotoFileName(m_fileName)) {
        m_path.clear();
        m_state = State::unreadable;
        update();
        return;
    }
    const QDir folder(m_folder);
    const QString thumb = folder.filePath(thumbFileName(m_fileName));
    m_path = QFileInfo::exists(thumb) ? thumb : folder.filePath(m_fileName);
    const PictureRequest request{.path = m_path, .version = m_version, .width = thumbDecodeWidth(m_size)};
    const auto show = [this](const QImage &image) {
        m_picture = image;
        m_state = image.isNull() ? State::unreadable : State::shown;
        update();
    };
    PictureLoader &loader = PictureLoader::shared();
    if (const std::optional<QImage> known = loader.cached(request)) {
        show(*known);
        return;
    }
    if (m_picture.isNull())
        m_state = State::loading;
    loader.load(request, this, show);
}

void PhotoThumb::paintEvent(QPaintEvent *)
{
    const VeltoColors colors = velto(this);
    const QRectF box(0, 0, m_size, m_size);
    QPainterPath shape;
    shape.addRoundedRect(box, m_radius, m_radius);
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setClipPath(shape);
    if (!m_picture.isNull()) {
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.drawImage(coverPlacement(m_picture.size(), box, 0, 0), m_picture);
        return;
    }
    painter.fillRect(box, colors.chipFill);
    if (m_state == State::unreadable) {
        const double icon = m_size / 2;
        paintIcon(painter, Icon::image, QRectF((m_size - icon) / 2, (m_size - icon) / 2, icon, icon), colors.inkMuted);
    }
}

} // namespace velto
