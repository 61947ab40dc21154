#include "conversation_row.h"

#include "models/chat_texts.h"
#include "models/friend.h"
#include "models/friend_status.h"
#include "models/time_range.h"
#include "providers/friends/friend_providers.h"
#include "room_tag.h"
#include "state/state.h"
#include "theme/theme_scope.h"
#include "widgets/desktop/pressable_area.h"
#include "widgets/divider_line.h"
#include "widgets/gestures/long_press.h"
#include "widgets/icons/icon_view.h"
#include "widgets/people/friend_avatar.h"
#include "widgets/people/group_avatar.h"
#include "widgets/shared_line.h"
#include "widgets/text_view.h"

#include <QFontMetrics>
#include <QHBoxLayout>
#include <QPainter>
#include <QVBoxLayout>

using namespace Qt::Literals::StringLiterals;

namespace velto {

namespace {

constexpr int kAvatar = 48;
constexpr int kDot = 14;
constexpr int kDividerIndent = 76;

constexpr TextLook kHeadCountLook{&AppTextTheme::labelSmall, &VeltoColors::inkMuted, std::nullopt, QFont::Bold};
constexpr TextLook kTimeLook{&AppTextTheme::labelSmall, &VeltoColors::inkMuted};

[[nodiscard]] TextLook titleLook(bool unread)
{
    return {&AppTextTheme::bodyLarge, &AppColorScheme::onSurface, 15.5, unread ? QFont::ExtraBold : QFont::Bold};
}

[[nodiscard]] TextLook previewLook(const Conversation &room)
{
    if (!room.lastAt)
        return {&AppTextTheme::bodyMedium, &VeltoColors::inkMuted, 13};
    if (room.unread > 0)
        return {&AppTextTheme::bodyMedium, &AppColorScheme::onSurface, 13, QFont::DemiBold};
    return {&AppTextTheme::bodyMedium, &VeltoColors::inkSoft, 13};
}

// The unread count as a pill in the accent.
class UnreadPill final : public QWidget
{
public:
    explicit UnreadPill(int count) : m_text(unreadCountText(count))
    {
        setAccessibleName(u"안 읽은 메시지 %1개"_s.arg(m_text));
        setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    }

    [[nodiscard]] QSize sizeHint() const override
    {
        const QFontMetrics metrics(textFont());
        return {std::max(22, metrics.horizontalAdvance(m_text) + 14), metrics.height() + 4};
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        const QColor accent = velto(this).accent;
        painter.setPen(Qt::NoPen);
        painter.setBrush(accent);
        const double radius = std::min(11.0, height() / 2.0);
        painter.drawRoundedRect(QRectF(rect()), radius, radius);
        painter.setPen(friendInk(accent));
        painter.setFont(textFont());
        painter.drawText(rect(), Qt::AlignCenter, m_text);
    }

private:
    [[nodiscard]] QFont textFont() const
    {
        const std::shared_ptr<const AppTheme> theme = themeOf(this);
        QFont font = theme->textTheme.labelSmall.toFont(theme->textScale);
        font.setWeight(QFont::ExtraBold);
        return font;
    }

