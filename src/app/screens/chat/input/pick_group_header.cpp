#include "pick_group_header.h"

#include "theme/theme_scope.h"
#include "widgets/paint/tinted_box.h"
#include "widgets/text_view.h"

#include <QHBoxLayout>

using namespace Qt::Literals::StringLiterals;

namespace velto {

namespace {

constexpr int kDot = 10;
constexpr TextLook kNameLook{&AppTextTheme::bodyMedium, &AppColorScheme::onSurface, std::nullopt, QFont::ExtraBold};
constexpr TextLook kCountLook{&AppTextTheme::bodySmall, &VeltoColors::inkMuted};

} // namespace

PickGroupHeader::PickGroupHeader(const std::optional<EventTheme> &theme, int count, QWidget *parent) : QWidget(parent)
{
    auto *name = new TextView(theme ? theme->name : u"빛깔 없음"_s, kNameLook);
    name->setElided(true);
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(0, 12, 0, 8);
    row->setSpacing(8);
    // The theme's colour for the look in force, or the muted ink for the last group.
    auto *dot = new TintedBox(
        [this, theme] {
            const std::shared_ptr<const AppTheme> look = themeOf(this);
            return theme ? adaptEventColor(theme->color(), look->brightness) : look->velto.inkMuted;
        },
        kDot / 2.0);
    dot->setFixedSize(kDot, kDot);
    row->addWidget(dot);
    row->addWidget(name, 1);
    row->addWidget(new TextView(QString::number(count), kCountLook));
}

} // namespace velto
