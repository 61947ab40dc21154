/*
 * Shows a sideways-scrolling row of colour chips and reports the one clicked through the capture
 * actions. Each call of setVm rebuilds the list of entries, with the chip for no theme first, and
 * the keyed list asks their builders for widgets. Clicking changes nothing here by itself: the
 * selection comes from the next state passed in. The actions are held by reference, also in the
 * chips' connections, so they must outlive the row.
 */
#include "capture_color_row.h"

#include "capture_actions.h"
#include "capture_theme_chip.h"
#include "theme/text_look.h"
#include "theme/theme_scope.h"
#include "widgets/lists/keyed_list.h"
#include "widgets/scroll/sideways_strip.h"
#include "widgets/text_view.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

using namespace Qt::Literals::StringLiterals;

namespace velto {

namespace {

constexpr TextLook kCaption{&AppTextTheme::bodyMedium, &VeltoColors::inkSoft, 13.5, QFont::ExtraBold};

// The colour here is already adapted to the brightness, so a change of brightness makes the inputs
// differ as well.
struct ChipInputs {
    QString name;
    std::optional<QColor> color;
    bool selected = false;

    friend bool operator==(const ChipInputs &, const ChipInputs &) = default;
};

// The chip of theme `themeId` (none for the "none" chip).
[[nodiscard]] KeyedItem chipFor(const CaptureActions &capture, std::optional<QString> themeId, ChipInputs inputs)
{
    const QString key = u"capture-theme-"_s + themeId.value_or(u"none"_s);
    return {key, std::move(inputs), [&capture, themeId, key](const ChipInputs &shown, QWidget *previous) -> QWidget * {
                // The key is built from the theme's id, so a kept chip still stands for the same
                // theme and its click connection stays right; only its look is refreshed.
                if (auto *kept = qobject_cast<CaptureThemeChip *>(previous)) {
                    kept->setData(shown.name, shown.color, shown.selected);
                    return kept;
                }
                auto *chip = new CaptureThemeChip(shown.name, shown.color, shown.selected);
                chip->setObjectName(key);
                QObject::connect(chip, &QAbstractButton::clicked, chip,
                                 [&capture, themeId] { capture.chooseTheme(themeId); });
                return chip;
            }};
}

} // namespace

CaptureColorRow::CaptureColorRow(const CaptureActions &capture, bool labelled, QWidget *parent)
    : QWidget(parent), m_capture(capture), m_chips(new KeyedList(Qt::Horizontal))
{
    m_chips->setSpacing(8);
    auto *chips = new QWidget;
    auto *line = new QHBoxLayout(chips);
    line->setContentsMargins(0, 0, 0, 0);
    line->addWidget(m_chips);
    // The stretch takes the spare width, so a few chips stay together at the start.
    line->addStretch(1);
    auto *strip = new SidewaysStrip;
    strip->replaceRow(chips);
    m_strip = strip;
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(8);
    if (labelled)
        column->addWidget(new TextView(u"담을 빛깔"_s, kCaption));
    column->addWidget(strip);
}

void CaptureColorRow::setVm(const CaptureVm &vm)
{
    // This chip is the selected one exactly when the state holds no theme id.
    QList<KeyedItem> chips{chipFor(m_capture, std::nullopt, {u"없음"_s, std::nullopt, !vm.themeId.has_value()})};
    const Brightness brightness = themeOf(this)->brightness;
    for (const EventTheme &theme : vm.themes) {
        chips.append(chipFor(m_capture, theme.id,
                             {theme.name, adaptEventColor(theme.color(), brightness), vm.themeId == theme.id}));
    }
    m_chips->setItems(std::move(chips));
    // Set after the items, since the height comes from the chips now in the list.
    m_strip->setFixedHeight(m_chips->sizeHint().height());
}

} // namespace velto
