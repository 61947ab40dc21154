/*
 * Lays out one received friend request as a row: a disc, the name above the code and age, and two
 * pills. The card does not answer the request itself; it emits answered and leaves the write to
 * its owner, which calls setBusy to lock the pills meanwhile.
 */
#include "incoming_card.h"

#include "initial_disc.h"
#include "widgets/buttons/stadium_button.h"
#include "widgets/text_view.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

using namespace Qt::Literals::StringLiterals;

namespace velto {

namespace {

constexpr double kRadius = 18;
constexpr double kOutline = 1.6;
constexpr int kPadding = 14;
constexpr int kPillHeight = 44;
constexpr double kDisabledPill = 0.5;

constexpr TextLook kNameLook{&AppTextTheme::bodyLarge, &AppColorScheme::onSurface, std::nullopt, QFont::Bold};
constexpr TextLook kDetailLook{&AppTextTheme::bodySmall, &VeltoColors::inkMuted};

[[nodiscard]] StadiumButton *pill(const QString &label, ThemeColor fill, ThemeColor ink, const QString &key)
{
    auto *button =
        new StadiumButton(label, {.fill = fill, .ink = ink, .padding = 18, .disabledOpacity = kDisabledPill});
    // The key carries the relation's id, so the pills of several cards can be told apart by object
    // name.
    button->setObjectName(key);
    button->setMinimumHeight(kPillHeight);
    return button;
}

} // namespace

IncomingCard::IncomingCard(const Friendship &relation, const QDateTime &now, QWidget *parent)
    : Panel({.radius = kRadius, .border = ThemeColor(&VeltoColors::accentSoft), .borderWidth = kOutline}, parent),
      m_reject(pill(u"거절"_s, &VeltoColors::chipFill, &VeltoColors::inkSoft, u"reject-"_s + relation.id)),
      m_accept(pill(u"수락"_s, &VeltoColors::accent, &AppColorScheme::onSecondary, u"accept-"_s + relation.id))
{
    setObjectName(u"incoming-"_s + relation.id);
    QString detail = relation.friendCode;
    // With an age the line reads code, " · ", age; without one it is the code alone, with no
    // separator left hanging.
    if (const std::optional<QString> ago = friendRequestAgo(relation.createdAt, now))
        detail += u" · "_s + *ago;
    auto *name = new TextView(relation.nickname.isEmpty() ? u"이름 없음"_s : relation.nickname, kNameLook);
    name->setElided(true);
    auto *code = new TextView(detail, kDetailLook);
    code->setElided(true);
    auto *names = new QVBoxLayout;
    names->setSpacing(2);
    names->addWidget(name);
    names->addWidget(code);

    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(kPadding, kPadding, kPadding, kPadding);
    row->setSpacing(12);
    row->addWidget(new InitialDisc(relation.nickname));
    // The stretch of 1 gives the texts all spare width, and since both are elided, a long name is
    // shortened before it can push the pills out.
    row->addLayout(names, 1);
    row->addWidget(m_reject);
    row->addWidget(m_accept);
    connect(m_reject, &QAbstractButton::clicked, this, [this] { Q_EMIT answered(false); });
    connect(m_accept, &QAbstractButton::clicked, this, [this] { Q_EMIT answered(true); });
}

// Both pills change together, so a second answer cannot be clicked while one is being sent.
void IncomingCard::setBusy(bool busy)
{
    m_reject->setEnabled(!busy);
    m_accept->setEnabled(!busy);
}

} // namespace velto
