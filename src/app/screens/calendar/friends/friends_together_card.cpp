/*
 * Shows the entries of the overlaid friends for one day, or a single message in their place.
 * setState is the one way in: it updates the discs in the header, then chooses between error,
 * loading, entries and empty, and gives KeyedList the resulting rows. Entries pass through
 * sortedTogether first and become TogetherRow widgets whose long press is forwarded as a signal of
 * the card. The constructor builds the fixed frame and then uses setState for the first content
 * too.
 */
#include "friends_together_card.h"

#include "models/korean_format.h"
#include "theme/theme_scope.h"
#include "widgets/buttons/text_button.h"
#include "widgets/divider_line.h"
#include "widgets/gestures/long_press.h"
#include "widgets/lists/keyed_list.h"
#include "widgets/panel.h"
#include "widgets/people/friend_avatar.h"
#include "widgets/text_view.h"

#include <QHBoxLayout>
#include <QPainter>
#include <QPainterPath>
#include <QVBoxLayout>

#include <algorithm>

using namespace Qt::Literals::StringLiterals;

namespace velto {

namespace {

constexpr int kDisc = 24;
constexpr int kBundleDisc = 20;
// Less than the 20 px of a disc, so each disc covers 7 px of the one before it.
constexpr int kBundleStep = 13;
constexpr int kBundleShown = 4;
constexpr int kRowHeight = 52;
constexpr QSize kHatch{44, 12};

constexpr TextLook kHeaderLook{&AppTextTheme::titleSmall, &AppColorScheme::onSurface, std::nullopt, QFont::ExtraBold};
constexpr TextLook kMessageLook{&AppTextTheme::bodyMedium, &VeltoColors::inkSoft};
constexpr TextLook kTitleLook{&AppTextTheme::bodyLarge, &AppColorScheme::onSurface, std::nullopt, QFont::DemiBold};
constexpr TextLook kBusyLook{&AppTextTheme::bodyMedium, &VeltoColors::inkMuted};
constexpr TextLook kTagLook{&AppTextTheme::labelSmall, &VeltoColors::inkSoft, std::nullopt, QFont::DemiBold};
// The line between two entries.
const DividerLine::Look kRowLine{.color = ThemeColor(&VeltoColors::outline, 0.5), .onPage = false};

} // namespace

// The first four friends as overlapping discs, each ringed in the surface colour.
class FriendsTogetherCard::CircleBundle final : public QWidget
{
public:
    explicit CircleBundle(const QList<Friendship> &friends) { setFriends(friends); }

