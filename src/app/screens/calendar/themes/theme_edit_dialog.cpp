/*
 * Edits the name and colour of one theme and saves it through the repository. Typing, choosing a
 * swatch, picking on the wheel and a change in the stored themes all end in refresh(), which
 * derives the preview, the counter, the duplicate message and the submit button from the name
 * field, m_color and m_themes. The swatch grid is rebuilt separately, when a colour outside the
 * fixed ones has to be added. submit() checks the input again, saves once and closes the route.
 */
#include "theme_edit_dialog.h"

#include "dialog_button.h"
#include "providers/data/data_providers.h"
#include "screens/calendar/month/day_disc.h"
#include "state/state.h"
#include "theme/theme_scope.h"
#include "theme/velto_text.h"
#include "theme_rules.h"
#include "theme_swatches.h"
#include "widgets/buttons/icon_button.h"
#include "widgets/color_wheel/color_wheel_sheet.h"
#include "widgets/dialogs/show_dialog.h"
#include "widgets/field_underline.h"
#include "widgets/frame/route_keys.h"
#include "widgets/frame/state_scope.h"
#include "widgets/lists/keyed_grid.h"
#include "widgets/pills/category_pill.h"
#include "widgets/shared_line.h"
#include "widgets/text/length_limit.h"
#include "widgets/text_view.h"

#include <QBoxLayout>
#include <QLineEdit>
#include <QPainter>
#include <QUuid>

using namespace Qt::Literals::StringLiterals;

