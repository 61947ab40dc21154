/*
 * Lays out a tappable row from an avatar or a plus sign, two elided lines of text and a round
 * mark. The selection lives in two places, the button's checked state and the mark; the
 * constructor sets both from the spec and setSelected() moves them together. A tap changes
 * neither, as nextCheckState() is empty: the owner listens for clicked and calls setSelected().
 */
#include "plan_group_row.h"

#include "theme/theme_scope.h"
#include "widgets/icons/icon_view.h"
#include "widgets/people/group_avatar.h"
#include "widgets/people/round_mark.h"
#include "widgets/text_view.h"

#include <QHBoxLayout>
#include <QPainter>
#include <QVBoxLayout>

namespace velto {

namespace {

constexpr int kAvatar = 40;
constexpr int kMark = 26;
constexpr int kMinHeight = 60;

constexpr TextLook kTitleLook{&AppTextTheme::bodyLarge, &AppColorScheme::onSurface, std::nullopt, QFont::Bold};
constexpr TextLook kSubtitleLook{&AppTextTheme::bodySmall, &VeltoColors::inkMuted};

// The new group's sign: a plus on a chip-coloured disc.
class NewGroupSign final : public QWidget
{
public:
    NewGroupSign()
    {
        setFixedSize(kAvatar, kAvatar);
        auto *box = new QHBoxLayout(this);
        box->setContentsMargins(0, 0, 0, 0);
        box->addWidget(new IconView(Icon::add, 18, &VeltoColors::accent), 0, Qt::AlignCenter);
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        painter.setBrush(velto(this).chipFill);
        painter.drawEllipse(QRectF(rect()));
    }
};

} // namespace

PlanGroupRow::PlanGroupRow(const Spec &spec, QWidget *parent)
    : PressableArea(parent), m_mark(new RoundMark(spec.selected, true, kMark))
{
    setCheckable(true);
    setChecked(spec.selected);
    setAccessibleName(spec.title);
    setMinimumHeight(kMinHeight);
    // The fixed vertical policy takes the height from sizeHint(). A 40 px avatar with margins of 8
    // above and below asks for 56, so unless the texts are taller it is kMinHeight that decides.
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    auto *title = new TextView(spec.title, kTitleLook);
    title->setElided(true);
    auto *subtitle = new TextView(spec.subtitle, kSubtitleLook);
    subtitle->setElided(true);
    auto *texts = new QVBoxLayout;
    texts->setSpacing(2);
    texts->addWidget(title);
    texts->addWidget(subtitle);
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(14, 8, 14, 8);
    row->setSpacing(12);
    if (spec.isNew)
        row->addWidget(new NewGroupSign);
    else
        row->addWidget(new GroupAvatar(spec.memberNames, spec.memberColors, kAvatar));
    row->addLayout(texts, 1);
    row->addWidget(m_mark);
    // The row takes every tap; its parts only show. The title, which passes taps on, shows its
    // whole text to a pointer resting on it when it is cut.
    for (QWidget *child : findChildren<QWidget *>()) {
        // The search is recursive and also reaches the icon inside NewGroupSign. It has to follow
        // the layout code: a part added later would catch taps itself.
        if (child != title)
            child->setAttribute(Qt::WA_TransparentForMouseEvents);
    }
}

void PlanGroupRow::setSelected(bool selected)
{
    if (selected == isChecked())
        return;
    // setChecked() does not emit clicked, so an owner that calls this while handling a click is
    // not called again.
    setChecked(selected);
    m_mark->setSelected(selected);
}

QSize PlanGroupRow::sizeHint() const
{
    return layout()->sizeHint().expandedTo({0, kMinHeight});
}

} // namespace velto
