/*
 * Lays one group's name, tally and add button out in a single row and passes the button's click on
 * as addToggled. The header keeps no state of its own beyond the button, so a new count, colour or
 * open state is shown by making a new header.
 */
#include "section_header.h"

#include "screens/calendar/month/day_disc.h"
#include "widgets/buttons/icon_button.h"
#include "widgets/text_view.h"

#include <QBoxLayout>

using namespace Qt::Literals::StringLiterals;

namespace velto {

// addOpen picks the icon and the spoken name together, so the two must change as a pair; a click
// only emits the signal and flips neither.
SectionHeader::SectionHeader(const QString &name, const QColor &color, int done, int count, bool addOpen,
                             QWidget *parent)
    : QWidget(parent), m_add(new IconButton(addOpen ? Icon::removeCircle : Icon::addCircle,
                                            addOpen ? name + u" 입력칸 닫기"_s : name + u"에 일정 추가"_s,
                                            {.size = 22, .iconSize = 18, .inkColor = color}))
{
    auto *dot = new DayDisc;
    dot->setLook({.fill = color});
    dot->setFixedSize(10, 10);
    auto *title =
        new TextView(name, {&AppTextTheme::labelLarge, &AppColorScheme::onSurface, std::nullopt, QFont::Bold});
    title->setElided(true);
    // Its whole name where the row has room, the count right after it.
    title->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    auto *counter =
        new TextView(u"%1/%2"_s.arg(done).arg(count), {&AppTextTheme::labelMedium, {&AppColorScheme::onSurface, 0.55}});
    counter->setObjectName(u"section-count"_s);
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(4, 6, 0, 6);
    row->setSpacing(8);
    row->addWidget(dot);
    row->addWidget(title);
    row->addWidget(counter);
    // Takes up the spare width, which keeps the count next to the name and the button at the far
    // edge.
    row->addStretch(1);
    row->addWidget(m_add);
    connect(m_add, &QAbstractButton::clicked, this, &SectionHeader::addToggled);
}

} // namespace velto