namespace velto {

namespace {

constexpr int kPadding = 24;
constexpr int kSwatchGap = 12;
constexpr int kSwatchesPerRow = 7;
constexpr double kRadius = 24;
constexpr TextLook kCountLook{&AppTextTheme::bodySmall, &VeltoColors::inkMuted, 13};
constexpr TextLook kDuplicateLook{&AppTextTheme::bodySmall, &AppColorScheme::error, 12.5};

} // namespace

// Without a theme the dialog makes a new one; with one it edits that theme. The member order in
// the class matters: m_color reads m_theme and m_themes, m_dotCore takes m_dot as parent and
// m_underline takes m_name. The theme argument is moved from, so the code after it asks m_theme.
ThemeEditDialog::ThemeEditDialog(state::Container &container, std::optional<EventTheme> theme,
                                 RouteResult<NoResult> result, QWidget *parent)
    : QWidget(parent), m_container(container), m_theme(std::move(theme)), m_result(std::move(result)),
      m_themes(container.read(themesProvider).latestOr({})),
      m_color(m_theme ? m_theme->colorValue : initialThemeColor(m_themes)), m_preview(new QWidget),
      m_existing(new CategoryPill({}, std::nullopt, false, false)),
      m_made(new CategoryPill({}, std::nullopt, false, true)), m_dot(new DayDisc),
      m_dotCore(new DayDisc(QString(), m_dot)), m_name(new QLineEdit), m_count(new TextView({}, kCountLook)),
      m_underline(new FieldUnderline(m_name, this)),
      m_duplicate(new TextView(u"이미 있는 이름이에요"_s, kDuplicateLook)),
      m_grid(new KeyedGrid(kSwatchesPerRow, kSwatchGap, KeyedGrid::Sizing::asked)), m_wheel(new WheelSwatch),
      m_cancel(new DialogButton(u"취소"_s, &VeltoColors::chipFill, ThemeColor(&AppColorScheme::onSurface))),
      m_submit(new DialogButton(m_theme ? u"저장"_s : u"만들기"_s, &VeltoColors::accent, std::nullopt))
{
    setObjectName(u"theme-edit-dialog"_s);
    setAccessibleName(m_theme ? u"빛깔 수정"_s : u"새 빛깔"_s);
    // A colour from outside the fixed ones gets a swatch of its own, or the edited theme would
    // open with no swatch marked.
    if (m_theme && !isFixedThemeColor(m_color))
        m_extra = m_color;

    auto *title = new TextView(m_theme ? u"빛깔 수정"_s : u"새 빛깔"_s,
                               {&AppTextTheme::bodyMedium, &AppColorScheme::onSurface, 21, QFont::Bold});
    auto *close =
        new IconButton(Icon::close, u"닫기"_s,
                       {.iconSize = 20, .ink = &VeltoColors::inkSoft, .fill = ThemeColor(&VeltoColors::chipFill)});
    close->setObjectName(u"theme-edit-close"_s);
    connect(close, &QAbstractButton::clicked, this, [this] { m_result.dismiss(); });
    auto *titleRow = new QHBoxLayout;
    titleRow->addWidget(title, 1);
    titleRow->addWidget(close);

    m_preview->setObjectName(u"theme-preview"_s);
    m_preview->setFixedHeight(76);
    m_existing->setObjectName(u"theme-preview-existing"_s);
    m_made->setObjectName(u"theme-preview-pill"_s);
    for (CategoryPill *pill : {m_existing, m_made}) {
        // The pills only show what the theme will look like, so Tab passes them by.
        pill->setFocusPolicy(Qt::NoFocus);
        // Two long names share the preview's width, the longer giving way first.
        pill->setShrinkable(true);
    }
    auto *pills = new SharedLine(10, Qt::AlignHCenter);
    pills->add(m_existing);
    pills->add(m_made);
    auto *previewRow = new QHBoxLayout(m_preview);
    previewRow->addWidget(pills);
    // The preview is a plain QWidget, so its background is painted from eventFilter() below and
    // not in a subclass.
    m_preview->installEventFilter(this);

    m_dot->setObjectName(u"theme-name-dot"_s);
    m_dot->setFixedSize(24, 24);
    // Centres the core in the dot: 5 + 14 + 5 makes the 24 of the outer disc. It is a child placed
    // by hand, without a layout.
    m_dotCore->setGeometry(5, 5, 14, 14);
    m_name->setObjectName(u"theme-name-field"_s);
    m_name->setAccessibleName(u"빛깔 이름"_s);
    new LengthLimit(m_name, themeNameLimit);
    m_name->setPlaceholderText(u"이름을 정해 주세요"_s);
    m_name->setFrame(false);
    // Set before textChanged is connected, so refresh() doesn't run while the dialog is half
    // built.
    m_name->setText(m_theme ? m_theme->name : QString());
    setOpeningFocus(m_name);
    m_count->setObjectName(u"theme-name-count"_s);
    auto *nameRow = new QHBoxLayout;
    nameRow->setSpacing(0);
    nameRow->addWidget(m_dot);
    nameRow->addSpacing(10);
    nameRow->addWidget(m_name, 1);
    nameRow->addSpacing(8);
    nameRow->addWidget(m_count);
    m_underline->setObjectName(u"theme-name-underline"_s);
    m_duplicate->setObjectName(u"theme-name-dup"_s);
    auto *duplicateSlot = new QWidget;
    // The slot keeps its height of 22 when the message is hidden, so the colours below don't jump
    // while the user types.
    duplicateSlot->setFixedHeight(22);
    auto *slotBox = new QVBoxLayout(duplicateSlot);
    slotBox->setContentsMargins(0, 4, 0, 0);
    slotBox->addWidget(m_duplicate);

    m_grid->setObjectName(u"theme-colors"_s);
    connect(m_wheel, &QAbstractButton::clicked, this, [this] { pickOnWheel(); });

    m_cancel->setObjectName(u"theme-cancel"_s);
    m_submit->setObjectName(u"theme-submit"_s);
    setEnterButton(m_submit);
    connect(m_cancel, &QAbstractButton::clicked, this, [this] { m_result.dismiss(); });
    connect(m_submit, &QAbstractButton::clicked, this, [this] { submit(); });
    auto *buttons = new QHBoxLayout;
    buttons->setSpacing(12);
    buttons->addWidget(m_cancel);
    buttons->addWidget(m_submit);

    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(kPadding, kPadding - 4, kPadding, kPadding);
    column->setSpacing(0);
    column->addLayout(titleRow);
    column->addSpacing(18);
    column->addWidget(m_preview);
    column->addSpacing(22);
    column->addLayout(nameRow);
    column->addSpacing(2);
    column->addWidget(m_underline);
    column->addWidget(duplicateSlot);
    column->addSpacing(10);
    column->addWidget(m_grid);
    column->addSpacing(24);
    column->addLayout(buttons);

    connect(m_name, &QLineEdit::textChanged, this, [this] { refresh(); });
    // The stored themes can change while the dialog is open. The new list can make the typed name
    // a duplicate, or free it, and so change whether saving is allowed.
    m_container.watcher(this)->watch(themesProvider, [this](const state::AsyncValue<QList<EventTheme>> &themes) {
        m_themes = themes.latestOr({});
        refresh();
    });
    // Fills m_swatches first, because refresh() marks the chosen one among them.
    rebuildSwatches();
    refresh();
}

// The width is fixed at the maximum, and the height follows the content of the layout.
QSize ThemeEditDialog::sizeHint() const
{
    return {maxWidth, layout()->sizeHint().height()};
}

// Leaves out the edited theme by its id, not its name, so that keeping its own name is no
// duplicate. For a new theme the list is complete.
QList<EventTheme> ThemeEditDialog::otherThemes() const
{
    QList<EventTheme> others;
    for (const EventTheme &theme : m_themes) {
        if (!m_theme || theme.id != m_theme->id)
            others.append(theme);
    }
    return others;
}

// The edited theme is already missing from the list, so no further exception is passed.
bool ThemeEditDialog::isDuplicate() const
{
    return isDuplicateName(m_name->text(), otherThemes(), std::nullopt);
}

// A name of spaces only counts as empty, since submit() saves the trimmed text.
bool ThemeEditDialog::canSave() const
{
    return !m_name->text().trimmed().isEmpty() && !isDuplicate();
}

void ThemeEditDialog::choose(quint32 color)
{
    m_color = color;
    refresh();
}

// Works out everything anew from the current input, so it can be called after any change and in
// any number. It doesn't touch the grid's tiles beyond their mark.
void ThemeEditDialog::refresh()
{
    const std::shared_ptr<const AppTheme> look = themeOf(this);
    const QList<EventTheme> others = otherThemes();
    m_existing->setVisible(!others.isEmpty());
    // front() needs an entry, so an empty list only hides the pill and leaves its old label.
    if (!others.isEmpty()) {
        m_existing->setLabel(others.front().name);
        m_existing->setColor(others.front().colorFor(look->brightness));
    }
    const QString trimmed = m_name->text().trimmed();
    // The preview shows the colour adapted to the brightness in force, while m_color keeps the
    // unadapted value that is saved.
    const QColor adapted = adaptEventColor(QColor::fromRgba(m_color), look->brightness);
    m_made->setLabel(trimmed.isEmpty() ? u"새 빛깔"_s : trimmed);
    m_made->setColor(adapted);
    m_dot->setLook({.fill = withOpacity(adapted, 0.22)});
    m_dotCore->setLook({.fill = adapted});
    // Counts the text as typed, with outer spaces, while the label and the saved name are trimmed.
    m_count->setText(u"%1/%2"_s.arg(perceivedLength(m_name->text())).arg(themeNameLimit));
    m_duplicate->setVisible(isDuplicate());
    m_submit->setEnabled(canSave());
    for (ThemeSwatch *swatch : m_swatches)
        swatch->setChosen(swatch->color() == m_color);
}

// Lays out the fixed colours, then the extra one if there is one, then the wheel. The wheel must
// stay last: the loop below treats all tiles but the last as swatches.
void ThemeEditDialog::rebuildSwatches()
{
    std::vector<quint32> colors(fixedThemeColors.begin(), fixedThemeColors.end());
    if (m_extra)
        colors.push_back(*m_extra);
    QList<KeyedItem> items;
    for (const quint32 color : colors) {
        // The colour itself is the key. An extra colour is accepted only when it isn't one of the
        // fixed ones, so it doesn't repeat a fixed colour's key.
        items.append(KeyedItem(QString::number(color), color, [this](quint32 shown) {
            auto *swatch = new ThemeSwatch(shown);
            connect(swatch, &QAbstractButton::clicked, this, [this, shown] { choose(shown); });
            return swatch;
        }));
    }
    // Hands out the one wheel made in the constructor, which keeps its click connection through a
    // rebuild.
    items.append(KeyedItem(u"wheel"_s, [this] { return m_wheel; }));
    m_grid->setItems(std::move(items));
    const QList<QWidget *> &tiles = m_grid->tiles();
    // The old pointers are dropped and read again from the grid, as the tiles may no longer be the
    // same widgets.
    m_swatches.clear();
    // The bound index + 1 leaves out the wheel, which isn't a ThemeSwatch and would make the
    // static_cast invalid. With 13 tiles the indices 0 to 11 are taken.
    for (qsizetype index = 0; index + 1 < tiles.size(); ++index)
        m_swatches.push_back(static_cast<ThemeSwatch *>(tiles.at(index)));
    // Tab goes from the name through the colours, in the order they stand, to the buttons.
    QWidget::setTabOrder(m_name, tiles.constFirst());
    // Set again after each rebuild, because the tiles in the chain can be new ones.
    QWidget::setTabOrder(tiles.constLast(), m_cancel);
    QWidget::setTabOrder(m_cancel, m_submit);
}

ScreenAction ThemeEditDialog::pickOnWheel()
{
    const QColor initial = QColor::fromRgba(m_color);
    const std::optional<QColor> picked = co_await showColorWheelSheet(this, initial);
    if (!picked)
        co_return;
    // Made opaque before the comparisons, so that alpha doesn't make a fixed colour look like a
    // new one.
    const quint32 color = opaqueColor(picked->rgba());
    // Only one extra colour is kept: a second pick from outside the fixed ones replaces the first.
    // A fixed colour, or the same extra again, needs no new grid and goes straight to choose().
    if (!isFixedThemeColor(color) && m_extra != color) {
        m_extra = color;
        rebuildSwatches();
    }
    choose(color);
}

// Checks canSave() itself, as it is public and can be called without the submit button and its
// enabled state.
ScreenAction ThemeEditDialog::submit()
{
    if (!canSave())
        co_return;
    // No hold means that a save is already under way, so a second click or Enter ends here. The
    // hold is taken before the first await, which leaves no gap between the check and the save.
    std::optional<BusyFlag::Hold> saving = m_saving.hold();
    if (!saving)
        co_return;
    const QString name = m_name->text().trimmed();
    // Read from the provider at the time of saving; a new theme takes its sort order from this
    // list.
    const QList<EventTheme> themes = m_container.read(themesProvider).latestOr({});
    // An edited theme is a copy with the new colour and name, while a new one gets a fresh UUID as
    // its id.
    const EventTheme saved = m_theme ? m_theme->copyWith(m_color, name)
                                     : EventTheme{.id = QUuid::createUuid().toString(QUuid::WithoutBraces),
                                                  .name = name,
                                                  .colorValue = m_color,
                                                  .sortOrder = nextSortOrder(themes)};
    // If this throws, the lines after it don't run, so the dialog stays open with the input in it.
    co_await m_container.read(themeRepositoryProvider)->save(saved);
    // Saving to the end: the dialog saves nothing again while it closes.
    BusyFlag::keepSet(std::move(*saving));
    m_result.close({});
}

// Paints the preview's background ahead of the widget's own paint event. Qt paints the children
// after their parent, so the pills appear on top.
bool ThemeEditDialog::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_preview && event->type() == QEvent::Paint) {
        QPainter painter(m_preview);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        painter.setBrush(themeOf(this)->scaffoldBackground);
        painter.drawRoundedRect(QRectF(m_preview->rect()), 16, 16);
    }
    // False lets the event go on to the preview as usual.
    return false;
}

void ThemeEditDialog::paintEvent(QPaintEvent *)
{
    const std::shared_ptr<const AppTheme> theme = themeOf(this);
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(theme->dividerColor, 1));
    painter.setBrush(theme->cardColor);
    // The half pixel inset keeps the line of width 1, which is drawn centred on its path, inside
    // the widget on all four sides.
    painter.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), kRadius, kRadius);
}

QCoro::Task<> showThemeEditDialog(const QWidget *context, std::optional<EventTheme> theme)
{
    // A pointer is captured instead of a reference to the context, as the builder needs only the
    // container, which must outlive the dialog.
    state::Container *container = &stateOf(context);
    // Built before the await: GCC 12 destroys temporaries of an awaited expression twice.
    auto build = [container, theme](RouteResult<NoResult> result) {
        return new ThemeEditDialog(*container, theme, std::move(result));
    };
    co_await showCenteredDialog<NoResult>(context, std::move(build), ThemeEditDialog::sideInset);
}

} // namespace velto
