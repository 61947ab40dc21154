/*
 * Builds one row of the settings list from a category and forwards the inner LinkRow's click as
 * openRequested(). Selection is set from outside through setSelected(), which restyles the title
 * and has paintEvent() fill the band behind the row.
 */
#include "category_row.h"

#include "settings_category.h"
#include "theme/theme_scope.h"
#include "widgets/divider_line.h"
#include "widgets/rows/link_row.h"
#include "widgets/text_view.h"

#include <QPainter>
#include <QVBoxLayout>

using namespace Qt::Literals::StringLiterals;

namespace velto {

namespace {

constexpr SettingRowLook kRowLook{
    .margins = {16, 10, 12, 10},
    .spacing = 14,
    .minimumHeight = CategoryRow::minimumRowHeight,
    .title = {&AppTextTheme::bodyLarge, &AppColorScheme::onSurface, 15, QFont::DemiBold},
    .oneLineTitle = true,
    .tile = {.side = 32,
             .icon = 19,
             .radius = 9,
             .colors = {.fill = &VeltoColors::accent, .ink = &AppColorScheme::onPrimary}},
};
// Differs from the title look in kRowLook by weight alone, so selecting a row keeps its font size.
constexpr TextLook kSelectedTitleLook{&AppTextTheme::bodyLarge, &AppColorScheme::onSurface, 15, QFont::ExtraBold};

} // namespace

CategoryRow::CategoryRow(const SettingsCategory &category, bool dividerAbove, QWidget *parent)
    : QWidget(parent), m_row(new LinkRow({}, category.title, kRowLook))
{
    setObjectName(u"settings-"_s + category.id);
    // The key stays on the whole row, the divider above included.
    m_row->setIcon(category.icon);
    connect(m_row, &QAbstractButton::clicked, this, &CategoryRow::openRequested);

    auto *box = new QVBoxLayout(this);
    box->setContentsMargins(0, 0, 0, 0);
    box->setSpacing(0);
    // The divider is a child of this row, so it adds to the row's height and lies on the selection
    // band.
    if (dividerAbove)
        box->addWidget(
            new DividerLine(Qt::Horizontal, {.color = ThemeColor(&AppColorScheme::onSurface, 0.07), .onPage = false}));
    box->addWidget(m_row);
}

void CategoryRow::setSelected(bool selected)
{
    if (selected == m_selected)
        return;
    m_selected = selected;
    m_row->titleView()->setLook(selected ? kSelectedTitleLook : kRowLook.title);
    // setLook() touches only the title; the band is painted by this widget and needs its own
    // repaint.
    update();
}

void CategoryRow::paintEvent(QPaintEvent *)
{
    if (!m_selected)
        return;
    QPainter painter(this);
    painter.fillRect(rect(), velto(this).accentSoft);
}

} // namespace velto
