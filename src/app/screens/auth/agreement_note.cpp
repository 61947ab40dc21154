/*
 * Composes one sentence from three plain texts and two link buttons in a single row, centred by a
 * stretch at each end.
 */
#include "agreement_note.h"

#include "auth_routes.h"
#include "terms_screen.h"
#include "widgets/buttons/link_button.h"
#include "widgets/text_view.h"

#include <QHBoxLayout>

using namespace Qt::Literals::StringLiterals;

namespace velto {

namespace {

constexpr TextLook kPlain{&AppTextTheme::bodySmall, &VeltoColors::inkMuted, 12};
constexpr TextLook kLink{&AppTextTheme::bodySmall, &VeltoColors::inkSoft, 12};

} // namespace

AgreementNote::AgreementNote(QWidget *parent) : QWidget(parent)
{
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    // No spacing between the pieces: the gaps between words come from the trailing spaces in the
    // texts themselves.
    row->setSpacing(0);
    row->addStretch();
    // Appends the link at the moment of the call, so the calls below must stay in reading order.
    // The click handler copies the kind because it outlives the helper's arguments.
    const auto link = [this, row](const QString &label, const QString &key, TermsKind kind) {
        auto *button = new LinkButton(label, kLink, true);
        button->setObjectName(key);
        // Padding above and below enlarges the area to press; none at the sides keeps the
        // following particle tight against the link.
        button->setPadding(QMargins(0, 10, 0, 10));
        connect(button, &LinkButton::clicked, this, [this, kind] { openTerms(this, kind); });
        row->addWidget(button);
    };
    row->addWidget(new TextView(u"계속하면 "_s, kPlain));
    link(u"이용약관"_s, u"terms-service"_s, TermsKind::service);
    row->addWidget(new TextView(u"과 "_s, kPlain));
    link(u"개인정보처리방침"_s, u"terms-privacy"_s, TermsKind::privacy);
    row->addWidget(new TextView(u"에 동의하게 돼요."_s, kPlain));
    row->addStretch();
}

} // namespace velto
