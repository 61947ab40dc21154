/*
 * Builds the widgets that ask for agreement before captures are analysed: a heading, a row of
 * numbered steps, an information card and the bar with the agreement button. The free functions
 * return a new widget without a parent, so it belongs to the caller until a layout or parent takes
 * it. They keep no state, so a changed daily limit means building the information card again. The
 * bar is the piece that changes in place, through setBusy, and it reports agreement by calling the
 * function it was given.
 */
#include "capture_consent_parts.h"

#include "capture_bottom_bar.h"
#include "screens/auth/auth_routes.h"
#include "screens/auth/terms_screen.h"
#include "theme/text_look.h"
#include "widgets/buttons/link_button.h"
#include "widgets/buttons/primary_button.h"
#include "widgets/divider_line.h"
#include "widgets/icons/icon_tile.h"
#include "widgets/panel.h"
#include "widgets/text_view.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

using namespace Qt::Literals::StringLiterals;

namespace velto {

namespace {

// The looks point at members of the theme instead of holding fonts and colours, so the same
// constants serve whichever theme the text is shown in.
constexpr TextLook kTitle{&AppTextTheme::titleLarge, &AppColorScheme::onSurface, 23, QFont::Bold};
constexpr TextLook kExplanation{&AppTextTheme::bodyMedium, &VeltoColors::inkSoft};
constexpr TextLook kStepNumber{&AppTextTheme::bodyMedium, &VeltoColors::accent, 13, QFont::ExtraBold};
constexpr TextLook kStepText{&AppTextTheme::bodyMedium, &VeltoColors::inkSoft, 13};
constexpr TextLook kInfoTitle{&AppTextTheme::bodyMedium, &AppColorScheme::onSurface};
constexpr TextLook kInfoSubtitle{&AppTextTheme::bodySmall, &VeltoColors::inkMuted};
constexpr TextLook kNote{&AppTextTheme::bodySmall, &VeltoColors::inkMuted};

// Makes one step for captureStepRow. The card sets no width of its own; the row's equal stretch
// factors decide it, and the text wraps to fit.
QWidget *stepCard(int number, const QString &text)
{
    auto *card = new Panel({.fill = &VeltoColors::paper, .radius = 16});
    auto *column = new QVBoxLayout(card);
    column->setContentsMargins(8, 14, 8, 14);
    column->setSpacing(8);
    // A radius of 12 on a fixed 24 by 24 panel makes a circle, so the two numbers have to change
    // together.
    auto *disc = new Panel({.fill = &VeltoColors::accentSoft, .radius = 12});
    disc->setFixedSize(24, 24);
    auto *discLine = new QHBoxLayout(disc);
    discLine->setContentsMargins(0, 0, 0, 0);
    auto *digit = new TextView(QString::number(number), kStepNumber);
    digit->setAlignment(Qt::AlignCenter);
    discLine->addWidget(digit);
    column->addWidget(disc, 0, Qt::AlignHCenter);
    auto *label = new TextView(text, kStepText);
    label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    label->setWrapped(true);
    column->addWidget(label);
    return card;
}

// Makes one row for captureConsentInfo. The row brings its own side margins of 14, which lets the
// dividers between rows run the full width of the card.
QWidget *infoRow(Icon icon, const QString &title, const QString &subtitle)
{
    auto *row = new QWidget;
    auto *line = new QHBoxLayout(row);
    line->setContentsMargins(14, 12, 14, 12);
    line->setSpacing(12);
    // Aligned to the top so that the icon stays beside the title when the texts wrap over several
    // lines.
    line->addWidget(new IconTile(icon, 30, 17, 9), 0, Qt::AlignTop);
    auto *texts = new QVBoxLayout;
    texts->setSpacing(2);
    auto *first = new TextView(title, kInfoTitle);
    first->setWrapped(true);
    texts->addWidget(first);
    // With an empty subtitle no second view is made, so the row gets neither a blank line nor the
    // spacing of 2 above it.
    if (!subtitle.isEmpty()) {
        auto *second = new TextView(subtitle, kInfoSubtitle);
        second->setWrapped(true);
        texts->addWidget(second);
    }
    line->addLayout(texts, 1);
    return row;
}

} // namespace

QWidget *captureConsentTitle()
{
    auto *box = new QWidget;
    auto *column = new QVBoxLayout(box);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(10);
    auto *title = new TextView(u"캡처 한 장으로\n일정을 담아요"_s, kTitle);
    title->setWrapped(true);
    title->setLineHeight(1.25);
    column->addWidget(title);
    auto *explanation = new TextView(
        u"대화나 다른 캘린더 화면을 캡처해서 올리면 날짜·시간·장소를 읽어 일정 후보를 보여 줘요. 확인한 것만 담겨요."_s,
        kExplanation);
    explanation->setWrapped(true);
    explanation->setLineHeight(1.5);
    column->addWidget(explanation);
    return box;
}

QWidget *captureStepRow()
{
    auto *row = new QWidget;
    auto *line = new QHBoxLayout(row);
    line->setContentsMargins(0, 0, 0, 0);
    line->setSpacing(8);
    // The same stretch factor of 1 on all three cards shares the width equally, whatever the
    // length of their texts.
    line->addWidget(stepCard(1, u"캡처 올리기"_s), 1);
    line->addWidget(stepCard(2, u"AI가 읽기"_s), 1);
    line->addWidget(stepCard(3, u"확인하고 담기"_s), 1);
    return row;
}

QWidget *captureConsentInfo(int dailyLimit)
{
    auto *card = new Panel({.fill = &AppColorScheme::surface, .radius = 18});
    auto *column = new QVBoxLayout(card);
    column->setContentsMargins(0, 4, 0, 4);
    column->setSpacing(0);
    column->addWidget(infoRow(Icon::cloudUpload, u"고른 캡처는 분석을 위해 AI 서비스로 보내져요"_s,
                              u"캡처에 보이는 글이 함께 전달돼요"_s));
    column->addWidget(new DividerLine(Qt::Horizontal));
    column->addWidget(infoRow(Icon::delete_, u"분석이 끝나면 이미지는 바로 지워져요"_s, u"어디에도 저장하지 않아요"_s));
    column->addWidget(new DividerLine(Qt::Horizontal));
    column->addWidget(infoRow(Icon::verifiedUser, u"위치 같은 사진 정보는 보내기 전에 지워요"_s, {}));
    column->addWidget(new DividerLine(Qt::Horizontal));
    // The limit is written into the text here, once: 5 gives "하루 5장까지 쓸 수 있어요".
    column->addWidget(infoRow(Icon::timer, u"하루 %1장까지 쓸 수 있어요"_s.arg(dailyLimit), {}));
    return card;
}

// The button is made before the body runs because setBusy needs it. It has no parent at first and
// comes under the content widget when the layout takes it.
CaptureConsentBar::CaptureConsentBar(bool busy, std::function<void()> agree, QWidget *parent)
    : QWidget(parent), m_button(new PrimaryButton(u"동의하고 시작하기"_s))
{
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    auto *content = new QWidget;
    auto *inner = new QVBoxLayout(content);
    inner->setContentsMargins(0, 0, 0, 0);
    inner->setSpacing(10);
    m_button->setObjectName(u"capture-agree"_s);
    setBusy(busy);
    // The function is moved into the connection and called without a check, so callers must pass
    // one that is not empty. With the bar as context, the connection ends when the bar is
    // destroyed.
    connect(m_button, &Pressable::clicked, this, [agree = std::move(agree)] { agree(); });
    inner->addWidget(m_button);
    auto *noteLine = new QHBoxLayout;
    noteLine->setSpacing(0);
    // This stretch and its twin after the link keep the note and the link together in the middle
    // of the line.
    noteLine->addStretch(1);
    auto *note = new TextView(u"설정 › AI 캡처에서 언제든 철회할 수 있어요 · "_s, kNote);
    note->setWrapped(true);
    noteLine->addWidget(note);
    auto *link = new LinkButton(u"자세히 보기"_s, kNote, true);
    link->setObjectName(u"capture-terms"_s);
    connect(link, &Pressable::clicked, this, [this] { openTerms(this, TermsKind::privacy); });
    noteLine->addWidget(link);
    noteLine->addStretch(1);
    inner->addLayout(noteLine);
    column->addWidget(new CaptureBottomBar(content));
}

void CaptureConsentBar::setBusy(bool busy)
{
    m_button->setBusy(busy);
}

} // namespace velto
