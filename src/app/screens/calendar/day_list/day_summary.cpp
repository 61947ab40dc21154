/*
 * Builds a rounded card from the two counts once, in the constructor; it has no setter, so new
 * counts take a new widget. The ring and the texts are worked out from the same done and total,
 * and headline() reads its text back from the label instead of keeping a copy. paintEvent draws
 * only the card behind the child widgets.
 */
#include "day_summary.h"

#include "models/time_range.h"
#include "theme/theme_scope.h"
#include "widgets/marks/progress_ring.h"
#include "widgets/text_view.h"

#include <QBoxLayout>
#include <QPainter>

using namespace Qt::Literals::StringLiterals;

namespace velto {

DaySummary::DaySummary(const QDate &day, int done, int total, QWidget *parent)
    : QWidget(parent), m_headline(new TextView(
                           {}, {&AppTextTheme::titleSmall, &AppColorScheme::onSurface, std::nullopt, QFont::ExtraBold}))
{
    setObjectName(u"day-summary"_s);
    // A day without entries gives an empty ring instead of a division by zero. The cast keeps 2 of
    // 5 at 0.4, where integer division would give 0.
    auto *ring = new ProgressRing(44, RingDoneMark::center, total == 0 ? 0 : static_cast<double>(done) / total, 5);
    ring->setObjectName(u"day-summary-ring"_s);
    auto *column = new QVBoxLayout;
    column->setSpacing(2);
    column->addWidget(m_headline);
    // Without total >= 1 an empty day would count as finished, since 0 >= 0 holds.
    const bool allDone = total >= 1 && done >= total;
    if (allDone) {
        const bool today = day == veltoNow().date();
        m_headline->setText(today ? u"오늘 일정을 모두 마쳤어요"_s : u"이 날 일정을 모두 마쳤어요"_s);
    } else {
        m_headline->setText(u"%1개 중 %2개 마쳤어요"_s.arg(total).arg(done));
        auto *left =
            new TextView(u"남은 일정 %1개"_s.arg(total - done), {&AppTextTheme::bodySmall, &VeltoColors::inkMuted});
        left->setObjectName(u"day-summary-left"_s);
        column->addWidget(left);
    }
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(16, 14, 16, 14);
    row->setSpacing(14);
    row->addWidget(ring);
    row->addLayout(column, 1);
}

QString DaySummary::headline() const
{
    return m_headline->text();
}

void DaySummary::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(velto(this).paper);
    painter.drawRoundedRect(QRectF(rect()), 16, 16);
}

} // namespace velto
