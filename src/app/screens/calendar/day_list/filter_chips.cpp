#include "filter_chips.h"

#include "add_theme_pill.h"
#include "theme/theme_scope.h"
#include "widgets/pills/category_pill.h"

#include <QBoxLayout>

using namespace Qt::Literals::StringLiterals;

namespace velto {

FilterChips::FilterChips(const QList<EventTheme> &themes, const std::optional<QString> &filter,
                         const DayEventCounts &counts, QWidget *parent)
    : QScrollArea(parent)
{
    setObjectName(u"filter-chips"_s);
    setFixedHeight(rowHeight);
    setFrameShape(QFrame::NoFrame);
    // Turned by the wheel or by Tab moving along the pills; a bar would cover them.
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setWidgetResizable(true);
    auto *row = new QWidget;
    row->setAutoFillBackground(false);
    auto *box = new QHBoxLayout(row);
    box->setContentsMargins(0, 0, 0, 0);
    box->setSpacing(7);
    auto *all = new CategoryPill(u"전체"_s, std::nullopt, true, !filter, counts.total);
    all->setObjectName(u"filter-all"_s);
    connect(all, &QAbstractButton::clicked, this, [this] { Q_EMIT chosen(std::nullopt); });
    box->addWidget(all);
    const Brightness brightness = themeOf(this)->brightness;
    for (const EventTheme &theme : themes) {
        auto *pill = new CategoryPill(theme.name, theme.colorFor(brightness), false, filter == theme.id,
                                      counts.countOf(theme.id));
        pill->setObjectName(u"filter-"_s + theme.id);
        connect(pill, &QAbstractButton::clicked, this, [this, id = theme.id] { Q_EMIT chosen(id); });
        box->addWidget(pill);
    }
    box->addWidget(new AddThemePill);
    box->addStretch(1);
    setWidget(row);
    viewport()->setAutoFillBackground(false);
}

} // namespace velto
