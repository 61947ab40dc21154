#include "calendar_photo_layer.h"

#include "on_photo.h"
#include "photo_geometry.h"
#include "picture_loader.h"
#include "theme/photo_theme.h"
#include "theme/theme_scope.h"

#include <QEvent>
#include <QGridLayout>
#include <QPainter>
#include <QPainterPath>
#include <QtMath>

#include <algorithm>

using namespace Qt::Literals::StringLiterals;

namespace velto {

namespace {

constexpr double kBlurSigma = 8;

// One layer of the stack drawn by the layer's own function, clipped to its corners.
class Sheet final : public QWidget
{
public:
    using Paint = std::function<void(QPainter &)>;

    Sheet(const QString &key, Paint paint, QWidget *parent) : QWidget(parent), m_paint(std::move(paint))
    {
        setObjectName(key);
        setAttribute(Qt::WA_TransparentForMouseEvents);
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        m_paint(painter);
    }

private:
    Paint m_paint;
};

} // namespace

CalendarPhotoLayer::CalendarPhotoLayer(const CalendarBackground &background, std::optional<QString> file,
                                       QWidget *content, double cornerRadius, QWidget *parent)
    : QWidget(parent), m_background(background), m_file(std::move(file)), m_radius(cornerRadius)
{
    const auto clip = [this](QPainter &painter) {
        QPainterPath shape;
        shape.addRoundedRect(QRectF(rect()), m_radius, m_radius);
        painter.setClipPath(shape);
    };
    m_photo = new Sheet(
        u"calendar-bg-photo"_s,
        [this, clip](QPainter &painter) {
            if (m_picture.isNull())
                return;
            clip(painter);
            painter.setOpacity(m_pictureOpacity);
            painter.setRenderHint(QPainter::SmoothPixmapTransform);
            painter.drawImage(pictureRect(), m_picture);
        },
        this);
    m_dim = new Sheet(
        u"calendar-bg-dim"_s,
        [this, clip](QPainter &painter) {
            clip(painter);
            painter.setOpacity(m_pictureOpacity);
            painter.fillRect(rect(), QColor(0, 0, 0, qRound(255 * m_background.dim)));
        },
        this);
    m_onPhoto = new OnPhoto(content, this);
    // The three share one cell: the layer asks for the room its content asks for, and hears when
    // that changes, so that nothing of the content is cut off where the layer stands in a layout.
    auto *stack = new QGridLayout(this);
    stack->setContentsMargins(0, 0, 0, 0);
    for (QWidget *layer : {m_photo, m_dim, static_cast<QWidget *>(m_onPhoto)})
        stack->addWidget(layer, 0, 0);
    applyTheme();
}

void CalendarPhotoLayer::setPictureOpacity(double opacity)
{
    const double clamped = std::clamp(opacity, 0.0, 1.0);
    if (clamped == m_pictureOpacity)
        return;
    m_pictureOpacity = clamped;
    m_photo->update();
    m_dim->update();
}

QRectF CalendarPhotoLayer::pictureRect() const
{
    return coverPlacement(m_picture.size(), QRectF(rect()), m_background.alignX, m_background.alignY,
                          m_background.zoom);
}

void CalendarPhotoLayer::setBackground(const CalendarBackground &background)
{
    if (background == m_background)
        return;
    const bool redecode = background.zoom != m_background.zoom || background.blur != m_background.blur;
    m_background = background;
    if (redecode)
        load();
    m_photo->update();
    m_dim->update();
}

void CalendarPhotoLayer::setFile(const std::optional<QString> &file, int version)
{
    if (file == m_file && version == m_version)
        return;
    m_file = file;
    m_version = version;
    load();
}

void CalendarPhotoLayer::applyTheme()
{
    setTheme(m_onPhoto, onPhotoTheme(*themeOf(this)));
}

void CalendarPhotoLayer::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    // The look around changed: the content follows it in its photo form.
    if (event->type() == QEvent::PaletteChange)
        applyTheme();
}

void CalendarPhotoLayer::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    if (m_radius > 0) {
        QPainterPath shape;
        shape.addRoundedRect(QRectF(rect()), m_radius, m_radius);
        setMask(QRegion(shape.toFillPolygon().toPolygon()));
    }
    load();
}

void CalendarPhotoLayer::load()
{
    // Each load supersedes the ones before: a picture that comes for an earlier one after a later
    // one's is dropped, and the layer is loading until the latest one's picture is in.
    const int load = ++m_loads;
    const auto show = [this, load](const QImage &image) {
        if (load < m_shownLoad)
            return;
        m_shownLoad = load;
        m_picture = image;
        m_photo->update();
    };
    if (!m_file) {
        show({});
        return;
    }
    if (size().isEmpty()) {
        // Nothing to decode for: no picture is awaited.
        m_shownLoad = load;
        return;
    }
    const qreal ratio = devicePixelRatioF();
    const PictureRequest request{.path = *m_file,
                                 .version = m_version,
                                 .cover = size() * ratio,
                                 .zoom = m_background.zoom,
                                 .blurSigma = m_background.blur ? kBlurSigma * ratio : 0};
    PictureLoader &loader = PictureLoader::shared();
    if (const std::optional<QImage> known = loader.cached(request)) {
        show(*known);
        return;
    }
    // A layer made anew (the window crossed into the other layout) is never bare while its own
    // size is decoded: the picture at another size stands in, scaled.
    if (const std::optional<QImage> alike = loader.cachedAlike(request); m_picture.isNull() && alike) {
        m_picture = *alike;
        m_photo->update();
    }
    loader.load(request, this, show);
}

} // namespace velto
