#include "weekday_row.h"

#include "theme/photo_theme.h"
#include "theme/theme_scope.h"
#include "widgets/paint/text_shadow.h"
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
    const bool wide = m_look.labels == WeekdayLabels::wide;
    const bool overPhoto = OnPhoto::of(this);
    const bool plainOnPhoto = !wide && overPhoto;
    AppTextStyle style = theme->textTheme.labelMedium;
    if (plainOnPhoto)
        style.weight = QFont::DemiBold;
    QPainter painter(this);
    const QFont font = theme->font(style);
    painter.setFont(font);
    const int flags = wide ? Qt::AlignLeft | Qt::AlignVCenter : Qt::AlignCenter;
    const double padding = wide ? kWidePadding : 0;
    const double column = width() / 7.0;
    for (int index = 0; index < 7; ++index) {
        // The wide labels' Sunday and the plain ones' weekend stand in a colour of their own.
        const bool ownColour = wide ? index == 0 : isWeekend(index);
        QColor ink;
        if (wide)
            ink = ownColour ? theme->velto.secondaryAccent : withOpacity(theme->colorScheme.onSurface, 0.5);
        else if (plainOnPhoto)
            ink = ownColour ? m_look.weekendOnPhoto.value_or(theme->velto.secondaryAccent) : QColor(Qt::white);
        else
            ink = ownColour ? kPlainWeekend : kPlainWeekday;
        const QRectF box(index * column + padding, 0, column - padding, height());
        // A photo may be as dark or as bright as that colour.
        if (overPhoto && ownColour)
            paintTextShadows(painter, box, flags, kNames.at(index), font, photoLabelHalo(ink));
        painter.setPen(ink);
        painter.drawText(box, flags, kNames.at(index));
    }
}

} // namespace velto
