#include "filter_chips.h"

#include "add_theme_pill.h"
#include "theme/theme_scope.h"
#include "widgets/pills/category_pill.h"

#include <QBoxLayout>

#include <algorithm>

using namespace Qt::Literals::StringLiterals;

namespace velto {

FilterChips::FilterChips(const QList<EventTheme> &themes, const std::optional<QString> &filter,
                         const DayEventCounts &counts, QWidget *parent)
    : SidewaysStrip(parent)
{
    setObjectName(u"filter-chips"_s);
    setFixedHeight(rowHeight);
    setChips(themes, filter, counts);
}

void FilterChips::setChips(const QList<EventTheme> &themes, const std::optional<QString> &filter,
                           const DayEventCounts &counts)
{
    const bool sameThemes = m_all != nullptr && std::equal(themes.begin(), themes.end(), m_pills.begin(), m_pills.end(),
                                                           [](const EventTheme &theme, const auto &pill) {
                                                               return theme.id == pill.first;
                                                           });
    if (!sameThemes) {
        buildRow(themes, filter, counts);
        return;
    }
    m_all->setSelected(!filter);
    m_all->setCount(counts.total);
    const Brightness brightness = themeOf(this)->brightness;
    for (qsizetype index = 0; index < themes.size(); ++index) {
        const EventTheme &theme = themes.at(index);
        CategoryPill *pill = m_pills.at(static_cast<std::size_t>(index)).second;
        pill->setLabel(theme.name);
        pill->setColor(theme.colorFor(brightness));
        pill->setSelected(filter == theme.id);
        pill->setCount(counts.countOf(theme.id));
    }
}

void FilterChips::buildRow(const QList<EventTheme> &themes, const std::optional<QString> &filter,
                           const DayEventCounts &counts)
{
    auto *row = new QWidget;
    auto *box = new QHBoxLayout(row);
    box->setContentsMargins(0, 0, 0, 0);
    box->setSpacing(7);
    m_all = new CategoryPill(u"전체"_s, std::nullopt, true, !filter, counts.total);
    m_all->setObjectName(u"filter-all"_s);
    connect(m_all, &QAbstractButton::clicked, this, [this] { Q_EMIT chosen(std::nullopt); });
    box->addWidget(m_all);
    m_pills.clear();
    const Brightness brightness = themeOf(this)->brightness;
    for (const EventTheme &theme : themes) {
        auto *pill = new CategoryPill(theme.name, theme.colorFor(brightness), false, filter == theme.id,
                                      counts.countOf(theme.id));
        pill->setObjectName(u"filter-"_s + theme.id);
        connect(pill, &QAbstractButton::clicked, this, [this, id = theme.id] { Q_EMIT chosen(id); });
        box->addWidget(pill);
        m_pills.emplace_back(theme.id, pill);
    }
    box->addWidget(new AddThemePill);
    box->addStretch(1);
    replaceRow(row);
}

} // namespace velto
