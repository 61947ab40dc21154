#include "sheet_route.h"

#include "theme/theme_scope.h"
#include "widgets/wanted_height.h"

#include <QWidget>
#include <QtMath>

namespace velto {

namespace {
constexpr std::chrono::milliseconds kEnter{250};
constexpr std::chrono::milliseconds kLeave{200};
} // namespace

SheetRoute::SheetRoute(double heightShare) : ModalRoute(kEnter, kLeave), m_heightShare(heightShare) {}

QRect SheetRoute::contentPlace(const QRect &area) const
{
    const QWidget *shown = content();
    if (shown == nullptr)
        return {};
    const int width = qMin(area.width(), qRound(themeOf(view())->bottomSheet.maxWidth));
    const int height = qMin(qFloor(area.height() * m_heightShare), wantedHeight(shown, width));
    return {area.left() + (area.width() - width) / 2, area.bottom() + 1 - height, width, height};
}

void SheetRoute::present(double presence)
{
    const QWidget *layer = view();
    QWidget *shown = content();
    if (layer == nullptr || shown == nullptr)
        return;
    const QRect rest = contentPlace(layer->rect());
    shown->move(rest.left(), rest.top() + qRound((1.0 - presence) * rest.height()));
}

} // namespace velto
