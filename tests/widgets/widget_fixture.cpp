/*
 * Puts a control into a themed window and reads back the colours it draws, so that tests can
 * compare them channel by channel.
 */
#include "widget_fixture.h"

#include "support/settle.h"

#include <QCursor>

#include <QtMath>
#include <algorithm>

namespace velto::test {

int colorDistance(const QColor &a, const QColor &b)
{
    const QRgb x = a.rgba();
    const QRgb y = b.rgba();
    return std::max(
        {qAbs(qRed(x) - qRed(y)), qAbs(qGreen(x) - qGreen(y)), qAbs(qBlue(x) - qBlue(y)), qAbs(qAlpha(x) - qAlpha(y))});
}

AppTheme WidgetTest::lightTheme()
{
    return AppTheme::light(VeltoThemeChoice::morning, AppFont::pretendard);
}

AppTheme WidgetTest::darkTheme()
{
    return AppTheme::dark(VeltoThemeChoice::morning, AppFont::pretendard);
}

void WidgetTest::place(QWidget *widget, const AppTheme &theme)
{
    // Away from where an earlier test left the pointer, so nothing shows its hover look unasked.
    QCursor::setPos(-100, -100);
    setTheme(m_window.get(), theme);
    // Reparenting hides a widget, which is why it is shown again below; it also makes the window
    // its owner.
    widget->setParent(m_window.get());
    widget->move(0, 0);
    // The maximum is applied last and wins. A widget without a size hint falls back to its minimum
    // size.
    widget->resize(widget->sizeHint().expandedTo(widget->minimumSize()).boundedTo(widget->maximumSize()));
    m_window->resize(qMax(widget->width(), 40), qMax(widget->height(), 40));
    m_window->setAutoFillBackground(true);
    m_window->show();
    widget->show();
    settleEvents();
}

QImage WidgetTest::picture() const
{
    return m_window->grab().toImage();
}

QColor WidgetTest::colorAt(const QWidget *widget, QPointF point) const
{
    const QImage image = picture();
    const QPointF inWindow = widget->mapTo(m_window.get(), point);
    const qreal ratio = image.devicePixelRatio();
    // The grabbed image counts device pixels: at a ratio of 1.5, x = 3.5 reads column 5.
    return image.pixelColor(qFloor(inWindow.x() * ratio), qFloor(inWindow.y() * ratio));
}

} // namespace velto::test
