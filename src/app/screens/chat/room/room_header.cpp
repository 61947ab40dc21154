/*
 * Lays out a room's bar and passes its clicks to the callbacks given at construction. Whether
 * there is a "더보기" button is settled by the constructor's isGroup and does not change with a later
 * spec. setSpec only updates the title, the ink and the fill.
 */
#include "room_header.h"

#include "room_title.h"
#include "theme/theme_scope.h"
#include "widgets/buttons/icon_button.h"
#include "widgets/desktop/action_menu.h"

#include <QAction>
#include <QHBoxLayout>
#include <QPainter>

using namespace Qt::Literals::StringLiterals;

namespace velto {

namespace {
constexpr int kSidePadding = 4;
} // namespace

RoomHeader::RoomHeader(bool isGroup, Actions actions, QWidget *parent)
    : QWidget(parent), m_actions(std::move(actions)), m_back(new IconButton(Icon::arrowBack, u"뒤로"_s)),
      m_title(new RoomTitle(isGroup))
{
    setFixedHeight(barHeight);
    m_back->setObjectName(u"chat-back"_s);
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(kSidePadding, 0, kSidePadding, 0);
    row->setSpacing(0);
    row->addWidget(m_back);
    row->addWidget(m_title, 1);
    // The back, report and block callbacks are called without a check, so the owner must supply
    // them; an empty std::function throws when called.
    connect(m_back, &QAbstractButton::clicked, this, [this] { m_actions.back(); });
    // A title with nothing to open stays a plain title.
    m_title->setEnabled(bool(m_actions.openTitle));
    // A disabled button emits no click, so an empty openTitle is never called.
    connect(m_title, &QAbstractButton::clicked, this, [this] { m_actions.openTitle(); });
    if (!isGroup) {
        m_more = new IconButton(Icon::moreVert, u"더보기"_s);
        m_more->setObjectName(u"chat-more"_s);
        row->addWidget(m_more);
        connect(m_more, &QAbstractButton::clicked, this, &RoomHeader::openMore);
    }
}

void RoomHeader::setSpec(const RoomHeaderSpec &spec)
{
    m_spec = spec;
    m_title->setSpec(spec);
    m_back->setInkColor(spec.ink);
    // m_more stays null in a group.
    if (m_more)
        m_more->setInkColor(spec.ink);
    update();
}

void RoomHeader::openMore()
{
    // The actions are made afresh for each opening and belong to the header, so without the
    // destroyed connections below they would pile up until the header itself goes. The menu
    // deletes itself on closing and takes both with it.
    auto *report = new QAction(u"신고하기"_s, this);
    report->setObjectName(u"chat-more-report"_s);
    auto *block = new QAction(u"차단하기"_s, this);
    block->setObjectName(u"chat-more-block"_s);
    connect(report, &QAction::triggered, this, [this] { m_actions.report(); });
    connect(block, &QAction::triggered, this, [this] { m_actions.block(); });
    auto *menu = new ActionMenu({report, block}, m_more);
    menu->setObjectName(u"chat-more-menu"_s);
    menu->setAttribute(Qt::WA_DeleteOnClose);
    connect(menu, &QObject::destroyed, report, &QObject::deleteLater);
    connect(menu, &QObject::destroyed, block, &QObject::deleteLater);
    menu->openBelow(m_more);
}

void RoomHeader::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    // The theme is looked up at each paint, so a spec without a fill uses the bar colour then in
    // force.
    painter.fillRect(rect(), m_spec.fill.value_or(themeOf(this)->appBar.background));
}

} // namespace velto
