/*
 * Lays out one of two legal documents as a scrolling column under a back bar. The constructor
 * picks the document and its title from the kind, then adds the intro and the sections in the
 * document's own order; nothing changes afterwards. A kind other than service gets the privacy
 * text.
 */
#include "terms_screen.h"

#include "auth_looks.h"
#include "legal/legal_doc.h"
#include "widgets/auth/auth_back_bar.h"
#include "widgets/frame/route_keys.h"
#include "widgets/scroll/scroll_pane.h"
#include "widgets/text_view.h"

#include <QVBoxLayout>

using namespace Qt::Literals::StringLiterals;

namespace velto {

namespace {

constexpr TextLook kTitle{&AppTextTheme::headlineSmall, &AppColorScheme::onSurface, {}, QFont::Bold};
constexpr TextLook kSectionTitle{&AppTextTheme::titleMedium, &AppColorScheme::onSurface, {}, QFont::Bold};
constexpr TextLook kText{&AppTextTheme::bodyMedium, &VeltoColors::inkMuted};

[[nodiscard]] TextView *wrapped(const QString &text, const TextLook &look, const QString &key = {})
{
    auto *view = new TextView(text, look);
    view->setWrapped(true);
    view->setObjectName(key);
    return view;
}

} // namespace

TermsScreen::TermsScreen(TermsKind kind, QWidget *parent) : Page(parent)
{
    const bool service = kind == TermsKind::service;
    const LegalDoc &doc = service ? termsDoc() : privacyDoc();
    auto *page = new QVBoxLayout(body());
    page->setContentsMargins(0, 0, 0, 0);
    page->setSpacing(0);
    page->addWidget(new AuthBackBar);
    auto *scroll =
        new ScrollPane(ScrollPane::Height::room, {.maxWidth = columnWidth, .margins = QMargins(24, 8, 24, 32)});
    // Opened to be read: the reading keys scroll the text at once.
    setOpeningFocus(scroll);
    // The stretch gives the pane all the height below the bar, so the bar stays in place while the
    // text scrolls.
    page->addWidget(scroll, 1);

    QVBoxLayout *column = scroll->column();
    column->addWidget(wrapped(service ? u"이용약관"_s : u"개인정보 수집·이용"_s, kTitle, u"terms-title"_s));
    column->addSpacing(12);
    column->addWidget(wrapped(doc.intro, kText, u"terms-intro"_s));
    for (const LegalSection &section : doc.sections) {
        column->addSpacing(24);
        column->addWidget(wrapped(section.title, kSectionTitle));
        column->addSpacing(8);
        column->addWidget(wrapped(section.body, kText));
    }
    // Takes up the height that a short document leaves over, so its texts stay together at the top
    // instead of spreading out.
    column->addStretch();
}

} // namespace velto