    void setFriends(const QList<Friendship> &friends)
    {
        // mid copes with shorter lists, so fewer than four friends, or none, need no check.
        // Friends past the fourth are dropped without a sign.
        m_friends = friends.mid(0, kBundleShown);
        const int discs = static_cast<int>(m_friends.size());
        // The first disc takes its full width and each further one adds a step: four friends give
        // 20 + 13 * 3 = 59 px, one gives 20. With none the formula would give 7, so the width of a
        // single disc is kept instead.
        setFixedSize(discs == 0 ? kBundleDisc : kBundleDisc + kBundleStep * (discs - 1), kBundleDisc);
        update();
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(QPen(themeOf(this)->colorScheme.surface, 1.5));
        // Drawn from left to right, so each disc lies over the edge of its left neighbour and its
        // ring separates the two.
        for (qsizetype index = 0; index < m_friends.size(); ++index) {
            painter.setBrush(friendColorOf(m_friends[index]));
            // Qt centres a pen on the outline, so the ellipse is drawn in by half of the 1.5 px
            // pen. It becomes 18.5 px wide and its ring ends exactly at the 20 px disc, not cut
            // off at the widget's edge.
            painter.drawEllipse(
                QRectF(kBundleStep * index, 0, kBundleDisc, kBundleDisc).adjusted(0.75, 0.75, -0.75, -0.75));
        }
    }

private:
    QList<Friendship> m_friends;
};

namespace {

// A busy-only entry: diagonal stripes in the friend's colour.
class HatchedBar final : public QWidget
{
public:
    explicit HatchedBar(const QColor &color) : m_color(color)
    {
        setObjectName(u"busy-bar"_s);
        setFixedSize(kHatch);
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        QPainterPath clip;
        clip.addRoundedRect(QRectF(rect()), 5, 5);
        // The stripes run past the corners; the clip trims them and the ground to the same rounded
        // shape.
        painter.setClipPath(clip);
        painter.fillRect(rect(), withOpacity(m_color, 0.18));
        painter.setPen(QPen(withOpacity(m_color, 0.75), 1.6));
        const int h = height();
        // Each stripe climbs from the bottom edge to the top while moving right by the bar's
        // height. Starting at -h covers the upper left corner: with a 44 by 12 px bar, x runs from
        // -12 to 42, and the stripe from 6 px left of the bar enters it halfway up.
        for (int x = -h; x < width(); x += 6)
            painter.drawLine(QPointF(x, h), QPointF(x + h, 0));
    }

private:
    QColor m_color;
};

// The time of an entry on a chip: "하루 종일" or "오후 3:00".
class TimeTag final : public Panel
{
public:
    // Just the start is shown, with no end or date, and for an all-day entry startAt is not read
    // at all.
    explicit TimeTag(const Event &event) : Panel({.fill = &VeltoColors::chipFill, .radius = 10})
    {
        auto *box = new QHBoxLayout(this);
        box->setContentsMargins(8, 3, 8, 3);
        box->addWidget(
            new TextView(event.allDay ? u"하루 종일"_s : koreanDateTime(event.startAt, u"a h:mm"), kTagLook));
    }
};

// Builds the one row that stands in for the entries. The text takes the stretch and wraps, so a
// button keeps its place at the end; the layout makes that button a child of the row.
[[nodiscard]] QWidget *message(const QString &text, const QString &key, QWidget *button = nullptr)
{
    auto *line = new QWidget;
    line->setObjectName(key);
    auto *row = new QHBoxLayout(line);
    row->setContentsMargins(0, 14, 0, 14);
    auto *shown = new TextView(text, kMessageLook);
    shown->setWrapped(true);
    row->addWidget(shown, 1);
    if (button != nullptr)
        row->addWidget(button);
    return line;
}

// One entry; a long press asks for the friend's calendar.
class TogetherRow final : public QWidget
{
public:
    TogetherRow(const TogetherItem &item, bool lineAbove)
    {
        // Not part of the layout, which would give it space of its own; resizeEvent keeps it along
        // the top edge. It stays null where no line is wanted.
        if (lineAbove)
            m_lineAbove = new DividerLine(Qt::Horizontal, kRowLine, this);
        setObjectName(u"together-"_s + item.relation.otherId + u'-' + item.event.id);
        // A minimum rather than a fixed height, so a title on two lines can make the row taller.
        setMinimumHeight(kRowHeight);
        const QColor color = friendColorOf(item.relation);
        auto *row = new QHBoxLayout(this);
        row->setContentsMargins(0, 6, 0, 6);
        row->setSpacing(0);
        row->addWidget(new FriendAvatar(item.relation.nickname, color, kDisc));
        row->addSpacing(12);
        // A busy-only entry shows the bar and a fixed word and never reads the title, so nothing
        // of its title reaches the screen. Its time is still shown by the tag below.
        if (item.event.visibility == EventVisibility::busyOnly) {
            auto *busy = new QHBoxLayout;
            busy->setSpacing(8);
            busy->addWidget(new HatchedBar(color));
            busy->addWidget(new TextView(u"바쁨"_s, kBusyLook));
            busy->addStretch(1);
            row->addLayout(busy, 1);
        } else {
            auto *title = new TextView(item.event.title, kTitleLook);
            title->setMaximumLines(2);
            row->addWidget(title, 1);
        }
        row->addSpacing(8);
        row->addWidget(new TimeTag(item.event), 0, Qt::AlignVCenter);
        m_longPress = new LongPress(this);
    }

