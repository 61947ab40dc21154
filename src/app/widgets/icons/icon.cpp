/*
 * Renders SVG icons in one flat colour and keeps the results. `paintIcon` and `iconPixmap` both
 * work out a size in device pixels and ask `cachedIcon`, which has `drawIcon` rasterise what is
 * not kept, through a renderer that `rendererOf` loads once per icon. Renderers and pixmaps live
 * in function-local statics shared by all callers, without locking, so the calls belong on the GUI
 * thread.
 */
#include "icon.h"

#include "base/asset_bundle.h"
#include "widgets/paint/pixmap_cache.h"

#include <QHashFunctions>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <QtMath>

#include <array>
#include <memory>

using namespace Qt::Literals::StringLiterals;

namespace velto {

namespace {

// The icon's file in the package, style/name; the same lines are in assets/material-icons.txt.
constexpr std::array<const char16_t *, kIconCount> kIconFiles{
    u"outlined/add",
    u"outlined/add_a_photo",
    u"filled/add_a_photo",
    u"outlined/add_circle_outline",
    u"outlined/arrow_back",
    u"outlined/arrow_forward",
    u"outlined/block",
    u"outlined/broken_image",
    u"outlined/calendar_month",
    u"filled/calendar_month",
    u"filled/chat_bubble",
    u"outlined/chat_bubble_outline",
    u"outlined/check",
    u"filled/check_box",
    u"outlined/check_box_outline_blank",
    u"filled/check_circle",
    u"outlined/chevron_left",
    u"outlined/chevron_right",
    u"outlined/close",
    u"outlined/content_copy",
    u"outlined/delete",
    u"outlined/edit",
    u"outlined/event_available",
    u"outlined/format_list_bulleted",
    u"outlined/image",
    u"outlined/info",
    u"outlined/keyboard_double_arrow_left",
    u"outlined/keyboard_double_arrow_right",
    u"outlined/link",
    u"outlined/link_off",
    u"outlined/lock",
    u"outlined/mail_outline",
    u"outlined/notes",
    u"outlined/people",
    u"filled/people",
    u"outlined/person_remove",
    u"outlined/photo",
    u"outlined/photo_library",
    u"filled/radio_button_checked",
    u"outlined/radio_button_unchecked",
    u"outlined/refresh",
    u"outlined/remove_circle_outline",
    u"outlined/schedule",
    u"outlined/settings",
    u"filled/settings",
    u"outlined/share",
    u"outlined/visibility",
    u"outlined/visibility_off",
    u"outlined/arrow_upward",
    u"outlined/event",
    u"outlined/poll",
    u"outlined/checklist",
    u"outlined/drag_handle",
    u"outlined/expand_more",
    u"outlined/flag",
    u"outlined/hourglass_empty",
    u"outlined/more_vert",
    u"outlined/push_pin",
    u"filled/push_pin",
    u"outlined/group_add",
    u"outlined/add_comment",
    u"outlined/search",
    u"outlined/notifications_off",
    u"outlined/notifications_active",
    u"outlined/logout",
    u"outlined/person_add",
    u"outlined/wb_sunny",
    u"outlined/brightness_6",
    u"outlined/wallpaper",
    u"outlined/auto_awesome",
    u"outlined/notifications_none",
    u"outlined/widgets",
    u"outlined/help_outline",
    u"outlined/favorite_border",
    u"outlined/sync",
    u"outlined/error_outline",
    u"outlined/cloud_upload",
    u"outlined/cloud_off",
    u"outlined/verified_user",
    u"outlined/timer",
    u"outlined/content_paste",
    u"outlined/search_off",
};

// Holds what a drawn pixmap depends on. The ratio is rounded to whole percent so that keys compare
// and hash exactly: 1.249 and 1.251 both give 125 and share an entry.
struct PixmapKey {
    Icon icon;
    int pixels;
    QRgb color;
    int ratioPercent;

