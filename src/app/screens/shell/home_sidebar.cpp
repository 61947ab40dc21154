#include "home_sidebar.h"

#include "sidebar_item.h"
#include "theme/theme_scope.h"
#include "widgets/buttons/filled_button.h"
#include "widgets/buttons/icon_button.h"
#include "widgets/logo_mark.h"
#include "widgets/page_top_bar.h"
#include "widgets/text_view.h"

#include <QHBoxLayout>
#include <QPainter>
#include <QVBoxLayout>

#include <array>

using namespace Qt::Literals::StringLiterals;

namespace velto {

namespace {

constexpr std::array<NavTab::Value, 4> kListedTabs{NavTab::calendar, NavTab::friends, NavTab::social, NavTab::settings};

} // namespace

HomeSidebar::HomeSidebar(bool collapsed, QWidget *parent) : QWidget(parent), m_collapsed(collapsed)
{
    auto *frame = new QVBoxLayout(this);
    frame->setContentsMargins(0, 0, 0, 0);
    build();
}

void HomeSidebar::setCollapsed(bool collapsed)
{
    if (collapsed == m_collapsed)
        return;
    m_collapsed = collapsed;
    build();
}

void HomeSidebar::setSelected(NavTab tab)
{
    m_selected = tab;
    for (SidebarItem *item : m_items)
        item->setSelected(item->tab() == tab);
}

void HomeSidebar::setUnread(int count)
{
    m_unread = count;
    for (SidebarItem *item : m_items)
        item->setUnread(count);
}

void HomeSidebar::build()
{
    // The old content goes once its events are done: the collapse button itself is in it.
    if (m_content != nullptr) {
        m_content->hide();
        m_content->deleteLater();
    }
    m_items.clear();
    setFixedWidth(m_collapsed ? collapsedWidth : expandedWidth);

    m_content = new QWidget(this);
    auto *column = new QVBoxLayout(m_content);
    const int side = m_collapsed ? 8 : 12;
    column->setSpacing(0);
    // The first row stands level with the title row of the page across the divider.
    const int firstRow = addHeader(column);
    column->setContentsMargins(side, qMax(0, (PageTopBar::barHeight - firstRow) / 2), side, 12);

    for (const NavTab tab : kListedTabs) {
        auto *item = new SidebarItem(tab, m_collapsed);
        item->setSelected(tab == m_selected);
        item->setUnread(m_unread);
        connect(item, &QAbstractButton::clicked, this, [this, tab] { Q_EMIT tabChosen(tab); });
        column->addWidget(item, 0, m_collapsed ? Qt::AlignHCenter : Qt::Alignment());
        m_items.append(item);
    }
    column->addStretch(1);
    layout()->addWidget(m_content);
}

int HomeSidebar::addHeader(QVBoxLayout *column)
{
    int firstRow = 0;
    FilledButton *capture = nullptr;
    if (m_collapsed) {
        auto *expand = new IconButton(Icon::doubleArrowRight, u"메뉴 펼치기"_s);
        expand->setObjectName(u"sidebar-expand"_s);
        connect(expand, &QAbstractButton::clicked, this, &HomeSidebar::collapseToggled);
        capture = new FilledButton(Icon::addPhoto, {});
        capture->setObjectName(u"sidebar-capture"_s);
        capture->setToolTip(u"캡처 등록"_s);
        capture->setAccessibleName(u"캡처 등록"_s);
        auto *logo = new LogoMark(28);
        firstRow = logo->height();
        column->addWidget(logo, 0, Qt::AlignHCenter);
        column->addSpacing(8);
        column->addWidget(expand, 0, Qt::AlignHCenter);
        column->addSpacing(8);
        column->addWidget(capture, 0, Qt::AlignHCenter);
        column->addSpacing(16);
    } else {
        auto *collapse = new IconButton(Icon::doubleArrowLeft, u"메뉴 접기"_s);
        collapse->setObjectName(u"sidebar-collapse"_s);
        connect(collapse, &QAbstractButton::clicked, this, &HomeSidebar::collapseToggled);
        auto *name = new TextView(u"벨토"_s, textLooks::brandName);
        name->setElided(true);
        auto *header = new QHBoxLayout;
        header->setSpacing(8);
        header->addWidget(new LogoMark(24));
        header->addWidget(name, 1);
        header->addWidget(collapse);
        capture = new FilledButton(Icon::addPhoto, u"캡처로 등록"_s);
        column->addLayout(header);
        firstRow = header->sizeHint().height();
        column->addSpacing(24);
        column->addWidget(capture);
        column->addSpacing(16);
    }
    connect(capture, &QAbstractButton::clicked, this, [this] { Q_EMIT tabChosen(NavTab::capture); });
    return firstRow;
}

void HomeSidebar::paintEvent(QPaintEvent *)
{
    QPainter(this).fillRect(rect(), themeOf(this)->colorScheme.surface);
}

} // namespace velto
