/*
 * Shows either a grid of picked thumbnails or a hint, and works out the card's height from
 * whichever is in use. setPaths switches between them, tells the parent layout that the height may
 * differ and places both again. A thumbnail's remove request goes out with its path; the card
 * changes only when setPaths is called with a new list.
 */
#include "picks_card.h"

#include "picked_thumb.h"
#include "theme/theme_scope.h"
#include "widgets/lists/keyed_grid.h"
#include "widgets/text_view.h"

using namespace Qt::Literals::StringLiterals;

namespace velto {

namespace {
constexpr int kMinimumHeight = 120;
constexpr int kPadding = 12;
constexpr int kEmptyHeight = 96;
constexpr int kColumns = 4;
constexpr int kGap = 6;

constexpr TextLook kEmptyLook{&AppTextTheme::bodyMedium, &VeltoColors::inkMuted};
} // namespace

PicksCard::PicksCard(QWidget *parent)
    : PhotoCard(parent), m_grid(new KeyedGrid(kColumns, kGap, KeyedGrid::Sizing::fill)),
      m_empty(new TextView(u"담을 사진을 골라 주세요"_s, kEmptyLook))
{
    m_empty->setObjectName(u"photo-attach-empty"_s);
    m_empty->setAlignment(Qt::AlignCenter);
    m_empty->setFixedHeight(kEmptyHeight);
    QSizePolicy policy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
    setMinimumHeight(kMinimumHeight);
    // Placed by hand: a layout would answer for the card's height and miss its minimum.
    m_empty->setParent(this);
    m_grid->setParent(this);
    // Starts hidden to match the empty card, which heightForWidth reads from this flag.
    m_grid->hide();
}

void PicksCard::setPaths(const QStringList &paths)
{
    QList<KeyedItem> tiles;
    for (const QString &path : paths) {
        // The path is the tile's key and is captured by value, since the tile's signal needs it
        // long after this loop has ended.
        tiles.append(KeyedItem(path, [this, path] {
            auto *thumb = new PickedThumb(path);
            connect(thumb, &PickedThumb::removeRequested, this, [this, path] { Q_EMIT removeRequested(path); });
            return thumb;
        }));
    }
    m_grid->setItems(std::move(tiles));
    m_grid->setVisible(!paths.isEmpty());
    m_empty->setVisible(paths.isEmpty());
    updateGeometry();
    // Needed besides resizeEvent, which does not come when the new tiles leave the card's size as
    // it was.
    place();
}

void PicksCard::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    place();
}

void PicksCard::place()
{
    const QRect inner = rect().adjusted(kPadding, kPadding, -kPadding, -kPadding);
    m_empty->setGeometry(inner.left(), inner.top(), inner.width(), kEmptyHeight);
    m_grid->setGeometry(inner.left(), inner.top(), inner.width(), m_grid->heightForWidth(inner.width()));
}

QSize PicksCard::sizeHint() const
{
    const int width = m_grid->sizeHint().width() + 2 * kPadding;
    return {width, heightForWidth(width)};
}

int PicksCard::heightForWidth(int width) const
{
    // isHidden tells the card's own choice, whereas isVisible would also be false while the card
    // itself is not on screen. The empty card gives 96 + 24 = 120, just the minimum; a grid 50
    // high gives 74 and is raised to 120.
    const int inner = m_grid->isHidden() ? kEmptyHeight : m_grid->heightForWidth(width - 2 * kPadding);
    return std::max(kMinimumHeight, inner + 2 * kPadding);
}

} // namespace velto
