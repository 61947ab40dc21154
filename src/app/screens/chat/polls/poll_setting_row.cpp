/*
 * Lays out one setting and turns presses on the row or on its switch into one signal, flipped().
 * The signal carries no value and nothing here calls setOn() in answer, so the owner works out the
 * new state and passes it to setOn(), which keeps switch and subtitle in step.
 */
#include "poll_setting_row.h"

#include "widgets/buttons/toggle_switch.h"
#include "widgets/icons/icon_tile.h"
#include "widgets/text_view.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

namespace velto {

namespace {

constexpr int kSquare = 30;
constexpr TextLook kTitleLook{&AppTextTheme::bodyMedium, &AppColorScheme::onSurface, std::nullopt, QFont::Bold};
constexpr TextLook kSubtitleLook{&AppTextTheme::bodySmall, &VeltoColors::inkSoft};

} // namespace

PollSettingRow::PollSettingRow(Icon icon, const QString &title, QString onText, QString offText, QWidget *parent)
    : PressableArea(parent), m_onText(std::move(onText)), m_offText(std::move(offText)),
      m_subtitle(new TextView({}, kSubtitleLook)), m_switch(new ToggleSwitch(false, title))
{
    setText(title);
    auto *titles = new QVBoxLayout;
    titles->setSpacing(2);
    auto *titleView = new TextView(title, kTitleLook);
    titleView->setElided(true);
    titles->addWidget(titleView);
    m_subtitle->setWrapped(true);
    titles->addWidget(m_subtitle);
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(14, 12, 14, 12);
    row->setSpacing(12);
    row->addWidget(new IconTile(icon, kSquare, kSquare - 12, 9));
    row->addLayout(titles, 1);
    row->addWidget(m_switch);
    connect(this, &QAbstractButton::clicked, this, &PollSettingRow::flipped);
    connect(m_switch, &ToggleSwitch::switched, this, &PollSettingRow::flipped);
    // The subtitle was made empty; this first call gives it the off text.
    setOn(false);
}

void PollSettingRow::setOn(bool on)
{
    m_switch->setOn(on);
    m_subtitle->setText(on ? m_onText : m_offText);
}

} // namespace velto