    // The row does not know its card, so the card connects to this itself.
    [[nodiscard]] LongPress *longPress() const { return m_longPress; }

protected:
    void resizeEvent(QResizeEvent *event) override
    {
        QWidget::resizeEvent(event);
        // Over the row's top margin.
        if (m_lineAbove != nullptr)
            m_lineAbove->setGeometry(0, 0, width(), 1);
    }

private:
    DividerLine *m_lineAbove = nullptr;
    LongPress *m_longPress;
};

} // namespace

QList<TogetherItem> sortedTogether(QList<TogetherItem> items)
{
    // A stable sort is needed to keep equal entries in the order given; std::sort could swap them
    // from one call to the next. Entries at 15:00, all day and 09:00 come out as all day, 09:00,
    // 15:00.
    std::stable_sort(items.begin(), items.end(), [](const TogetherItem &a, const TogetherItem &b) {
        // Where just one of the two is all-day, that one goes first whatever its start. Two
        // all-day entries fall through and are compared by start like timed ones.
        if (a.event.allDay != b.event.allDay)
            return a.event.allDay;
        return a.event.startAt < b.event.startAt;
    });
    return items;
}

FriendsTogetherCard::FriendsTogetherCard(const State &state, QWidget *parent)
    : QWidget(parent), m_bundle(new CircleBundle(state.shownFriends)), m_rows(new KeyedList)
{
    setObjectName(u"together-card"_s);
    auto *header = new QHBoxLayout;
    header->setSpacing(0);
    header->addWidget(m_bundle);
    header->addSpacing(8);
    header->addWidget(new TextView(u"함께 보는 하루"_s, kHeaderLook));
    header->addSpacing(10);
    header->addWidget(new DividerLine(Qt::Horizontal, {.color = &VeltoColors::outline, .onPage = false}), 1);

    auto *box = new Panel({.radius = 16, .border = ThemeColor(&AppColorScheme::onSurface, 0.08)});
    auto *rows = new QVBoxLayout(box);
    rows->setContentsMargins(14, 6, 14, 6);
    rows->setSpacing(0);
    rows->addWidget(m_rows);

    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 20, 0, 0);
    column->setSpacing(10);
    column->addLayout(header);
    column->addWidget(box);
    // Comes last because it needs m_bundle and m_rows; until then the list has no rows.
    setState(state);
}

namespace {

// What a row shows: the entry, and whether a line stands above it.
struct RowInputs {
    // Compared to tell whether a row still shows the right thing. The line counts too: when an
    // earlier entry arrives, the former first row moves to index 1 and its lineAbove turns from
    // false to true.
    TogetherItem item;
    bool lineAbove = false;

    friend bool operator==(const RowInputs &, const RowInputs &) = default;
};

} // namespace

// The order of the branches matters. A failure hides even entries that are present, loading shows
// its message only while there are none, so entries stay visible during a reload, and the empty
// message needs all three to be ruled out.
void FriendsTogetherCard::setState(const State &state)
{
    m_bundle->setFriends(state.shownFriends);
    QList<KeyedItem> rows;
    if (state.failed) {
        rows.append(KeyedItem(u"error"_s, [this] {
            auto *retry = new TextButton(u"다시 시도"_s, &VeltoColors::accent);
            connect(retry, &QAbstractButton::clicked, this, &FriendsTogetherCard::retryRequested);
            return message(u"친구 일정을 불러오지 못했어요"_s, u"together-error"_s, retry);
        }));
    } else if (state.loading && state.items.isEmpty()) {
        rows.append(
            KeyedItem(u"loading"_s, [] { return message(u"친구 일정을 불러오는 중…"_s, u"together-loading"_s); }));
    } else if (!state.items.isEmpty()) {
        const QList<TogetherItem> sorted = sortedTogether(state.items);
        for (qsizetype index = 0; index < sorted.size(); ++index) {
            const TogetherItem &item = sorted[index];
            // The key joins friend and entry, so entries of two friends stay apart even if their
            // ids were the same.
            rows.append(
                KeyedItem(item.relation.otherId + u'-' + item.event.id, RowInputs{item, index > 0},
                          [this](const RowInputs &shown) {
                              auto *row = new TogetherRow(shown.item, shown.lineAbove);
                              // The relation can be captured by value here because it is part of
                              // RowInputs: a changed friendship makes the inputs unequal, so an
                              // old copy does not pass for current.
                              connect(row->longPress(), &LongPress::pressed, this,
                                      [this, relation = shown.item.relation] { Q_EMIT openFriendRequested(relation); });
                              return row;
                          }));
        }
    } else {
        rows.append(KeyedItem(u"empty"_s, [] { return message(u"친구들은 이날 비어 있어요"_s, u"together-empty"_s); }));
    }
    m_rows->setItems(std::move(rows));
}

} // namespace velto
