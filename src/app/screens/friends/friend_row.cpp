/*
 * Builds one row of the friends list and keeps its status line up to date. The line starts out
 * with the friend code, and the callback at the end of the constructor then switches it between
 * the code and today's status as the provider reports. The options are read once: editing gives
 * the row either a remove button or a chevron with a press that opens the friend, so a change of
 * mode needs a new row.
 */
#include "friend_row.h"

#include "models/friend_status.h"
#include "models/time_range.h"
#include "providers/friends/friend_providers.h"
#include "state/state.h"
#include "theme/theme_scope.h"
#include "widgets/buttons/text_button.h"
#include "widgets/desktop/pressable_area.h"
#include "widgets/divider_line.h"
#include "widgets/icons/icon_view.h"
#include "widgets/people/friend_avatar.h"
#include "widgets/text_view.h"

#include <QHBoxLayout>
#include <QPainter>
#include <QVBoxLayout>

using namespace Qt::Literals::StringLiterals;

namespace velto {

namespace {

constexpr int kAvatar = 42;
constexpr int kDot = 7;

constexpr TextLook kNameLook{&AppTextTheme::bodyMedium, &AppColorScheme::onSurface, 15, QFont::ExtraBold};
constexpr TextLook kStatusLook{&AppTextTheme::bodyMedium, &VeltoColors::inkSoft, 12};
constexpr TextLook kCodeLook{&AppTextTheme::bodyMedium, &VeltoColors::inkMuted, 12};

// The dot of today's status in the colour of its kind.
class StatusDot final : public QWidget
{
public:
    StatusDot() { setFixedSize(kDot, kDot); }

    // Takes the place of the colour in the theme and not the colour itself, so each paint looks up
    // the present theme. No value hides the dot.
    void setColor(std::optional<QColor VeltoColors::*> field)
    {
        m_field = field;
        setVisible(field.has_value());
        update();
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        // Before the first setColor the dot is not hidden, but it has no colour to paint yet.
        if (!m_field)
            return;
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        painter.setBrush(velto(this).*(*m_field));
        painter.drawEllipse(QRectF(rect()));
    }

private:
    std::optional<QColor VeltoColors::*> m_field;
};

// Gives a pointer to member for StatusDot to resolve later. The free kind leaves the switch and
// gets the highlight below it; with no default, a compiler that checks switches can point out a
// kind added later.
[[nodiscard]] QColor VeltoColors::*dotOf(FriendStatusKind kind)
{
    switch (kind) {
    case FriendStatusKind::running:
        return &VeltoColors::positive;
    case FriendStatusKind::busy:
        return &VeltoColors::secondaryAccent;
    case FriendStatusKind::free:
        break;
    }
    return &VeltoColors::highlight;
}

} // namespace

FriendRow::FriendRow(state::Container &container, const Friendship &relation, Options options, QWidget *parent)
    : QWidget(parent)
{
    setObjectName(u"friend-"_s + relation.id);
    auto *area = new PressableArea;
    area->setObjectName(u"friend-row-"_s + relation.id);
    area->setAccessibleName(relation.nickname);
    area->setMinimumHeight(minimumRowHeight);

    const QColor color = friendColorOf(relation);
    auto *name = new TextView(relation.nickname.isEmpty() ? u"이름 없음"_s : relation.nickname, kNameLook);
    name->setElided(true);
    auto *dot = new StatusDot;
    dot->setObjectName(u"status-dot-"_s + relation.id);
    auto *status = new TextView(relation.friendCode, kCodeLook);
    status->setObjectName(u"status-text-"_s + relation.id);
    status->setElided(true);
    auto *statusLine = new QHBoxLayout;
    statusLine->setSpacing(6);
    statusLine->addWidget(dot);
    // The stretch gives the text the rest of the line, and as it is elided a long status is cut
    // instead of widening the row.
    statusLine->addWidget(status, 1);
    auto *names = new QVBoxLayout;
    names->setSpacing(3);
    names->addStretch(1);
    names->addWidget(name);
    names->addLayout(statusLine);
    names->addStretch(1);

    auto *row = new QHBoxLayout(area);
    row->setContentsMargins(16, 10, options.editing ? 8 : 14, 10);
    row->setSpacing(12);
    row->addWidget(new FriendAvatar(relation.nickname, color, kAvatar));
    row->addLayout(names, 1);
    // While editing, the area's click is left unconnected, so a press on the row opens nothing.
    // Otherwise m_remove stays null, which setBusy relies on.
    if (options.editing) {
        m_remove = new TextButton(u"끊기"_s, &VeltoColors::accent);
        m_remove->setObjectName(u"remove-"_s + relation.id);
        connect(m_remove, &QAbstractButton::clicked, this, &FriendRow::removeRequested);
        row->addWidget(m_remove);
    } else {
        row->addWidget(new IconView(Icon::chevronRight, 22, &VeltoColors::inkMuted));
        connect(area, &QAbstractButton::clicked, this, &FriendRow::openRequested);
    }

    auto *box = new QVBoxLayout(this);
    box->setContentsMargins(0, 0, 0, 0);
    box->setSpacing(0);
    // The line belongs to the row below it and lies outside the pressable area, so the first row
    // has none and a press does not take it in.
    if (options.dividerAbove)
        box->addWidget(
            new DividerLine(Qt::Horizontal, {.color = ThemeColor(&AppColorScheme::onSurface, 0.07), .onPage = false}));
    box->addWidget(area);

    // The callback holds plain pointers to the dot and the text, both children of this row, so it
    // must not run after the row is gone. The code is copied, as the relation is just a reference
    // here.
    container.watcher(this)->watch(
        friendTodayEventsProvider(relation.otherId),
        [dot, status, code = relation.friendCode](const state::AsyncValue<QList<Event>> &today) {
            // Loading and failure look the same: the code comes back and the dot goes. An error
            // wins even over a value that is still there.
            if (!today.hasValue() || today.hasError()) {
                dot->setColor(std::nullopt);
                status->setText(code);
                status->setLook(kCodeLook);
                return;
            }
            // The status is reckoned for the moment the events arrive, so its text stands until
            // the next report.
            const FriendStatus shown = friendTodayStatus(*today.latest(), veltoNow());
            dot->setColor(dotOf(shown.kind));
            status->setText(shown.text);
            status->setLook(kStatusLook);
        });
}

void FriendRow::setBusy(bool busy)
{
    // The button exists in editing rows alone; for the others a busy list changes nothing.
    if (m_remove != nullptr)
        m_remove->setEnabled(!busy);
}

} // namespace velto
