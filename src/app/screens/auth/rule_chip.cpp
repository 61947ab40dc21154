/*
 * Shows one rule as a label with a check before it; setMet() switches the check, the label's look
 * and the accessible description together.
 */
#include "rule_chip.h"

#include "widgets/icons/icon_view.h"
#include "widgets/text_view.h"

#include <QHBoxLayout>

using namespace Qt::Literals::StringLiterals;

namespace velto {

namespace {
constexpr TextLook kUnmet{&AppTextTheme::bodySmall, &VeltoColors::inkMuted};
constexpr TextLook kMet{&AppTextTheme::bodySmall, &VeltoColors::positive, {}, QFont::Bold};
} // namespace

RuleChip::RuleChip(const QString &label, QWidget *parent)
    : QWidget(parent), m_check(new IconView(Icon::check, 14, &VeltoColors::positive)),
      m_label(new TextView(label, kUnmet))
{
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(3);
    row->addWidget(m_check);
    row->addWidget(m_label);
    // A hidden widget takes no room in the row, so the label stands at the left edge until the
    // check appears.
    m_check->hide();
    setAccessibleName(label);
}

void RuleChip::setMet(bool met)
{
    m_met = met;
    m_check->setVisible(met);
    m_label->setLook(met ? kMet : kUnmet);
    setAccessibleDescription(met ? u"충족"_s : u"미충족"_s);
}

} // namespace velto
