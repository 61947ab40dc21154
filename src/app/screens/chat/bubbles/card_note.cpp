/*
 * Lays out an icon and a bold label in one row, both coloured through the theme and owned by the
 * note once the layout takes them.
 */
#include "card_note.h"

#include "widgets/icons/icon_view.h"
#include "widgets/text_view.h"

#include <QHBoxLayout>

namespace velto {

namespace {
constexpr int kIcon = 18;
constexpr int kGap = 6;
} // namespace

CardNote::CardNote(Icon icon, ThemeColor iconColor, const QString &text, ThemeColor textColor, QWidget *parent)
    : QWidget(parent)
{
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(kGap);
    row->addWidget(new IconView(icon, kIcon, iconColor));
    auto *label = new TextView(text, TextLook{&AppTextTheme::bodyMedium, textColor, std::nullopt, QFont::Bold});
    // Long text breaks into lines within the width left by the icon, which the stretch below gives
    // to the label.
    label->setWrapped(true);
    row->addWidget(label, 1);
}

} // namespace velto
