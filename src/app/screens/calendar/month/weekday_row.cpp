#include "weekday_row.h"

#include "theme/theme_scope.h"
#include "widgets/photo/on_photo.h"
#include "widgets/photo/photo_label.h"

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

// The ink of a weekday's name. The wide labels' Sunday and the plain ones' weekend stand in a colour
// of their own; over a photo the others are white, as faded ones would take on the photo's colour.
[[nodiscard]] QColor inkOf(int index, const WeekdayRowLook &look, bool overPhoto, const AppTheme &theme)
{
    const QColor onSurface = theme.colorScheme.onSurface;
    if (look.labels == WeekdayLabels::wide) {
        if (index == 0)
            return theme.velto.secondaryAccent;
        return overPhoto ? onSurface : withOpacity(onSurface, 0.5);
    }
    if (!overPhoto)
        return isWeekend(index) ? kPlainWeekend : kPlainWeekday;
    return isWeekend(index) ? look.weekendOnPhoto.value_or(theme.velto.secondaryAccent) : QColor(Qt::white);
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
    AppTextStyle style = theme->textTheme.labelMedium;
    if (!wide && overPhoto)
        style.weight = QFont::DemiBold;
    QPainter painter(this);
    const QFont font = theme->font(style);
    const int flags = wide ? Qt::AlignLeft | Qt::AlignVCenter : Qt::AlignCenter;
    const double padding = wide ? kWidePadding : 0;
    const double column = width() / 7.0;
    for (int index = 0; index < 7; ++index)
        paintLabel(painter, *this, QRectF(index * column + padding, 0, column - padding, height()), flags,
                   kNames.at(index), font, inkOf(index, m_look, overPhoto, *theme));
}

} // namespace velto
