#include "weekday_row.h"

#include "theme/theme_scope.h"
#include "widgets/photo/on_photo.h"

#include <QPainter>

#include <array>

using namespace Qt::Literals::StringLiterals;

namespace velto {

namespace {

const std::array<QString, 7> kNames{u"일"_s, u"월"_s, u"화"_s, u"수"_s, u"목"_s, u"금"_s, u"토"_s};
constexpr double kWidePadding = 10;
// The month view's own greys for the plain labels.
const QColor kPlainWeekday = QColor::fromRgba(0xFF4F4F4F);
const QColor kPlainWeekend = QColor::fromRgba(0xFF6A6A6A);

[[nodiscard]] bool isWeekend(int column)
{
    return column == 0 || column == 6;
}

} // namespace

WeekdayRow::WeekdayRow(WeekdayRowLook look, QWidget *parent) : QWidget(parent)
{
    setLook(std::move(look));
}

void WeekdayRow::setLook(WeekdayRowLook look)
{
    m_look = std::move(look);
    setFixedHeight(qRound(m_look.height));
    update();
}

void WeekdayRow::paintEvent(QPaintEvent *)
{
    const std::shared_ptr<const AppTheme> theme = themeOf(this);
    const bool onPhoto = m_look.labels == WeekdayLabels::plain && OnPhoto::of(this);
    AppTextStyle style = theme->textTheme.labelMedium;
    if (onPhoto)
        style.weight = QFont::DemiBold;
    QPainter painter(this);
    painter.setFont(theme->font(style));
    const double column = width() / 7.0;
    for (int index = 0; index < 7; ++index) {
        QColor ink;
        switch (m_look.labels) {
        case WeekdayLabels::wide:
            ink = index == 0 ? theme->velto.secondaryAccent : withOpacity(theme->colorScheme.onSurface, 0.5);
            break;
        case WeekdayLabels::plain:
            if (onPhoto)
                ink =
                    isWeekend(index) ? m_look.weekendOnPhoto.value_or(theme->velto.secondaryAccent) : QColor(Qt::white);
            else
                ink = isWeekend(index) ? kPlainWeekend : kPlainWeekday;
            break;
        }
        painter.setPen(ink);
        const QRectF box(index * column, 0, column, height());
        if (m_look.labels == WeekdayLabels::wide)
            painter.drawText(box.adjusted(kWidePadding, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter, kNames.at(index));
        else
            painter.drawText(box, Qt::AlignCenter, kNames.at(index));
    }
}

} // namespace velto
