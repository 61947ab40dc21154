/*
 * Turns the themes, the chosen filter and the counts into keyed items and hands them to m_pills.
 * The constructor builds the row once and then goes through setChips(), the same path that later
 * updates take. Each pill's item carries its inputs and a function that updates the previous pill
 * or makes a new one. A tap is only reported through chosen; the new selection comes back in with
 * the next setChips().
 */
#include "filter_chips.h"

#include "add_theme_pill.h"
#include "theme/theme_scope.h"
#include "widgets/lists/keyed_list.h"
#include "widgets/pills/category_pill.h"

#include <QBoxLayout>

using namespace Qt::Literals::StringLiterals;

namespace velto {

FilterChips::FilterChips(const QList<EventTheme> &themes, const std::optional<QString> &filter,
                         const DayEventCounts &counts, QWidget *parent)
    : SidewaysStrip(parent), m_pills(new KeyedList(Qt::Horizontal))
{
    setObjectName(u"filter-chips"_s);
    setFixedHeight(rowHeight);
    m_pills->setSpacing(7);
    auto *row = new QWidget;
    auto *box = new QHBoxLayout(row);
    box->setContentsMargins(0, 0, 0, 0);
    box->setSpacing(0);
    box->addWidget(m_pills);
    box->addStretch(1);
    replaceRow(row);
    setChips(themes, filter, counts);
}

void FilterChips::setChips(const QList<EventTheme> &themes, const std::optional<QString> &filter,
                           const DayEventCounts &counts)
{
    QList<KeyedItem> pills;
    // Selected exactly when there is no filter; an empty optional equals no theme id, so the theme
    // pills are all unselected then.
    pills.append(pill(u"filter-all"_s, std::nullopt, {u"전체"_s, std::nullopt, !filter, counts.total}));
    const Brightness brightness = themeOf(this)->brightness;
    for (const EventTheme &theme : themes) {
        pills.append(pill(u"filter-"_s + theme.id, theme.id,
                          {theme.name, theme.colorFor(brightness), filter == theme.id, counts.countOf(theme.id)}));
    }
    pills.append(KeyedItem(u"add-theme"_s, [] { return new AddThemePill; }));
    m_pills->setItems(std::move(pills));
}

KeyedItem FilterChips::pill(const QString &key, const std::optional<QString> &themeId, const PillInputs &inputs)
{
    return KeyedItem(key, inputs, [this, key, themeId](const PillInputs &shown, QWidget *previous) {
        // A kept pill needs no second connection: its key is the same, and so is the theme id its
        // click handler captured. Null or a widget of another type fails the cast and leads to a
        // new pill.
        if (auto *kept = qobject_cast<CategoryPill *>(previous)) {
            kept->setLabel(shown.label);
            kept->setColor(shown.color);
            kept->setSelected(shown.selected);
            kept->setCount(shown.count);
            return kept;
        }
        auto *made = new CategoryPill(shown.label, shown.color, !themeId, shown.selected, shown.count);
        made->setObjectName(key);
        connect(made, &QAbstractButton::clicked, this, [this, themeId] { Q_EMIT chosen(themeId); });
        return made;
    });
}

} // namespace velto
