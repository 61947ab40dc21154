/*
 * Builds the font page from a fixed calendar sample, a list of fonts and a footnote, and keeps it
 * in step with two providers. A click goes through pick, which remembers the row and writes
 * fontChoiceProvider. The watcher set up at the end of the constructor calls showFonts, which
 * updates the checks and the name sizes. As the new font moves or resizes the rows, eventFilter
 * scrolls the remembered row back into sight, until the user scrolls and m_picked is cleared.
 */
#include "font_settings_body.h"

#include "font_row.h"
#include "models/event.h"
#include "models/event_theme.h"
#include "providers/look/look_providers.h"
#include "screens/calendar/day_list/event_tile.h"
#include "state/state.h"
#include "widgets/buttons/icon_button.h"
#include "widgets/divider_line.h"
#include "widgets/enclosing.h"
#include "widgets/frame/back_keys.h"
#include "widgets/panel.h"
#include "widgets/text_view.h"

#include <QHBoxLayout>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>

using namespace Qt::Literals::StringLiterals;

namespace velto {

namespace {

constexpr TextLook kCaptionLook{&AppTextTheme::labelSmall, &VeltoColors::inkMuted, 12};
constexpr TextLook kDateLook{&AppTextTheme::headlineSmall, &AppColorScheme::onSurface};
constexpr TextLook kCountLook{&AppTextTheme::bodyMedium, &VeltoColors::inkSoft};
constexpr TextLook kFootnoteLook{&AppTextTheme::bodySmall, &VeltoColors::inkMuted};
constexpr TextLook kHeaderLook{&AppTextTheme::titleMedium, &AppColorScheme::onSurface, 17, QFont::Bold};
// Kept above and below the row just picked as it is brought into sight.
constexpr int kPickedRoom = 12;

// The same sample on every day: how an entry of the calendar looks in the font.
[[nodiscard]] Event sampleEvent()
{
    // 24 October 2026 is a Saturday, as the preview's date line says, so a change of day has to be
    // made in both places. The themeId is the id that sampleTheme carries.
    return Event{.id = u"font-preview"_s,
                 .title = u"성수 카페 약속"_s,
                 .startAt = QDateTime(QDate(2026, 10, 24), QTime(19, 0)),
                 .endAt = QDateTime(QDate(2026, 10, 24), QTime(21, 0)),
                 .memo = u"민지 · 준호"_s,
                 .themeId = u"font-preview-theme"_s};
}

[[nodiscard]] EventTheme sampleTheme()
{
    return EventTheme{.id = u"font-preview-theme"_s, .name = u"약속"_s, .colorValue = 0xFFB5466F, .sortOrder = 0};
}

// The sample tile only shows: no pointer and no keyboard reach it.
void makeShowOnly(QWidget *tile)
{
    // This attribute covers the children too, but a focus policy belongs to one widget, so each
    // descendant is set in turn. Children made after this call would keep their own policy.
    tile->setAttribute(Qt::WA_TransparentForMouseEvents);
    tile->setFocusPolicy(Qt::NoFocus);
    for (QWidget *child : tile->findChildren<QWidget *>())
        child->setFocusPolicy(Qt::NoFocus);
}

[[nodiscard]] QWidget *header(const std::function<void()> &onBack)
{
    auto *bar = new QWidget;
    auto *back = new IconButton(Icon::arrowBack, u"뒤로"_s);
    back->setObjectName(u"font-back"_s);
    QObject::connect(back, &QAbstractButton::clicked, bar, onBack);
    auto *title = new TextView(u"글꼴"_s, kHeaderLook);
    title->setAlignment(Qt::AlignCenter);
    auto *row = new QHBoxLayout(bar);
    row->setContentsMargins(0, 0, 0, 0);
    row->addWidget(back);
    row->addWidget(title, 1);
    // As wide as the back button, so that the title stands in the middle.
    row->addSpacing(back->sizeHint().width());
    return bar;
}

} // namespace

FontSettingsBody::FontSettingsBody(state::Container &container, std::function<void()> onBack, QWidget *parent)
    : QWidget(parent), m_container(container)
{
    setObjectName(u"font-settings"_s);
    auto *preview = new Panel({.fill = &AppColorScheme::surface, .radius = 18});
    preview->setObjectName(u"font-preview"_s);
    auto *date = new TextView(u"10월 24일 토요일"_s, kDateLook);
    date->setObjectName(u"font-preview-title"_s);
    auto *tile = new EventTile(sampleEvent(), sampleTheme(), {}, std::nullopt, 0,
                               EventTileActions{.toggle = [] {}, .edit = [] {}}, container.scheduler());
    tile->setObjectName(u"font-preview-tile"_s);
    makeShowOnly(tile);
    auto *previewColumn = new QVBoxLayout(preview);
    previewColumn->setContentsMargins(16, 14, 16, 16);
    previewColumn->setSpacing(4);
    previewColumn->addWidget(new TextView(u"미리보기"_s, kCaptionLook));
    previewColumn->addWidget(date);
    previewColumn->addWidget(new TextView(u"오늘 · 할 일 4개 중 1개 마침"_s, kCountLook));
    previewColumn->addSpacing(8);
    previewColumn->addWidget(tile);

    auto *list = new Panel({.fill = &AppColorScheme::surface, .radius = 18});
    list->setObjectName(u"font-list"_s);
    auto *rows = new QVBoxLayout(list);
    rows->setContentsMargins(0, 4, 0, 4);
    rows->setSpacing(0);
    const double inUseScale = container.read(appFontProvider).spec().scale;
    for (const AppFont font : AppFont::values()) {
        // A line goes between rows and not above the first, so five fonts get four lines.
        if (!m_rows.empty())
            rows->addWidget(new DividerLine(
                Qt::Horizontal,
                {.color = ThemeColor(&AppColorScheme::onSurface, 0.08), .onPage = false, .indent = 16}));
        auto *row = new FontRow(font, inUseScale);
        connect(row, &QAbstractButton::clicked, this, [this, row, font] { pick(row, font); });
        row->installEventFilter(this);
        rows->addWidget(row);
        m_rows.push_back(row);
    }
    auto *footnote = new TextView(u"누르면 바로 바뀌어요. 이름은 그 글꼴로 보여요."_s, kFootnoteLook);
    footnote->setWrapped(true);

    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(12);
    // Without onBack the page has neither a header nor a back action of its own, as when
    // FontSettingsScreen holds it under its bar.
    if (onBack) {
        column->addWidget(header(onBack));
        setBackAction(this, onBack);
    }
    column->addWidget(preview);
    column->addWidget(list);
    column->addWidget(footnote);

    container.watcher(this)->watchAll(
        fontChoiceProvider, appFontProvider,
        [this](const AppFont &chosen, const AppFont &inUse) { showFonts(chosen, inUse); });
}

void FontSettingsBody::pick(FontRow *row, AppFont font)
{
    // Remembered before the font is set, because setting it can reflow the page and eventFilter
    // has to know the row by then.
    m_picked = row;
    // Scrolled on by the user, the page is theirs again.
    if (QAbstractScrollArea *area = enclosing<QAbstractScrollArea>(this); area != nullptr && !m_watchesScrolling) {
        // Connected at the first pick, since the page can be built before it is put in a scroll
        // area, and once only. The signal comes from slider actions and not from setValue, so the
        // scrolling done by eventFilter does not clear m_picked.
        m_watchesScrolling = true;
        connect(area->verticalScrollBar(), &QAbstractSlider::actionTriggered, this, [this] { m_picked = nullptr; });
    }
    m_container.notifier(fontChoiceProvider).set(font);
}

bool FontSettingsBody::eventFilter(QObject *watched, QEvent *event)
{
    // The new font reflows the page: the row just picked stays in sight, whole.
    FontRow *picked = m_picked;
    // The filter sits on every row, but only the picked one moves the page. The event is then
    // passed on, so the row still handles it.
    if (picked != nullptr && watched == picked && (event->type() == QEvent::Move || event->type() == QEvent::Resize)) {
        if (auto *area = qobject_cast<QScrollArea *>(enclosing<QAbstractScrollArea>(this));
            area != nullptr && area->widget()) {
            const QRect box(picked->mapTo(area->widget(), QPoint()), picked->size());
            // Bottom first, then top: in a viewport too short for the whole row the later call
            // wins and the top shows. A row 56 high at y 300 has its bottom at 355, so the calls
            // ask for 367 and then 288.
            area->ensureVisible(box.center().x(), box.bottom(), 0, kPickedRoom);
            area->ensureVisible(box.center().x(), box.top(), 0, kPickedRoom);
        }
    }
    return QWidget::eventFilter(watched, event);
}

void FontSettingsBody::showFonts(AppFont chosen, AppFont inUse)
{
    // The names' sizes depend on the font in use; the rows stay, with the keyboard's place on them.
    for (std::size_t i = 0; i < m_rows.size(); ++i) {
        m_rows[i]->setInUseScale(inUse.spec().scale);
        // The constructor added the rows in the order of AppFont::values(), so row i stands for
        // value i and both must keep that order. The check follows the chosen font, the size the
        // one in use.
        m_rows[i]->setSelected(AppFont(AppFont::values().at(i)) == chosen);
    }
}

} // namespace velto
