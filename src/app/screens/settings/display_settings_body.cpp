/*
 * Lays out the theme tiles, the light and dark mode control and the font row, and swaps them for
 * the font page in a wide window. A click on a setting only calls the appearance notifier; the
 * controls are updated by the watcher when the provider's value changes. The font page depends on
 * two things, the wish in m_fontWanted and the window's width, and arrange alone brings the
 * widgets in line with them. openFont, resizeEvent and the page's own back callback all go through
 * it.
 */
#include "display_settings_body.h"

#include "font_settings_body.h"
#include "font_settings_screen.h"
#include "models/appearance.h"
#include "providers/look/look_providers.h"
#include "state/state.h"
#include "theme/theme_scope.h"
#include "theme_choice_tile.h"
#include "unkept_setting.h"
#include "widgets/buttons/segmented_control.h"
#include "widgets/desktop/focus_ring.h"
#include "widgets/frame/open_route.h"
#include "widgets/panel.h"
#include "widgets/rows/value_row.h"
#include "widgets/text_view.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QPainter>
#include <QVBoxLayout>

#include <algorithm>
#include <utility>

using namespace Qt::Literals::StringLiterals;

namespace velto {

namespace {

constexpr int kBadge = 30;

constexpr TextLook kHeadingLook{&AppTextTheme::titleSmall, &AppColorScheme::onSurface, 14, QFont::Bold};
constexpr TextLook kFontNameLook{&AppTextTheme::bodyMedium, &VeltoColors::inkSoft};
constexpr SettingRowLook kFontRowLook{
    .margins = {16, 10, 12, 10},
    .minimumHeight = 56,
    .title = {&AppTextTheme::bodyLarge, &AppColorScheme::onSurface, 15, QFont::DemiBold},
    .oneLineTitle = true,
};

const SegmentedLook kModeLook{
    .shows = SegmentedLook::Shows::labelOnly,
    .ink = &VeltoColors::inkSoft,
    .weight = QFont::Normal,
    .chosenWeight = QFont::Bold,
};

// "가" in the font in use on a small square, as the font row's badge.
class FontBadge final : public QWidget
{
public:
    FontBadge() { setFixedSize(kBadge, kBadge); }

protected:
    void paintEvent(QPaintEvent *) override
    {
        const AppTheme &theme = *themeOf(this);
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        painter.setBrush(theme.velto.accentSoft);
        painter.drawRoundedRect(QRectF(rect()), 8, 8);
        // Only the weight is changed; the rest of the style, its family included, stays the
        // theme's, which makes the badge follow the font in use.
        AppTextStyle style = theme.textTheme.titleMedium;
        style.weight = QFont::Bold;
        painter.setFont(theme.font(style));
        painter.setPen(theme.velto.accent);
        painter.drawText(rect(), Qt::AlignCenter, u"가"_s);
    }
};

// The segments stand in the order of ThemeMode::values(). The picked handler and indexOf both rely
// on that, so sorting or filtering here would make them choose the wrong mode.
[[nodiscard]] QList<SegmentChoice> modeChoices()
{
    QList<SegmentChoice> choices;
    for (const ThemeMode mode : ThemeMode::values())
        choices.append({.key = u"mode-"_s + mode.name(), .icon = Icon::settings, .label = mode.label()});
    return choices;
}

// The inverse of the lookup in the picked handler: the second of the values gives 1. A mode absent
// from the values would give their count, which is no valid segment.
[[nodiscard]] int indexOf(ThemeMode mode)
{
    const auto &modes = ThemeMode::values();
    return static_cast<int>(std::ranges::find(modes, static_cast<ThemeMode::Value>(mode)) - modes.begin());
}

} // namespace

DisplaySettingsBody::DisplaySettingsBody(state::Container &container, QWidget *parent)
    : QWidget(parent), m_container(container), m_settings(new QWidget),
      m_fontRow(new ValueRow(u"글꼴"_s, kFontNameLook, ValueRow::Opens::page, kFontRowLook)),
      m_box(new QVBoxLayout(this))
{
    setObjectName(u"display-settings"_s);
    auto *tiles = new QHBoxLayout;
    tiles->setSpacing(10);
    QList<ThemeChoiceTile *> tileList;
    for (const VeltoThemeChoice choice : VeltoThemeChoice::values()) {
        auto *tile = new ThemeChoiceTile(choice);
        // The choice is captured by value, as the loop variable is gone by the time of a click.
        connect(tile, &QAbstractButton::clicked, this,
                [this, choice] { tellUnkept(this, m_container.notifier(appearanceProvider).setChoice(choice)); });
        tiles->addWidget(tile, 1);
        tileList.append(tile);
    }
    // The 0 is only a starting index; the watcher below sets the segment of the stored mode.
    auto *modes = new SegmentedControl(kModeLook, modeChoices(), 0);
    modes->setObjectName(u"display-mode"_s);
    connect(modes, &SegmentedControl::picked, this, [this](int index) {
        const ThemeMode mode = ThemeMode::values().at(static_cast<std::size_t>(index));
        tellUnkept(this, m_container.notifier(appearanceProvider).setMode(mode));
    });

    auto *card = new Panel({.fill = &AppColorScheme::surface, .radius = 18});
    card->setObjectName(u"appearance-card"_s);
    auto *cardColumn = new QVBoxLayout(card);
    cardColumn->setContentsMargins(16, 16, 16, 16);
    cardColumn->setSpacing(10);
    cardColumn->addWidget(new TextView(u"색 테마"_s, kHeadingLook));
    cardColumn->addLayout(tiles);
    cardColumn->addSpacing(6);
    cardColumn->addWidget(new TextView(u"화면 모드"_s, kHeadingLook));
    cardColumn->addWidget(modes);

    m_fontRow->setObjectName(u"display-font-row"_s);
    m_fontRow->setLeading(new FontBadge);
    TextView *fontName = m_fontRow->valueView();
    fontName->setObjectName(u"display-font-name"_s);
    connect(m_fontRow, &QAbstractButton::clicked, this, [this] { openFont(); });
    auto *fontCard = new Panel({.fill = &AppColorScheme::surface, .radius = 18});
    auto *fontBox = new QVBoxLayout(fontCard);
    fontBox->setContentsMargins(0, 4, 0, 4);
    fontBox->addWidget(m_fontRow);

    auto *column = new QVBoxLayout(m_settings);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(12);
    column->addWidget(card);
    column->addWidget(fontCard);
    m_box->setContentsMargins(0, 0, 0, 0);
    m_box->addWidget(m_settings);

    // The one place that writes the stored look into the controls, so they also follow changes
    // made elsewhere. The captured widgets are all descendants of this one.
    container.watcher(this)->watchAll(appearanceProvider, appFontProvider,
                                      [tileList, modes, fontName](const Appearance &appearance, const AppFont &font) {
                                          for (ThemeChoiceTile *tile : tileList)
                                              tile->setSelected(tile->choice() == appearance.choice);
                                          modes->setChosen(indexOf(appearance.mode));
                                          fontName->setText(font.spec().label);
                                      });
}

void DisplaySettingsBody::openFont()
{
    // The window's width counts, not this widget's, here as in resizeEvent and arrange; the three
    // must agree, or the page would open in one place and be taken for the other.
    if (window()->width() >= fontInPlaceFrom) {
        m_fontWanted = true;
        // Has to be read before arrange, which moves the focus off the row and hides it. It is
        // handed to returnFocus when the page closes.
        m_fontByKeyboard = showsFocusRing(*m_fontRow);
        arrange();
        // As a page pushed does, it takes the keyboard, so that the back keys reach it wherever the
        // focus was.
        m_fontInPlace->setFocus(Qt::OtherFocusReason);
        return;
    }
    // Binds the container itself rather than this widget, so the builder does not depend on this
    // body.
    auto build = [&container = m_container] { return new FontSettingsScreen(container); };
    (void)pushPage(this, build);
}

// Acts only when the window crosses the limit while the font page is wanted. Opened at 900, the
// page goes when the window shrinks to 700, but the wish stays, so widening to 850 brings a new
// page.
void DisplaySettingsBody::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    if (m_fontWanted && (window()->width() >= fontInPlaceFrom) != showsFontInPlace())
        arrange();
}

