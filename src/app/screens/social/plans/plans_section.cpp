#include "plans_section.h"

#include "plan_tile.h"
#include "widgets/buttons/text_button.h"
#include "widgets/lists/keyed_list.h"
#include "widgets/scroll/sideways_strip.h"
#include "widgets/text_view.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

using namespace Qt::Literals::StringLiterals;

namespace velto {

namespace {

constexpr TextLook kHeadingLook{&AppTextTheme::titleSmall, &AppColorScheme::onSurface, std::nullopt, QFont::ExtraBold};
constexpr QSize kAllMinimum{44, 36};
constexpr int kCardGap = 10;

} // namespace

PlansSection::PlansSection(QList<PlanView> plans, Open onOpen, std::function<void()> onOpenAll, QWidget *parent)
    : QWidget(parent), m_plans(std::move(plans)), m_onOpen(std::move(onOpen)), m_cards(new KeyedList(Qt::Horizontal))
{
    setObjectName(u"plans-section"_s);
    auto *all = new TextButton(u"모두 보기"_s, &VeltoColors::inkSoft);
    all->setObjectName(u"plans-all"_s);
    all->setMinimumSize(kAllMinimum);
    connect(all, &QAbstractButton::clicked, this, [onOpenAll = std::move(onOpenAll)] { onOpenAll(); });
    auto *header = new QHBoxLayout;
    header->setSpacing(0);
    header->addWidget(new TextView(u"다가오는 약속"_s, kHeadingLook), 1);
    header->addWidget(all);

    auto *strip = new SidewaysStrip;
    strip->setObjectName(u"plans-strip"_s);
    strip->setFixedHeight(stripHeight);
    m_cards->setSpacing(kCardGap);
    auto *content = new QWidget;
    auto *line = new QHBoxLayout(content);
    line->setContentsMargins(0, 0, 0, 0);
    line->addWidget(m_cards);
    line->addStretch(1);
    strip->replaceRow(content);

    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addLayout(header);
    column->addWidget(strip);
    showPlans();
}

void PlansSection::setPlans(QList<PlanView> plans)
{
    if (plans == m_plans)
        return;
    m_plans = std::move(plans);
    showPlans();
}

void PlansSection::showPlans()
{
    QList<KeyedItem> cards;
    for (const PlanView &view : std::as_const(m_plans)) {
        cards.append(
            KeyedItem(PlanTile::keyOf(view.plan.id, PlanTile::Kind::card), view, [this](const PlanView &shown) {
                auto *card = new PlanTile(shown, PlanTile::Kind::card);
                connect(card, &PlanTile::openRequested, this, [this](const PlanView &opened) { m_onOpen(opened); });
                return card;
            }));
    }
    m_cards->setItems(std::move(cards));
}

} // namespace velto