    QString m_text;
};

} // namespace

// The friend's running entry, over the avatar's lower end corner.
class RunningDot final : public QWidget
{
public:
    explicit RunningDot(QWidget *parent) : QWidget(parent)
    {
        setFixedSize(kDot, kDot);
        hide();
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(QPen(themeOf(this)->colorScheme.surface, 2));
        painter.setBrush(velto(this).positive);
        painter.drawEllipse(QRectF(rect()).adjusted(1, 1, -1, -1));
    }
};

ConversationRow::ConversationRow(state::Container &container, const ConversationRowSpec &spec, QWidget *parent)
    : QWidget(parent), m_spec(spec), m_area(new PressableArea), m_dot(nullptr), m_tagBox(new QWidget)
{
    const Conversation &room = spec.room;
    const bool group = room.isGroup();
    const bool unread = room.unread > 0;
    setObjectName(u"conv-"_s + room.id);
    m_area->setObjectName(u"conv-row-"_s + room.id);
    m_area->setMinimumHeight(minimumRowHeight);

    // The avatar, with room for the dot to stand a pixel outside it.
    auto *avatarBox = new QWidget;
    avatarBox->setFixedSize(kAvatar + 1, kAvatar + 1);
    if (group) {
        const QStringList nicknames = room.memberNicknames.value_or(QStringList{});
        new GroupAvatar(nicknames, spec.memberColors, kAvatar, avatarBox);
    } else {
        new FriendAvatar(room.name, spec.color, kAvatar, avatarBox);
    }
    m_dot = new RunningDot(avatarBox);
    m_dot->setObjectName(u"running-dot-"_s + room.id);
    m_dot->move(kAvatar + 1 - kDot, kAvatar + 1 - kDot);

    const QString name = !group && room.name.isEmpty() ? u"이름 없음"_s : room.name;
    auto *title = new TextView(name, titleLook(unread));
    title->setElided(true);
    title->setToolTipOwner(m_area);
    auto *titleLine = new SharedLine(6);
    titleLine->add(title);
    if (group) {
        auto *count = new TextView(QString::number(room.headCount()), kHeadCountLook);
        count->setObjectName(u"headcount-"_s + room.id);
        titleLine->add(count);
    }
    if (spec.muted) {
        auto *mutedMark = new IconView(Icon::notificationsOff, 14, &VeltoColors::inkMuted);
        mutedMark->setObjectName(u"muted-"_s + room.id);
        mutedMark->setToolTip(u"알림 꺼짐"_s);
        titleLine->add(mutedMark);
    }
    const QString previewText = room.previewText(spec.lastSenderName);
    auto *preview = new TextView(previewText, previewLook(room));
    preview->setObjectName(u"preview-"_s + room.id);
    preview->setElided(true);
    auto *texts = new QVBoxLayout;
    texts->setContentsMargins(0, 0, 0, 0);
    texts->setSpacing(2);
    texts->addWidget(titleLine);
    texts->addWidget(preview);
    // The tag stands 6 px under the preview, and takes no room while there is none.
    m_tagBox->hide();
    auto *tagLine = new QHBoxLayout(m_tagBox);
    tagLine->setContentsMargins(0, 4, 0, 0);
    texts->addWidget(m_tagBox);

    auto *trailing = new QVBoxLayout;
    trailing->setContentsMargins(0, 0, 0, 0);
    trailing->setSpacing(6);
    if (!spec.timeLabel.isEmpty()) {
        auto *time = new TextView(spec.timeLabel, kTimeLook);
        time->setObjectName(u"time-"_s + room.id);
        trailing->addWidget(time, 0, Qt::AlignRight);
    }
    if (unread) {
        auto *pill = new UnreadPill(room.unread);
        pill->setObjectName(u"unread-"_s + room.id);
        trailing->addWidget(pill, 0, Qt::AlignRight);
    }
    trailing->addStretch(1);

    auto *row = new QHBoxLayout(m_area);
    row->setContentsMargins(16, 10, 16, 10);
    row->setSpacing(0);
    row->addWidget(avatarBox, 0, Qt::AlignTop);
    row->addSpacing(13);
    row->addLayout(texts, 1);
    row->addSpacing(10);
    row->addLayout(trailing);

    m_area->setAccessibleName(name);
    m_area->setAccessibleDescription(
        unread ? u"%1 · 안 읽은 메시지 %2개"_s.arg(previewText, unreadCountText(room.unread)) : previewText);
    connect(m_area, &QAbstractButton::clicked, this, &ConversationRow::openRequested);
    connect(new LongPress(m_area), &LongPress::pressed, this, &ConversationRow::menuRequested);

    auto *box = new QVBoxLayout(this);
    box->setContentsMargins(0, 0, 0, 0);
    box->setSpacing(0);
    if (spec.dividerAbove)
        box->addWidget(new DividerLine(
            Qt::Horizontal,
            {.color = ThemeColor(&AppColorScheme::onSurface, 0.07), .onPage = false, .indent = kDividerIndent}));
    box->addWidget(m_area);
    // Only into the finished layouts: a tag put in before they stand is missing from the height the
    // row first asks for, which is the height the list gives it.
    if (spec.planWaiting)
        showTag(new RoomTag(u"약속 제안 · 응답 %1명 대기"_s.arg(*spec.planWaiting), &VeltoColors::accentSoft,
                            &VeltoColors::accent, Icon::calendar),
                u"tag-plan-"_s);

    if (group || room.otherId.isEmpty())
        return;
    container.watcher(this)->watch(friendTodayEventsProvider(room.otherId),
                                   [this](const state::AsyncValue<QList<Event>> &today) {
                                       std::optional<QString> running;
                                       if (today.hasValue() && !today.hasError()) {
                                           const FriendStatus status = friendTodayStatus(*today.latest(), veltoNow());
                                           if (status.kind == FriendStatusKind::running)
                                               running = status.text;
                                       }
                                       showRunning(running);
                                   });
}

void ConversationRow::showRunning(const std::optional<QString> &running)
{
    m_dot->setVisible(running.has_value());
    m_dot->setToolTip(running.value_or(QString()));
    if (m_spec.planWaiting)
        return; // the plan's tag wins; the dot stays
    showTag(running ? new RoomTag(*running, ThemeColor(&VeltoColors::positive, 0.14), &VeltoColors::positiveInk,
                                  std::nullopt)
                    : nullptr,
            u"tag-running-"_s);
}

void ConversationRow::showTag(RoomTag *tag, const QString &keyStart)
{
    delete m_tag;
    m_tag = tag;
    m_tagBox->setVisible(tag != nullptr);
    if (tag == nullptr)
        return;
    tag->setObjectName(keyStart + m_spec.room.id);
    static_cast<QHBoxLayout *>(m_tagBox->layout())->addWidget(tag, 0, Qt::AlignLeft);
}

} // namespace velto
