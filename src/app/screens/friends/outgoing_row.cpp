/*
 * Puts a name, a waiting note and a cancel button in one row and passes the button's click on as
 * the row's own signal, leaving the cancelling itself to whoever listens.
 */
#include "outgoing_row.h"

#include "widgets/buttons/text_button.h"
#include "widgets/text_view.h"

#include <QHBoxLayout>

using namespace Qt::Literals::StringLiterals;

namespace velto {

namespace {
constexpr TextLook kNameLook{&AppTextTheme::bodyMedium, &AppColorScheme::onSurface, std::nullopt, QFont::Bold};
constexpr TextLook kWaitingLook{&AppTextTheme::bodyMedium, &VeltoColors::inkMuted};
} // namespace

OutgoingRow::OutgoingRow(const Friendship &relation, QWidget *parent)
    : QWidget(parent), m_cancel(new TextButton(u"취소"_s, &VeltoColors::inkSoft))
{
    setObjectName(u"outgoing-"_s + relation.id);
    m_cancel->setObjectName(u"cancel-"_s + relation.id);
    connect(m_cancel, &QAbstractButton::clicked, this, &OutgoingRow::cancelled);
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(4, 0, 0, 0);
    row->setSpacing(0);
    // An empty nickname falls back to the friend code, so the row still says whom it is about.
    auto *name = new TextView(relation.nickname.isEmpty() ? relation.friendCode : relation.nickname, kNameLook);
    name->setElided(true);
    // Its whole name where the row has room; the waiting note gives way first.
    name->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    row->addWidget(name);
    auto *waiting = new TextView(u"  수락을 기다리는 중"_s, kWaitingLook);
    waiting->setElided(true);
    // The stretch hands spare width to the note, which keeps the button at the far end.
    row->addWidget(waiting, 1);
    row->addWidget(m_cancel);
}

void OutgoingRow::setBusy(bool busy)
{
    // A disabled button emits no click, so the cancelled signal cannot fire while the row is busy.
    m_cancel->setEnabled(!busy);
}

} // namespace velto
