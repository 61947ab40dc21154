#include "plan_date_box.h"

#include "models/korean_format.h"
#include "theme/theme_scope.h"

#include <QPainter>

using namespace Qt::Literals::StringLiterals;

namespace velto {

namespace {

constexpr double kRadius = 12;
constexpr double kWeekdaySize = 11;
constexpr double kWeekdayLineHeight = 1.1;
constexpr double kDaySize = 22;
constexpr double kDayLineHeight = 1.15;

} // namespace

PlanDateBox::PlanDateBox(const QDate &date, QWidget *parent)
    : QWidget(parent), m_weekday(koreanDate(date, u"E")), m_day(QString::number(date.day()))
{
    setFixedSize(boxSize);
    setAccessibleName(koreanDate(date, u"M월 d일 EEEE"));
}

void PlanDateBox::paintEvent(QPaintEvent *)
{
    const std::shared_ptr<const AppTheme> theme = themeOf(this);
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(theme->velto.freeFill);
    painter.drawRoundedRect(QRectF(rect()), kRadius, kRadius);

    AppTextStyle weekdayStyle = theme->textTheme.bodyMedium;
    weekdayStyle.size = kWeekdaySize;
    AppTextStyle dayStyle = theme->textTheme.headlineSmall;
    dayStyle.size = kDaySize;
    dayStyle.weight = QFont::Bold;
    const QFont weekdayFont = theme->font(weekdayStyle);
    const QFont dayFont = theme->font(dayStyle);
    // The two lines as tall as their line heights, centred together.
    const double weekdayLine = kWeekdayLineHeight * weekdayFont.pixelSize();
    const double dayLine = kDayLineHeight * dayFont.pixelSize();
    const double top = (height() - weekdayLine - dayLine) / 2;
    painter.setPen(theme->velto.freeInk);
    painter.setFont(weekdayFont);
    painter.drawText(QRectF(0, top, width(), weekdayLine), Qt::AlignCenter, m_weekday);
    painter.setFont(dayFont);
    painter.drawText(QRectF(0, top + weekdayLine, width(), dayLine), Qt::AlignCenter, m_day);
}

} // namespace velto