void DisplaySettingsBody::arrange()
{
    // Compares what should be shown with what is, so calling it again without a change does
    // nothing.
    const bool inPlace = m_fontWanted && window()->width() >= fontInPlaceFrom;
    if (inPlace == showsFontInPlace())
        return;
    // The keyboard on what goes moves to what comes, not on to whatever Tab would reach after it.
    QWidget *const focused = QApplication::focusWidget();
    const auto holdsFocus = [focused](const QWidget *part) {
        return focused != nullptr && part->isAncestorOf(focused);
    };
    if (inPlace) {
        // The page's way back: dropping the wish first makes the nested call take the branch that
        // restores the settings.
        m_fontInPlace = new FontSettingsBody(m_container, [this] {
            m_fontWanted = false;
            arrange();
        });
        m_box->addWidget(m_fontInPlace);
        // A child added to a parent already on screen stays hidden until shown, and a hidden
        // widget cannot take the focus at once. Showing therefore comes before setFocus, and
        // hiding the settings after it.
        m_fontInPlace->show();
        if (holdsFocus(m_settings))
            m_fontInPlace->setFocus(Qt::OtherFocusReason);
        m_settings->hide();
        return;
    }
    // Shown first, so that the font row can take the focus back.
    m_settings->show();
    // Emptied at once, so showsFontInPlace is already false while the old page still waits for its
    // deletion.
    QWidget *const font = std::exchange(m_fontInPlace, nullptr);
    if (holdsFocus(font))
        returnFocus(*m_fontRow, m_fontByKeyboard);
    // The back button asking for this is still in its click.
    font->hide();
    font->deleteLater();
}

} // namespace velto
