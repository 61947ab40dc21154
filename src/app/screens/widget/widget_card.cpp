/*
 * Paints the rounded, translucent backing of the desktop widget and keeps one layer filling it:
 * the content itself or, with a picture, a photo layer that is given the content. The opacity is
 * stored as well as applied, so opacity and photo can be set in either order. No layout is
 * involved, so each resize is passed by hand to whichever layer is shown.
 */
#include "widget_card.h"

#include "theme/theme_scope.h"
#include "widgets/photo/calendar_photo_layer.h"

#include <QPainter>
#include <QPainterPath>

#include <algorithm>

using namespace Qt::Literals::StringLiterals;

namespace velto {

WidgetCard::WidgetCard(QWidget *content, QWidget *parent) : QWidget(parent), m_content(content)
{
    setObjectName(u"desktop-widget"_s);
    m_content->setParent(this);
}

void WidgetCard::setCardOpacity(double opacity)
{
    // Kept as given and clamped at each use, so 1.2 paints as 1.0.
    m_opacity = opacity;
    if (m_photo)
        m_photo->setPictureOpacity(std::clamp(opacity, 0.0, 1.0));
    update();
}

void WidgetCard::setPhoto(const std::optional<CalendarBackground> &background, const std::optional<QString> &file)
{
    if (!background || !file) {
        if (!m_photo)
            return;
        // The content is taken back first, because a deleted QWidget deletes its children too.
        // Reparenting also hides a widget, hence the show() below.
        m_content->setParent(this);
        delete m_photo;
        m_photo = nullptr;
        m_content->setGeometry(rect());
        m_content->show();
        return;
    }
    if (m_photo) {
        m_photo->setBackground(*background);
        m_photo->setFile(file);
        return;
    }
    m_photo = new CalendarPhotoLayer(*background, file, m_content, cornerRadius, this);
    m_photo->setObjectName(u"desktop-widget-photo"_s);
    m_photo->setPictureOpacity(std::clamp(m_opacity, 0.0, 1.0));
    m_photo->setGeometry(rect());
    m_photo->show();
}

QWidget *WidgetCard::shownLayer() const
{
    return m_photo ? static_cast<QWidget *>(m_photo) : m_content;
}

void WidgetCard::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    shownLayer()->setGeometry(rect());
}

void WidgetCard::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath shape;
    // Half a pixel inward keeps the 1 px border whole: at width 100 the outline runs from 0.5 to
    // 99.5 and its stroke covers 0 to 100.
    shape.addRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), cornerRadius, cornerRadius);
    QColor fill = themeOf(this)->cardColor;
    fill.setAlphaF(static_cast<float>(std::clamp(m_opacity, 0.0, 1.0)));
    painter.fillPath(shape, fill);
    painter.setPen(QPen(velto(this).overlayLine, 1));
    painter.drawPath(shape);
}

} // namespace velto
