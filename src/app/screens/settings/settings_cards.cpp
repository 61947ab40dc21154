/*
 * Builds the two layouts for settings pages: a rounded card whose rows the caller adds through the
 * layout handed back, and a column with such a card above a wrapped note.
 */
#include "settings_cards.h"

#include "widgets/panel.h"
#include "widgets/text_view.h"

#include <QVBoxLayout>

namespace velto {

namespace {

constexpr TextLook kNoteLook{&AppTextTheme::bodySmall, &VeltoColors::inkMuted};

} // namespace

Panel *rowsCard(QVBoxLayout *&rows)
{
    auto *card = new Panel({.fill = &AppColorScheme::surface, .radius = 18});
    // The card owns this layout, so the caller adds rows to it but does not delete it.
    rows = new QVBoxLayout(card);
    rows->setContentsMargins(0, 4, 0, 4);
    rows->setSpacing(0);
    return card;
}

void standCardWithNote(QWidget *body, Panel *card, const QString &note)
{
    auto *text = new TextView(note, kNoteLook);
    text->setWrapped(true);
    auto *column = new QVBoxLayout(body);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(10);
    column->addWidget(card);
    column->addWidget(text);
}

} // namespace velto