    friend bool operator==(const PixmapKey &, const PixmapKey &) = default;
};

// Has to cover no field that `operator==` ignores, or equal keys could hash differently and miss
// each other.
size_t qHash(const PixmapKey &key, size_t seed = 0) noexcept
{
    return qHashMulti(seed, static_cast<int>(key.icon), key.pixels, key.color, key.ratioPercent);
}

// Enough for every icon of a few screens in both looks; a pixmap costs its area in kibibytes.
constexpr int kCacheKibibytes = 8 * 1024;

QSvgRenderer &rendererOf(Icon icon)
{
    static std::array<std::unique_ptr<QSvgRenderer>, kIconCount> renderers;
    std::unique_ptr<QSvgRenderer> &renderer = renderers[static_cast<std::size_t>(icon)];
    // An empty slot means the icon was not asked for yet. A renderer that failed to load is kept
    // too, so the warning comes once per icon and the file is not tried again.
    if (!renderer) {
        renderer = std::make_unique<QSvgRenderer>(rootAssetBundle().path(iconAssetKey(icon)));
        if (!renderer->isValid())
            qWarning("velto: the icon %s is missing from the assets", qUtf8Printable(iconAssetKey(icon)));
    }
    return *renderer;
}

QPixmap drawIcon(Icon icon, int pixels, const QColor &color)
{
    QSvgRenderer &renderer = rendererOf(icon);
    if (!renderer.isValid() || pixels <= 0)
        return {};
    QImage image(pixels, pixels, QImage::Format_ARGB32_Premultiplied);
    // A new `QImage` holds uninitialised memory, and the recolouring below relies on the alpha
    // being zero outside the icon.
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    renderer.render(&painter, QRectF(0, 0, pixels, pixels));
    // The icon's own shape, in the one colour asked for.
    painter.setCompositionMode(QPainter::CompositionMode_SourceIn);
    // Keeps the alpha already drawn and replaces the colour: an edge pixel of alpha 0.5 gets an
    // opaque colour at half strength, and empty pixels stay clear.
    painter.fillRect(image.rect(), color);
    // The painter has to let go of the image before it is moved from.
    painter.end();
    return QPixmap::fromImage(std::move(image));
}

QPixmap cachedIcon(Icon icon, int pixels, const QColor &color, qreal ratio)
{
    static PixmapCache<PixmapKey> cache(kCacheKibibytes);
    return cache.get({icon, pixels, color.rgba(), qRound(ratio * 100)}, [&] {
        QPixmap pixmap = drawIcon(icon, pixels, color);
        // Makes the logical size the pixels divided by the ratio: 48 pixels at ratio 2 measure 24.
        // That is why the ratio is part of the key beside the pixel count.
        pixmap.setDevicePixelRatio(ratio);
        return pixmap;
    });
}

} // namespace

QString iconAssetKey(Icon icon)
{
    // The enumerator's value is the index into `kIconFiles`, so the two lists must keep the same
    // order: `Icon::add` is 0 and gives "assets/icons/outlined/add.svg". An icon added to one list
    // alone would shift the names after it.
    return u"assets/icons/"_s + QString::fromUtf16(kIconFiles[static_cast<std::size_t>(icon)]) + u".svg"_s;
}

QPixmap iconPixmap(Icon icon, int size, const QColor &color, qreal devicePixelRatio)
{
    // Rounds up, so a fraction of a pixel is not lost: size 15 at ratio 1.5 is 22.5 and becomes
    // 23.
    return cachedIcon(icon, qCeil(size * devicePixelRatio), color, devicePixelRatio);
}

void paintIcon(QPainter &painter, Icon icon, const QRectF &box, const QColor &color)
{
    const QTransform &transform = painter.worldTransform();
    // The length of the transformed horizontal unit, which keeps the scale even under rotation:
    // scaled by 2 and turned by 90 degrees, `m11` is 0 and `m12` is 2, giving 2. On a screen of
    // ratio 1.5 that makes 3, and a box 24 wide gets 72 pixels.
    const qreal ratio = painter.device()->devicePixelRatioF() * std::hypot(transform.m11(), transform.m12());
    const QPixmap pixmap = cachedIcon(icon, qCeil(box.width() * ratio), color, ratio);
    if (pixmap.isNull())
        return;
    painter.save();
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    // The whole pixmap is fitted into the box, so rounding up its pixels does not change the size
    // drawn.
    painter.drawPixmap(box, pixmap, QRectF(pixmap.rect()));
    painter.restore();
}

} // namespace velto
