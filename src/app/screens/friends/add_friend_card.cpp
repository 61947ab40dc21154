/*
 * Lets the user type a friend code and ask for it to be added, while the request itself is left to
 * whoever listens to addRequested(). The owner reports back through setBusy() and setMessage().
 * What the controls show follows from m_busy and the typed code, and refresh() applies it after
 * either changes.
 */
#include "add_friend_card.h"

#include "friend_code_field.h"
#include "models/friend_code.h"
#include "widgets/buttons/stadium_button.h"
#include "widgets/marks/progress_circle.h"
#include "widgets/text_view.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

using namespace Qt::Literals::StringLiterals;

namespace velto {

namespace {

constexpr int kButtonHeight = 46;
// Keeps the button from shrinking around the small circle when its label is emptied.
constexpr int kButtonMinWidth = 64;

constexpr TextLook kTitleLook{&AppTextTheme::titleSmall, &AppColorScheme::onSurface, std::nullopt, QFont::Bold};
constexpr TextLook kErrorLook{&AppTextTheme::bodySmall, &VeltoColors::accent};
constexpr TextLook kDoneLook{&AppTextTheme::bodySmall, &VeltoColors::positive};

} // namespace

AddFriendCard::AddFriendCard(QWidget *parent)
    : QWidget(parent), m_field(new FriendCodeField),
      m_add(new StadiumButton(u"신청"_s, {.fill = &VeltoColors::accent,
                                          .ink = ThemeColor(&AppColorScheme::onSecondary),
                                          .padding = 16,
                                          .cornerRadius = 14})),
      m_progress(new ProgressCircle(18, 2, &AppColorScheme::onSecondary)), m_message(new TextView({}, kErrorLook))
{
    m_add->setObjectName(u"friend-add"_s);
    m_add->setMinimumSize(kButtonMinWidth, kButtonHeight);
    m_add->setTrailing(m_progress);
    m_message->setObjectName(u"friend-add-message"_s);
    m_message->setWrapped(true);
    // Click and Enter end in the same signal, so the owner handles one kind of request.
    connect(m_add, &QAbstractButton::clicked, this, &AddFriendCard::addRequested);
    connect(m_field, &FriendCodeField::submitted, this, &AddFriendCard::addRequested);
    // The button is brought up to date first, so listeners of codeChanged() find the card already
    // matching the new code. The last answer stays until the owner replaces or clears it.
    connect(m_field, &FriendCodeField::changed, this, [this] {
        refresh();
        Q_EMIT codeChanged();
    });

    auto *row = new QHBoxLayout;
    row->setSpacing(8);
    row->addWidget(m_field, 1);
    row->addWidget(m_add);
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(10);
    column->addWidget(new TextView(u"친구 코드로 추가"_s, kTitleLook));
    column->addLayout(row);
    column->addWidget(m_message);
    setMessage(std::nullopt);
    refresh();
}

void AddFriendCard::setBusy(bool busy)
{
    m_busy = busy;
    refresh();
}

void AddFriendCard::setMessage(const std::optional<AddMessage> &message)
{
    m_message->setVisible(message.has_value());
    // Hiding is enough here; the old text stays in the view unseen until the next message
    // overwrites it.
    if (!message)
        return;
    m_message->setText(message->text);
    m_message->setLook(message->error ? kErrorLook : kDoneLook);
}

void AddFriendCard::refresh()
{
    m_field->setEnabled(!m_busy);
    // The button waits for at least kFriendCodeLength characters and is off during a request,
    // whatever the field holds.
    m_add->setEnabled(!m_busy && m_field->text().size() >= kFriendCodeLength);
    // The label goes away while busy so that the circle stands alone in the button.
    m_add->setText(m_busy ? QString() : u"신청"_s);
    m_progress->setVisible(m_busy);
    m_add->updateGeometry();
    m_add->update();
}

} // namespace velto
