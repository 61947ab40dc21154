/*
 * Builds a card of tick rows whose state lives in one array of flags; the rows only display it. A
 * click changes the flags, then showFlags copies them to the rows, works out the top row and emits
 * changed. The flags, the row table, the row pointers and the Agreement enum share one index, so
 * their orders must match. The document buttons leave the flags alone and just emit openTerms.
 */
#include "agreement_card.h"

#include "terms_screen.h"
#include "theme/theme_scope.h"
#include "widgets/auth/check_row.h"
#include "widgets/buttons/link_button.h"
#include "widgets/divider_line.h"
#include "widgets/paint/outlined_box.h"
#include "widgets/text_view.h"

#include <QHBoxLayout>
#include <QPainter>
#include <QVBoxLayout>

#include <algorithm>
#include <optional>

using namespace Qt::Literals::StringLiterals;

namespace velto {

namespace {

constexpr TextLook kAll{&AppTextTheme::bodyLarge, &AppColorScheme::onSurface, {}, QFont::Bold};
constexpr TextLook kRequired{&AppTextTheme::bodySmall, &VeltoColors::accent, {}, QFont::Bold};
constexpr TextLook kOptional{&AppTextTheme::bodySmall, &VeltoColors::inkMuted};
constexpr TextLook kLabel{&AppTextTheme::bodyMedium, &AppColorScheme::onSurface};
constexpr TextLook kView{&AppTextTheme::bodySmall, &VeltoColors::inkMuted};

// Holds plain character pointers so that the table can be constexpr; they become QStrings when the
// rows are built.
struct RowText {
    const char16_t *key;
    bool required;
    const char16_t *label;
    // The document its "보기" opens, if any, and that button's key.
    std::optional<TermsKind> document;
    // May be null when there is no document, since it is read only after that check.
    const char16_t *viewKey;
};

// The position selects the agreement: index 3 becomes marketing. A new row needs an enumerator at
// the same place and larger arrays in the class. The required flag only picks the word and look of
// the row; requiredSet names its agreements itself.
constexpr std::array<RowText, 4> kRows{{
    {u"agree-terms", true, u"이용약관", TermsKind::service, u"view-terms"},
    {u"agree-privacy", true, u"개인정보 수집·이용", TermsKind::privacy, u"view-privacy"},
    {u"agree-age", true, u"만 14세 이상이에요", std::nullopt, nullptr},
    {u"agree-marketing", false, u"새 기능·소식 알림 받기", std::nullopt, nullptr},
}};

} // namespace

AgreementCard::AgreementCard(QWidget *parent) : QWidget(parent), m_all(new CheckRow(24))
{
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(12, 8, 12, 8);
    column->setSpacing(0);

    m_all->setObjectName(u"agree-all"_s);
    m_all->setAccessibleName(u"모두 동의해요"_s);
    m_all->row()->addWidget(new TextView(u"모두 동의해요"_s, kAll));
    m_all->row()->addStretch();
    column->addWidget(m_all);
    column->addWidget(new DividerLine(Qt::Horizontal));
    connect(m_all, &CheckRow::clicked, this, [this] {
        // Read before any flag changes. With three of four agreed the top row is unticked, so a
        // click sets all four, and the next click clears all four.
        const bool next = !m_all->isTicked();
        // Writes the flags directly instead of calling set, so that changed is emitted once and
        // not four times.
        for (int agreement = terms; agreement <= marketing; ++agreement)
            m_flags.at(agreement) = next;
        showFlags();
    });

    for (std::size_t index = 0; index < kRows.size(); ++index) {
        const RowText &text = kRows.at(index);
        auto *row = new CheckRow(22);
        row->setObjectName(QString::fromUtf16(text.key));
        row->setAccessibleName(QString::fromUtf16(text.label));
        row->row()->addWidget(
            new TextView(text.required ? u"필수"_s : u"선택"_s, text.required ? kRequired : kOptional));
        row->row()->addWidget(new TextView(QString::fromUtf16(text.label), kLabel));
        row->row()->addStretch();
        if (text.document) {
            auto *view = new LinkButton(u"보기"_s, kView, true);
            view->setObjectName(QString::fromUtf16(text.viewKey));
            view->setMinimumSize(44, 36);
            const TermsKind kind = *text.document;
            connect(view, &LinkButton::clicked, this, [this, kind] { Q_EMIT openTerms(kind); });
            row->row()->addWidget(view);
        }
        const auto agreement = static_cast<Agreement>(index);
        // Flips the stored flag rather than asking the row for its tick, which keeps the flags the
        // single source.
        connect(row, &CheckRow::clicked, this, [this, agreement] { set(agreement, !m_flags.at(agreement)); });
        m_rows.at(index) = row;
        column->addWidget(row);
    }
    // Has to follow the loop, because it dereferences every entry of m_rows and those are null
    // until filled.
    showFlags();
}

void AgreementCard::set(Agreement agreement, bool value)
{
    // Emits changed through showFlags even when the value was already held.
    m_flags.at(agreement) = value;
    showFlags();
}

void AgreementCard::showFlags()
{
    for (std::size_t index = 0; index < m_rows.size(); ++index)
        m_rows.at(index)->setTicked(m_flags.at(index));
    // Marketing counts here although it is optional.
    m_all->setTicked(std::ranges::all_of(m_flags, [](bool flag) { return flag; }));
    Q_EMIT changed();
}

void AgreementCard::paintEvent(QPaintEvent *)
{
    // Looked up on each paint, so a repaint picks up the current theme; the shared pointer keeps
    // it alive while painting.
    const std::shared_ptr<const AppTheme> theme = themeOf(this);
    QPainter painter(this);
    paintOutlinedBox(painter, rect(), 16, theme->colorScheme.surface, theme->velto.outline);
}

} // namespace velto
