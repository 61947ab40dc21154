#include "plan_tile.h"

#include "plan_attendees.h"
#include "plan_date_box.h"
#include "theme/theme_scope.h"
#include "widgets/icons/icon_view.h"
#include "widgets/paint/outlined_box.h"
#include "widgets/text_view.h"

#include <QHBoxLayout>
#include <QPainter>
#include <QVBoxLayout>

using namespace Qt::Literals::StringLiterals;

namespace velto {

namespace {

constexpr double kCardRadius = 18;
constexpr double kRowRadius = 16;
constexpr double kBorderOpacity = 0.06;
constexpr int kCardPadding = 12;
constexpr int kRowPadding = 14;
constexpr int kChevron = 24;

constexpr TextLook kCardTitleLook{&AppTextTheme::bodyMedium, &AppColorScheme::onSurface, 15.5, QFont::ExtraBold};
constexpr TextLook kRowTitleLook{&AppTextTheme::bodyMedium, &AppColorScheme::onSurface, 16, QFont::ExtraBold};
constexpr TextLook kWhereLook{&AppTextTheme::bodySmall, &VeltoColors::inkSoft};
constexpr TextLook kCardStatusLook{&AppTextTheme::bodySmall, &VeltoColors::inkMuted, 11.5};
constexpr TextLook kRowStatusLook{&AppTextTheme::bodySmall, &VeltoColors::inkMuted};

[[nodiscard]] TextView *line(const QString &text, const TextLook &look, const QString &key)
{
    auto *view = new TextView(text, look);
    view->setObjectName(key);
    view->setElided(true);
    return view;
}

} // namespace

QString PlanTile::keyOf(const QString &planId, Kind kind)
{
    return (kind == Kind::card ? u"plan-card-"_s : u"plan-row-"_s) + planId;
}

PlanTile::PlanTile(const PlanView &view, Kind kind, QWidget *parent)
    : Pressable(parent), m_view(view), m_radius(kind == Kind::card ? kCardRadius : kRowRadius)
{
    const bool card = kind == Kind::card;
    const QString where = view.timeText() + u" · "_s + view.roomName;
    setObjectName(keyOf(view.plan.id, kind));
    setText(view.plan.title);
    setAccessibleName(QStringList{view.plan.title, where, view.status}.join(u", "));

    auto *title = line(view.plan.title, card ? kCardTitleLook : kRowTitleLook, u"plan-title"_s);
    // The title takes the tile's tooltip; the room line, a text of its own, shows its own where
    // the pointer rests on it.
    title->setToolTipOwner(this);
    title->setAttribute(Qt::WA_TransparentForMouseEvents);
    auto *status = line(view.status, card ? kCardStatusLook : kRowStatusLook, u"plan-status"_s);

    auto *texts = new QVBoxLayout;
    texts->setSpacing(0);
    texts->addWidget(title);
    texts->addSpacing(2);
    texts->addWidget(line(where, kWhereLook, u"plan-where"_s));
    if (card) {
        auto *answers = new QHBoxLayout;
        answers->setSpacing(0);
        if (PlanAttendees::shownFor(view)) {
            answers->addWidget(new PlanAttendees(view));
            answers->addSpacing(6);
        }
        answers->addWidget(status, 1);
        texts->addSpacing(6);
        texts->addLayout(answers);
        // Centred down the card.
        texts->insertStretch(0);
        texts->addStretch();
    } else {
        texts->addSpacing(2);
        texts->addWidget(status);
    }

    auto *row = new QHBoxLayout(this);
    const int padding = card ? kCardPadding : kRowPadding;
    row->setContentsMargins(padding, padding, padding, padding);
    row->setSpacing(padding);
    row->addWidget(new PlanDateBox(view.plan.start.date()), 0, Qt::AlignVCenter);
    row->addLayout(texts, 1);
    if (card) {
        setFixedSize(cardSize);
    } else {
        row->addWidget(new IconView(Icon::chevronRight, kChevron, &VeltoColors::inkMuted), 0, Qt::AlignVCenter);
        setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    }
    connect(this, &QAbstractButton::clicked, this, [this] { Q_EMIT openRequested(m_view); });
}

QSize PlanTile::sizeHint() const
{
    return layout()->sizeHint();
}

QSize PlanTile::minimumSizeHint() const
{
    return layout()->minimumSize();
}

void PlanTile::paintEvent(QPaintEvent *)
{
    const std::shared_ptr<const AppTheme> theme = themeOf(this);
    const QColor ink = theme->colorScheme.onSurface;
    QPainter painter(this);
    const QPainterPath shape =
        paintOutlinedBox(painter, rect(), m_radius, theme->colorScheme.surface, withOpacity(ink, kBorderOpacity));
    paintStates(painter, shape, ink);
}

} // namespace velto
