/*
 * Lays out a wrapped title and subtitle beside a switch, and turns a press on the row or a change
 * asked for by the switch into the same switched signal. The row's own press leaves the switch as
 * it is; the owner answers with setOn.
 */
#include "switch_row.h"

#include "widgets/buttons/toggle_switch.h"
#include "widgets/text_view.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

namespace velto {

namespace {

constexpr TextLook kTitleLook{&AppTextTheme::bodyMedium, &AppColorScheme::onSurface, 15, QFont::Bold};
constexpr TextLook kSubtitleLook{&AppTextTheme::bodySmall, &VeltoColors::inkSoft};

} // namespace

SwitchRow::SwitchRow(const QString &title, const QString &subtitle, QWidget *parent)
    : PressableArea(parent), m_switch(new ToggleSwitch(false, title))
{
    setAccessibleName(title);
    auto *titleView = new TextView(title, kTitleLook);
    titleView->setWrapped(true);
    auto *subtitleView = new TextView(subtitle, kSubtitleLook);
    subtitleView->setWrapped(true);
    auto *texts = new QVBoxLayout;
    texts->setSpacing(2);
    texts->addWidget(titleView);
    texts->addWidget(subtitleView);
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(16, 12, 16, 12);
    row->setSpacing(12);
    row->addLayout(texts, 1);
    row->addWidget(m_switch);
    // Sends the opposite of what the switch shows at that moment: while it is on, a press on the
    // row asks for false.
    connect(this, &QAbstractButton::clicked, this, [this] { Q_EMIT switched(!m_switch->isOn()); });
    connect(m_switch, &ToggleSwitch::switched, this, &SwitchRow::switched);
}

void SwitchRow::setOn(bool on)
{
    m_switch->setOn(on);
}

} // namespace velto
