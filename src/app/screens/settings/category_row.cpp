#include "category_row.h"

#include "settings_category.h"
#include "theme/theme_scope.h"
#include "widgets/desktop/pressable_area.h"
#include "widgets/divider_line.h"
#include "widgets/icons/icon_tile.h"
#include "widgets/icons/icon_view.h"
#include "widgets/text_view.h"

#include <QHBoxLayout>
#include <QPainter>
#include <QVBoxLayout>

using namespace Qt::Literals::StringLiterals;

namespace velto {

namespace {

constexpr int kBadge = 32;
constexpr int kBadgeIcon = 19;
constexpr double kBadgeRadius = 9;
constexpr IconTile::Look kBadgeLook{.fill = &VeltoColors::accent, .ink = &AppColorScheme::onPrimary};

constexpr TextLook kTitleLook{&AppTextTheme::bodyLarge, &AppColorScheme::onSurface, 15, QFont::DemiBold};
constexpr TextLook kSelectedTitleLook{&AppTextTheme::bodyLarge, &AppColorScheme::onSurface, 15, QFont::ExtraBold};

} // namespace

CategoryRow::CategoryRow(const SettingsCategory &category, bool dividerAbove, QWidget *parent)
    : QWidget(parent), m_title(new TextView(category.title, kTitleLook))
{
    setObjectName(u"settings-"_s + category.id);
    auto *area = new PressableArea;
    area->setAccessibleName(category.title);
    area->setMinimumHeight(minimumRowHeight);
    connect(area, &QAbstractButton::clicked, this, &CategoryRow::openRequested);
    m_title->setElided(true);
    m_title->setToolTipOwner(area);

    auto *row = new QHBoxLayout(area);
    row->setContentsMargins(16, 10, 12, 10);
    row->setSpacing(14);
    row->addWidget(new IconTile(category.icon, kBadge, kBadgeIcon, kBadgeRadius, kBadgeLook));
    row->addWidget(m_title, 1);
    row->addWidget(new IconView(Icon::chevronRight, 22, &VeltoColors::inkMuted));

    auto *box = new QVBoxLayout(this);
    box->setContentsMargins(0, 0, 0, 0);
    box->setSpacing(0);
    if (dividerAbove)
        box->addWidget(
            new DividerLine(Qt::Horizontal, {.color = ThemeColor(&AppColorScheme::onSurface, 0.07), .onPage = false}));
    box->addWidget(area);
}

void CategoryRow::setSelected(bool selected)
{
    if (selected == m_selected)
        return;
    m_selected = selected;
    m_title->setLook(selected ? kSelectedTitleLook : kTitleLook);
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
