/*
 * Paints a picture as a rounded tile of fixed size with a label, and can carry a remove button.
 * The constructor makes the button only when given a callback, and resizeEvent puts it in its
 * corner. paintEvent works from back to front: plain tile, clipped picture, then the label.
 */
#include "capture_preview.h"

#include "theme/text_look.h"
#include "theme/theme_scope.h"
#include "widgets/photo/photo_close_button.h"

#include <QPainter>
#include <QPainterPath>

using namespace Qt::Literals::StringLiterals;

namespace velto {

namespace {
constexpr double kRadius = 18;
constexpr int kHeight = 250;
constexpr int kRemoveSide = 26;
constexpr int kRemoveInset = 8;
constexpr double kLabelSize = 11.5;
} // namespace

CapturePreview::CapturePreview(QImage picture, const QString &label, int index, std::function<void()> remove,
                               QWidget *parent)
    : QWidget(parent), m_picture(std::move(picture)), m_label(label)
{
    setObjectName(u"capture-preview-%1"_s.arg(index));
    setFixedSize(sizeHint());
    setAccessibleName(label);
    // Without a callback m_remove stays null, which resizeEvent checks for.
    if (remove) {
        auto *button = new PhotoCloseButton(kRemoveSide, 15, u"%1 빼기"_s.arg(label), this);
        button->setObjectName(u"capture-remove-%1"_s.arg(index));
        connect(button, &QAbstractButton::clicked, this, [remove = std::move(remove)] { remove(); });
        m_remove = button;
    }
}

QSize CapturePreview::sizeHint() const
{
    // The width follows from the height: 250 times 0.6 gives 150.
    return {qRound(kHeight * aspect), kHeight};
}

void CapturePreview::resizeEvent(QResizeEvent *)
{
    // On a tile 150 wide the button starts at x = 116, leaving 8 pixels to the right edge.
    if (m_remove != nullptr)
        m_remove->move(width() - kRemoveSide - kRemoveInset, kRemoveInset);
}

void CapturePreview::paintEvent(QPaintEvent *)
{
    const std::shared_ptr<const AppTheme> theme = themeOf(this);
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    QPainterPath shape;
    shape.addRoundedRect(QRectF(rect()), kRadius, kRadius);
    painter.fillPath(shape, theme->velto.paper);
    if (!m_picture.isNull()) {
        painter.save();
        painter.setClipPath(shape);
        // The picture is scaled to cover the tile, and what sticks out is clipped. On a tile of
        // 150 by 250, one of 1200 by 675 is drawn about 444 wide and loses 147 on each side, while
        // a tall one loses its bottom.
        const QSizeF drawn = QSizeF(m_picture.size()).scaled(QSizeF(size()), Qt::KeepAspectRatioByExpanding);
        // Cropped from the top: a screenshot's beginning says most.
        painter.drawImage(QRectF(QPointF((width() - drawn.width()) / 2, 0), drawn), m_picture);
        // Drops the clip again before the label is drawn.
        painter.restore();
    }
    QFont font = theme->baseFont();
    // Pixel sizes are whole numbers, so 11.5 becomes 12.
    font.setPixelSize(qRound(kLabelSize));
    painter.setFont(font);
    const QFontMetricsF metrics(font);
    // The label's background is measured from its text, with 7 pixels to spare on each side and 3
    // above and below.
    const QRectF label(8, height() - 8 - metrics.height() - 6, metrics.horizontalAdvance(m_label) + 14,
                       metrics.height() + 6);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0, 0, 0, 128));
    painter.drawRoundedRect(label, 8, 8);
    painter.setPen(Qt::white);
    painter.drawText(label, Qt::AlignCenter, m_label);
}

} // namespace velto
