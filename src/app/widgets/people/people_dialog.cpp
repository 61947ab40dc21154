/*
 * Builds a dialog with a title, a scrolling list of people and a close button. The constructor
 * sets up the frame with an empty list; the owner then fills it with addPerson, in the order of
 * the calls, or calls showNobody to put a text in the list's place. Closing goes through the route
 * result, which is dismissed without a value.
 */
#include "people_dialog.h"

#include "friend_avatar.h"
#include "widgets/buttons/text_button.h"
#include "widgets/scroll/scroll_pane.h"
#include "widgets/text_view.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

using namespace Qt::Literals::StringLiterals;

namespace velto {

namespace {

constexpr double kCorner = 22;
constexpr int kMaxWidth = 340;
constexpr int kPadding = 24;
constexpr int kAfterTitle = 12;
constexpr int kRowPadding = 6;
constexpr int kNobodyPadding = 16;
constexpr QSize kCloseSize{64, 44};
constexpr TextLook kTitleLook{&AppTextTheme::titleMedium, &AppColorScheme::onSurface, std::nullopt, QFont::ExtraBold};
constexpr TextLook kNameLook{&AppTextTheme::bodyMedium, &AppColorScheme::onSurface, std::nullopt, QFont::Bold};
constexpr TextLook kNobodyLook{&AppTextTheme::bodyMedium, &VeltoColors::inkSoft};

} // namespace

PeopleDialog::PeopleDialog(Look look, RouteResult<NoResult> result)
    : m_look(std::move(look)), m_column(new QVBoxLayout(this)), m_list(new ScrollPane(ScrollPane::Height::content))
{
    setObjectName(m_look.key);
    setCornerRadius(kCorner);
    setMaximumWidth(kMaxWidth);
    m_column->setContentsMargins(kPadding, kPadding, kPadding, kPadding / 2);
    m_column->setSpacing(0);
    m_column->addWidget(new TextView(m_look.title, kTitleLook));
    m_column->addSpacing(kAfterTitle);
    // The only stretching entry of the column, so spare height goes to the list rather than to the
    // title or button.
    m_column->addWidget(m_list, 1);
    auto *close = new TextButton(u"닫기"_s, &AppColorScheme::primary);
    close->setObjectName(m_look.closeKey);
    close->setMinimumSize(kCloseSize);
    // Captures its own copy of the result, as the constructor's parameter is gone by the time of a
    // click.
    connect(close, &QAbstractButton::clicked, this, [result] { result.dismiss(); });
    m_column->addWidget(close, 0, Qt::AlignRight);
}

// Layouts reparent what is added to them, so the row ends up owning person.trailing as well; the
// caller must not delete it or give it to a second row.
void PeopleDialog::addPerson(const Person &person)
{
    auto *row = new QWidget;
    row->setObjectName(person.key);
    auto *line = new QHBoxLayout(row);
    line->setContentsMargins(0, kRowPadding, 0, kRowPadding);
    line->setSpacing(m_look.avatarGap);
    line->addWidget(new FriendAvatar(person.name, person.color, m_look.avatarSize));
    auto *name = new TextView(person.name, kNameLook);
    name->setObjectName(person.nameKey);
    name->setElided(true);
    // The name takes the spare width, which pushes the trailing widget to the end, and is elided
    // when there is too little.
    line->addWidget(name, 1);
    if (person.trailing != nullptr)
        line->addWidget(person.trailing);
    m_list->column()->addWidget(row);
}

// The list is hidden, not removed, and keeps its entry in the column. People added afterwards
// would stay invisible, and a second call would add a second text.
void PeopleDialog::showNobody(const QString &key, const QString &text)
{
    auto *nobody = new TextView(text, kNobodyLook);
    nobody->setObjectName(key);
    nobody->setContentsMargins(0, kNobodyPadding, 0, kNobodyPadding);
    const int at = m_column->indexOf(m_list);
    m_list->hide();
    m_column->insertWidget(at, nobody);
}

} // namespace velto
