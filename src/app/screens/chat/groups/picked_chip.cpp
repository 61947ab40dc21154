/*
 * Draws one chip whose scale, opacity and layout width all follow a single animated value between
 * 0 and 1. Each step calls follow(), which moves the badge's press area and announces a new size,
 * and paintEvent() draws with the same value. leave() sends the value back to 0, and the end of
 * that transition emits left() for the owner to remove the chip.
 */
#include "picked_chip.h"

#include "theme/theme_scope.h"
#include "widgets/desktop/pressable.h"
#include "widgets/icons/icon.h"
#include "widgets/people/friend_avatar.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>

using namespace Qt::Literals::StringLiterals;

namespace velto {

namespace {

constexpr std::chrono::milliseconds kGrow{250};
constexpr double kAvatar = 44;
constexpr double kAvatarTop = 6;
constexpr double kBadge = 20;
constexpr double kRing = 2;
constexpr double kCloseIcon = 12;
constexpr double kNameSize = 11;
constexpr double kNameTop = 56;

// The avatar's place in a chip at full size.
[[nodiscard]] QRectF avatarBox()
{
    return {(PickedChip::chipWidth - kAvatar) / 2, kAvatarTop, kAvatar, kAvatar};
}

// The badge's place at full size: over the avatar's top right.
[[nodiscard]] QRectF badgeBox()
{
    const QRectF avatar = avatarBox();
    // The avatar spans 6 to 50 across and starts at 6, so the badge sits at (34, 2) and ends at
    // (54, 22). With the 2 px ring it just touches the chip's right and top edges.
    return {avatar.right() - kBadge + 4, avatar.top() - 4, kBadge, kBadge};
}

// Where the badge is pressed; the chip paints it, so it shrinks and fades with the chip.
class RemoveBadge final : public Pressable
{
public:
    explicit RemoveBadge(QWidget *parent) : Pressable(parent) {}

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        QPainterPath disc;
        disc.addEllipse(QRectF(rect()));
        paintStates(painter, disc, themeOf(this)->colorScheme.surface);
    }
};

} // namespace

PickedChip::PickedChip(ChipPerson person, QWidget *parent)
    : QWidget(parent), m_person(std::move(person)), m_presence(0.0, kGrow, QEasingCurve::OutCubic, this),
      m_badge(new RemoveBadge(this))
{
    setObjectName(u"group-chip-"_s + m_person.userId);
    setFixedHeight(PickedChips::rowHeight);
    m_badge->setObjectName(u"group-chip-remove-"_s + m_person.userId);
    setPerson(m_person);
    connect(m_badge, &QAbstractButton::clicked, this, [this] {
        if (!m_leaving)
            Q_EMIT removeAsked();
    });
    connect(&m_presence.transition(), &Transition::stepped, this, [this] { follow(); });
    // The end of growing in arrives here too; m_leaving tells it from the end of shrinking out.
    connect(&m_presence.transition(), &Transition::ended, this, [this] {
        follow();
        if (m_leaving)
            Q_EMIT left();
    });
    // Started after the connections, since without motion the transition can end at once.
    m_presence.setTarget(1.0);
    follow();
}

void PickedChip::setPerson(const ChipPerson &person)
{
    m_person = person;
    setToolTip(m_person.nickname);
    m_badge->setAccessibleName(m_person.nickname + u" 빼기"_s);
    m_badge->setToolTip(m_person.nickname + u" 빼기"_s);
    update();
}

void PickedChip::leave()
{
    if (m_leaving)
        return;
    // Set before the target changes, because the ended handler reads it and may run straight away.
    // The guard above makes a second call do nothing.
    m_leaving = true;
    m_badge->setEnabled(false);
    m_badge->hide();
    setAttribute(Qt::WA_TransparentForMouseEvents);
    m_presence.setTarget(0.0);
}

QSize PickedChip::sizeHint() const
{
    // The gap is part of the width, so it opens and closes with the chip: 68 px in full, 34 px at
    // half presence.
    return {qRound((chipWidth + gap) * m_presence.value()), PickedChips::rowHeight};
}

void PickedChip::follow()
{
    const double shown = m_presence.value();
    const QRectF badge = badgeBox();
    // The badge keeps to where the shrunken chip paints it.
    const QPointF at = anchor() + (badge.topLeft() - anchor()) * shown;
    // At half presence in an 82 px high chip, the anchor is (0, 41), so the corner (34, 2) moves
    // to (17, 21.5) and the side becomes 10. Rounding outward keeps the whole scaled badge inside
    // the press area.
    m_badge->setGeometry(QRectF(at, badge.size() * shown).toAlignedRect());
    updateGeometry();
}

QPointF PickedChip::anchor() const
{
    return {0, height() / 2.0};
}

void PickedChip::paintEvent(QPaintEvent *)
{
    const std::shared_ptr<const AppTheme> theme = themeOf(this);
    const double shown = m_presence.value();
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setOpacity(shown);
    // Moving the anchor to the origin, scaling and moving back keeps that point fixed, the same
    // mapping follow() uses for the badge.
    painter.translate(anchor());
    painter.scale(shown, shown);
    painter.translate(-anchor());

    paintAvatar(painter, *this, avatarBox(), m_person.nickname, m_person.color);

    // A leaving chip loses its painted badge at once, as leave() has already hidden the widget
    // that takes the press.
    if (!m_leaving) {
        const QRectF badge = badgeBox();
        painter.setPen(Qt::NoPen);
        painter.setBrush(theme->scaffoldBackground);
        painter.drawEllipse(badge.adjusted(-kRing, -kRing, kRing, kRing));
        painter.setBrush(theme->velto.inkSoft);
        painter.drawEllipse(badge);
        const double inset = (kBadge - kCloseIcon) / 2;
        paintIcon(painter, Icon::close, badge.adjusted(inset, inset, -inset, -inset), theme->colorScheme.surface);
    }

    AppTextStyle style = theme->textTheme.bodySmall;
    style.size = kNameSize;
    const QFont font = theme->font(style);
    painter.setFont(font);
    painter.setPen(theme->velto.inkSoft);
    const QRectF nameBox(0, kNameTop, chipWidth, height() - kNameTop);
    // Cut to the full-size width, whatever the presence, so the shortened name stays the same
    // while the painter scales it.
    const QString name = QFontMetricsF(font).elidedText(m_person.nickname, Qt::ElideRight, nameBox.width());
    painter.drawText(nameBox, Qt::AlignHCenter | Qt::AlignTop, name);
}

} // namespace velto
