/*
 * Lays out the tour's card once in the constructor, as a top line, a scrolling text column and a
 * bottom line, and afterwards only changes texts and visibility. setState() fills it from the
 * tour's current step and has to be called again for each step, because the buttons merely emit
 * requests and move nothing themselves. The texts decide the height through heightForWidth(),
 * while buttons() reads back which buttons the last state left showing.
 */
#include "tour_card.h"

#include "theme/app_theme.h"
#include "theme/text_look.h"
#include "theme/theme_scope.h"
#include "widgets/buttons/stadium_button.h"
#include "widgets/buttons/text_button.h"
#include "widgets/desktop/accessible_role.h"
#include "widgets/paint/tinted_box.h"
#include "widgets/scroll/scroll_pane.h"
#include "widgets/text_view.h"

#include <QBoxLayout>
#include <QPainter>
#include <QScrollBar>

#include <functional>
#include <utility>

using namespace Qt::Literals::StringLiterals;

namespace velto {

namespace {

constexpr double kRadius = 20;
constexpr int kPadding = 18;
constexpr double kLineHeight = 1.45;
constexpr int kButtonHeight = 40;

// The looks name members of the text theme and the colour sets instead of holding colours, which
// lets them be constants shared by every theme.
constexpr TextLook kProgressLook{&AppTextTheme::labelLarge, &VeltoColors::accent, std::nullopt, QFont::Bold};
constexpr TextLook kBadgeLook{&AppTextTheme::labelSmall, &AppColorScheme::onPrimary, std::nullopt, QFont::Bold};
constexpr TextLook kTitleLook{&AppTextTheme::bodyMedium, &AppColorScheme::onSurface, 19, QFont::Bold};
constexpr TextLook kBodyLook{&AppTextTheme::bodyMedium, &AppColorScheme::onSurface};
constexpr TextLook kHowToLabelLook{&AppTextTheme::labelLarge, &VeltoColors::accent, std::nullopt, QFont::Bold};
constexpr TextLook kDetailLook{&AppTextTheme::bodySmall, &AppColorScheme::onSurface};

[[nodiscard]] TextView *paragraph(const QString &key, TextLook look)
{
    // Starts empty and without a parent; setState() supplies the text, and the layout it is added
    // to gives it its parent.
    auto *text = new TextView(QString(), look);
    text->setObjectName(key);
    text->setWrapped(true);
    text->setLineHeight(kLineHeight);
    return text;
}

// The "새 기능" pill: the label on a stadium of the accent colour.
[[nodiscard]] QWidget *newBadge(std::function<QColor()> fill)
{
    // The fill is a function and not a colour, so that it can look up the accent through the
    // card's theme when called.
    auto *pill = new TintedBox(std::move(fill), 9);
    pill->setObjectName(u"tour-new-badge"_s);
    auto *label = new TextView(u"새 기능"_s, kBadgeLook);
    auto *box = new QHBoxLayout(pill);
    box->setContentsMargins(8, 2, 8, 2);
    box->addWidget(label);
    return pill;
}

} // namespace

TourCard::TourCard(QWidget *parent)
    : QWidget(parent), m_progress(new TextView(QString(), kProgressLook)),
      m_newBadge(newBadge([this] { return velto(this).accent; })),
      m_skip(new TextButton(u"건너뛰기"_s, &VeltoColors::inkSoft)),
      m_texts(new ScrollPane(ScrollPane::Height::content)), m_title(paragraph(u"tour-title"_s, kTitleLook)),
      m_body(paragraph(u"tour-body"_s, kBodyLook)),
      m_howTo(new TintedBox([this] { return velto(this).accentSoft; }, 12)),
      m_detail(paragraph(u"tour-howto-detail"_s, kDetailLook)),
      m_back(new TextButton(u"이전"_s, &VeltoColors::inkSoft)),
      m_next(new StadiumButton(u"다음"_s, {.fill = &VeltoColors::accent, .padding = 20}))
{
    setObjectName(u"tour-card"_s);
    setAccessibleRole(this, QAccessible::Dialog);
    m_progress->setObjectName(u"tour-progress"_s);
    m_skip->setObjectName(u"tour-skip"_s);
    m_back->setObjectName(u"tour-back"_s);
    m_next->setObjectName(u"tour-next"_s);
    m_next->setMinimumHeight(kButtonHeight);
    m_howTo->setObjectName(u"tour-howto"_s);
    // The clicks are only passed on as signals. Whoever owns the tour moves it and hands the new
    // state back through setState().
    connect(m_skip, &QAbstractButton::clicked, this, &TourCard::skipRequested);
    connect(m_back, &QAbstractButton::clicked, this, &TourCard::backRequested);
    connect(m_next, &QAbstractButton::clicked, this, &TourCard::nextRequested);

    auto *column = new QVBoxLayout(this);
    // The right margin is 18 - 6 = 12 because the text column adds 6 of its own on that side, so
    // the texts end up 18 from both edges.
    column->setContentsMargins(kPadding, 8, kPadding - 6, 12);
    column->setSpacing(4);

    auto *top = new QHBoxLayout;
    top->setSpacing(8);
    top->addWidget(m_progress);
    top->addWidget(m_newBadge);
    top->addStretch(1);
    top->addWidget(m_skip);
    column->addLayout(top);

    auto *howTo = new QVBoxLayout(m_howTo);
    howTo->setContentsMargins(12, 10, 12, 10);
    howTo->setSpacing(4);
    howTo->addWidget(new TextView(u"이렇게 해요"_s, kHowToLabelLook));
    howTo->addWidget(m_detail);

    QVBoxLayout *texts = m_texts->column();
    texts->setContentsMargins(0, 0, 6, 4);
    texts->setSpacing(8);
    texts->addWidget(m_title);
    texts->addWidget(m_body);
    texts->addSpacing(4);
    texts->addWidget(m_howTo);
    // Only the texts stretch, so a change in the card's height goes to them and the two button
    // lines keep theirs.
    column->addWidget(m_texts, 1);

    auto *bottom = new QHBoxLayout;
    bottom->setContentsMargins(0, 8, 0, 0);
    bottom->addWidget(m_back);
    bottom->addStretch(1);
    bottom->addWidget(m_next);
    column->addLayout(bottom);
}

void TourCard::setState(const TourState &state)
{
    // Without a current step the card keeps the texts it had.
    const std::optional<TourStep> step = state.step();
    if (!step)
        return;
    // The index counts from 0, so index 1 of 5 steps reads "2 / 5".
    m_progress->setText(u"%1 / %2"_s.arg(state.index + 1).arg(state.steps.size()));
    m_newBadge->setVisible(state.onlyNew);
    m_title->setText(step->title);
    setAccessibleName(step->title);
    m_body->setText(step->body);
    // A hidden box takes no room in the column, so a step without a detail gives a shorter card.
    m_howTo->setVisible(step->detail.has_value());
    m_detail->setText(step->detail.value_or(QString()));
    m_back->setVisible(state.index > 0);
    m_next->setText(state.isLast() ? u"알겠어요"_s : u"다음"_s);
    // The scroll pane is the same for every step; without this, a step that follows a scrolled one
    // would open partway down.
    m_texts->verticalScrollBar()->setValue(0);
    // The new texts may need another height, so the parent's layout is told to ask
    // heightForWidth() again.
    updateGeometry();
}

QList<Pressable *> TourCard::buttons() const
{
    QList<Pressable *> shown;
    for (Pressable *button :
         {static_cast<Pressable *>(m_skip), static_cast<Pressable *>(m_back), static_cast<Pressable *>(m_next)}) {
        // isHidden() is the button's own state, so a button counts even while the card around it
        // is not on screen, where isVisible() would be false. On the first step the back button is
        // hidden and the list is skip, next.
        if (!button->isHidden())
            shown.append(button);
    }
    return shown;
}

int TourCard::heightForWidth(int width) const
{
    // The layout's total includes the margins and the wrapped height of the texts at this width.
    return layout()->totalHeightForWidth(width);
}

void TourCard::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    // The colour is read from the theme at each paint, so a repaint is enough to pick up another
    // one.
    painter.setBrush(themeOf(this)->cardColor);
    painter.drawRoundedRect(QRectF(rect()), kRadius, kRadius);
}

} // namespace velto
