/*
 * Shows the settings in one or two panes and switches between them as the window's width crosses
 * twoPanesFrom. A resize leads to arrange, which sets up the list's width and builds or removes
 * the detail pane; a click in the list comes in through open, which either swaps the detail or
 * pushes a separate page. m_selectedId outlives the detail widget, so the pane can be built again
 * from it after the window was narrow.
 */
#include "settings_screen.h"

#include "settings_category.h"
#include "settings_detail_screen.h"
#include "settings_list.h"
#include "widgets/divider_line.h"
#include "widgets/frame/open_route.h"
#include "widgets/scroll/scroll_pane.h"
#include "widgets/text_view.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

using namespace Qt::Literals::StringLiterals;

namespace velto {

namespace {

constexpr int kPageWidth = 560;
constexpr int kDetailPadding = 24;

constexpr TextLook kDetailTitleLook{&AppTextTheme::headlineSmall, &AppColorScheme::onSurface, 22, QFont::ExtraBold};

// The detail pane's page at most kPageWidth wide, at the top left of `holder`.
void placeAtTopLeft(QWidget *holder, QWidget *page)
{
    page->setMaximumWidth(kPageWidth);
    auto *row = new QHBoxLayout(holder);
    row->setContentsMargins(0, 0, 0, 0);
    // The page takes the width first, up to its maximum, and the stretch behind it gets the rest:
    // a holder 700 px wide gives the page 560 and leaves 140 empty on the right.
    row->addWidget(page, 1, Qt::AlignTop);
    row->addStretch(0);
}

// A category's page as the detail pane shows it: under its title in a scroll, or, for a page that
// lays itself out, as it is.
[[nodiscard]] QWidget *detailOf(state::Container &container, const SettingsCategory &category)
{
    QWidget *page = category.page(container);
    if (category.fills) {
        auto *holder = new QWidget;
        placeAtTopLeft(holder, page);
        holder->setObjectName(u"settings-detail-"_s + category.id);
        return holder;
    }
    auto *column = new QWidget;
    auto *stack = new QVBoxLayout(column);
    stack->setContentsMargins(0, 0, 0, 0);
    stack->setSpacing(16);
    auto *title = new TextView(category.title, kDetailTitleLook);
    title->setObjectName(u"settings-detail-title"_s);
    stack->addWidget(title);
    stack->addWidget(page);
    stack->addStretch(1);
    auto *content = new QWidget;
    // The padding sits inside the scrolled content, so it scrolls along with the page and the
    // scroll pane itself reaches the edges.
    content->setContentsMargins(kDetailPadding, kDetailPadding, kDetailPadding, kDetailPadding);
    placeAtTopLeft(content, column);
    auto *scroll = new ScrollPane(content, ScrollPane::Height::room);
    scroll->setObjectName(u"settings-detail-"_s + category.id);
    return scroll;
}

} // namespace

// m_listPane is built around m_list, so m_list has to stay declared before it in the class.
// m_twoPanes starts without a value: no arrangement is chosen until the first resize.
SettingsScreen::SettingsScreen(state::Container &container, QWidget *parent)
    : Page(u"설정"_s, parent), m_container(container), m_selectedId(settingsCategories().front().id),
      m_list(new SettingsList(container)), m_listPane(new ScrollPane(m_list, ScrollPane::Height::room)),
      m_divider(new DividerLine(Qt::Vertical)), m_row(new QHBoxLayout(body()))
{
    setObjectName(u"settings-screen"_s);
    connect(m_list, &SettingsList::openRequested, this, [this](const QString &id) { open(settingsCategory(id)); });
    m_row->setContentsMargins(0, 0, 0, 0);
    m_row->setSpacing(0);
    m_row->addWidget(m_listPane);
    m_row->addWidget(m_divider);
    m_divider->hide();
}

void SettingsScreen::resizeEvent(QResizeEvent *event)
{
    Page::resizeEvent(event);
    // An optional without a value differs from both true and false, so the first resize always
    // arranges. Later ones do so when the limit is crossed: 799 to 800 does, 800 to 1200 does not,
    // and the detail page is then left alone.
    if ((window()->width() >= twoPanesFrom) != m_twoPanes)
        arrange();
}

void SettingsScreen::arrange()
{
    m_twoPanes = window()->width() >= twoPanesFrom;
    if (*m_twoPanes) {
        m_listPane->setFixedWidth(listWidth);
        m_divider->show();
        showDetail();
        return;
    }
    // setFixedWidth set both the minimum and the maximum, so both have to be released for the list
    // to fill the narrow window.
    m_listPane->setMinimumWidth(0);
    m_listPane->setMaximumWidth(QWIDGETSIZE_MAX);
    m_divider->hide();
    // m_detail is a QPointer and turns null with the delete, so the next delete in showDetail does
    // no harm. m_selectedId is left as it is for the next wide layout.
    delete m_detail;
    m_list->setSelected(std::nullopt);
}

void SettingsScreen::showDetail()
{
    const SettingsCategory &category = settingsCategory(m_selectedId);
    m_list->setSelected(category.id);
    // The old page goes before the new one is built, so choosing the category already shown also
    // builds its page afresh.
    delete m_detail;
    m_detail = detailOf(m_container, category);
    m_row->addWidget(m_detail, 1);
}

void SettingsScreen::open(const SettingsCategory &category)
{
    if (hasTwoPanes()) {
        m_selectedId = category.id;
        showDetail();
        return;
    }
    // A narrow window leaves m_selectedId untouched. `category` is captured by reference, which
    // holds because it refers to an entry of the static table, not to a local of the caller.
    auto build = [&container = m_container, &category] { return new SettingsDetailScreen(container, category); };
    (void)pushPage(this, build);
}

} // namespace velto
