/*
 * Lists the entries of the licence registry and opens the text of the one clicked. LicensePage
 * builds a row per entry, and a click pushes a LicenseTextPage made from that entry. Both pages
 * take their back arrow from addBack and their scrolling column from column.
 */
#include "license_page.h"

#include "base/license_registry.h"
#include "widgets/buttons/icon_button.h"
#include "widgets/divider_line.h"
#include "widgets/frame/navigator.h"
#include "widgets/frame/open_route.h"
#include "widgets/page_top_bar.h"
#include "widgets/panel.h"
#include "widgets/rows/link_row.h"
#include "widgets/scroll/scroll_pane.h"
#include "widgets/text_view.h"

#include <QVBoxLayout>

#include <exception>

using namespace Qt::Literals::StringLiterals;

namespace velto {

namespace {

constexpr int kColumnWidth = 640;
constexpr TextLook kTextLook{&AppTextTheme::bodySmall, &AppColorScheme::onSurface};
constexpr TextLook kMissingLook{&AppTextTheme::bodyMedium, &VeltoColors::inkSoft};

// The page is the connection's context, so the captured pointer is not used once the page is gone.
void addBack(Page *page, const QString &key)
{
    auto *back = new IconButton(Icon::arrowBack, u"뒤로"_s);
    back->setObjectName(key);
    QObject::connect(back, &QAbstractButton::clicked, page, [page] { (void)Navigator::of(page)->maybePop(); });
    page->topBar()->addLeading(back);
}

// To be called once for a page, as it gives the body its layout and a widget holds only one. The
// caller fills the returned pane's own column.
[[nodiscard]] ScrollPane *column(Page *page)
{
    auto *scroll = new ScrollPane(ScrollPane::Height::room, {.maxWidth = kColumnWidth, .margins = {16, 8, 16, 24}});
    auto *box = new QVBoxLayout(page->body());
    box->setContentsMargins(0, 0, 0, 0);
    box->addWidget(scroll);
    return scroll;
}

} // namespace

LicensePage::LicensePage(QWidget *parent) : Page(u"오픈소스 라이선스"_s, parent)
{
    setObjectName(u"license-page"_s);
    addBack(this, u"license-back"_s);
    auto *card = new Panel({.fill = &AppColorScheme::surface, .radius = 18});
    auto *rows = new QVBoxLayout(card);
    rows->setContentsMargins(0, 4, 0, 4);
    rows->setSpacing(0);
    const QList<LicenseEntry> &entries = licenseRegistry().entries();
    for (qsizetype i = 0; i < entries.size(); ++i) {
        if (i > 0)
            rows->addWidget(new DividerLine(Qt::Horizontal,
                                            {.color = ThemeColor(&AppColorScheme::onSurface, 0.07), .onPage = false}));
        // The index keeps object names apart even when two entries list the same packages: the
        // first row is "license-0".
        auto *row = new LinkRow(u"license-"_s + QString::number(i), entries[i].packages.join(u", "_s));
        // The entry is copied into the click handler, so opening it does not depend on the
        // registry's list staying as it was. The text page is made on the click, not with the
        // list.
        connect(row, &QAbstractButton::clicked, this,
                [this, entry = entries[i]] { (void)pushPage(this, [entry] { return new LicenseTextPage(entry); }); });
        rows->addWidget(row);
    }
    ScrollPane *scroll = column(this);
    scroll->column()->addWidget(card);
    scroll->column()->addStretch(1);
}

LicenseTextPage::LicenseTextPage(const LicenseEntry &entry, QWidget *parent)
    : Page(entry.packages.join(u", "_s), parent)
{
    setObjectName(u"license-text-page"_s);
    addBack(this, u"license-text-back"_s);
    TextView *text = nullptr;
    try {
        // The text is fetched here, when its page is opened, so an unreadable one leaves the list
        // and the other entries usable. Both branches set the pointer, which the lines below use
        // unchecked.
        text = new TextView(entry.text(), kTextLook);
    } catch (const std::exception &failure) {
        // The page still opens, saying in place of the text that it could not be read.
        qWarning("velto: a licence text could not be read: %s", failure.what());
        text = new TextView(u"라이선스 글을 읽지 못했어요"_s, kMissingLook);
    }
    text->setObjectName(u"license-text"_s);
    text->setWrapped(true);
    ScrollPane *scroll = column(this);
    scroll->column()->addWidget(text);
    scroll->column()->addStretch(1);
}

} // namespace velto
