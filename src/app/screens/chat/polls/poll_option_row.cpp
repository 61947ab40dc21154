/*
 * Shows one option of a sent poll as a pressable row, with a bar behind its contents as wide as
 * the option's share. Data comes in through setShows(), which updates the child widgets and keeps
 * a copy that placeBar() and paintEvent() read later. The bar lies outside the layout and is
 * placed by hand after each change of data or size. The letGo signal follows each release, so that
 * the owner can bring in what it held back during the press.
 */
#include "poll_option_row.h"

#include "option_mark.h"
#include "theme/theme_scope.h"
#include "widgets/text_view.h"

#include <QHBoxLayout>
#include <QPainter>
#include <QPainterPath>

using namespace Qt::Literals::StringLiterals;

namespace velto {

namespace {

constexpr int kMinHeight = 44;
constexpr double kRadius = 12;
constexpr double kChosenLine = 1.6;
constexpr double kLine = 1;
constexpr double kIdleLineOpacity = 0.12;
constexpr double kBarOpacity = 0.18;

constexpr TextLook kTextLook{&AppTextTheme::bodyMedium, &AppColorScheme::onSurface, std::nullopt, QFont::Medium};
constexpr TextLook kCountLook{&AppTextTheme::bodyMedium, &VeltoColors::inkSoft, std::nullopt, QFont::Bold};

// The share of the voters, from the left edge.
class ShareBar : public QWidget
{
public:
    QColor color;

protected:
    void paintEvent(QPaintEvent *) override { QPainter(this).fillRect(rect(), color); }
};

} // namespace

PollOptionRow::PollOptionRow(const QString &optionId, QWidget *parent)
    : Pressable(parent), m_bar(new ShareBar), m_mark(new OptionMark), m_text(new TextView({}, kTextLook)),
      m_count(new TextView({}, kCountLook))
{
    setObjectName(u"poll-opt-"_s + optionId);
    m_bar->setObjectName(u"poll-bar-"_s + optionId);
    // Given its parent by hand and not added to the layout, which would set it beside the text
    // instead of behind it.
    m_bar->setParent(this);
    m_bar->lower();
    m_bar->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_count->setObjectName(u"poll-count-"_s + optionId);
    m_text->setWrapped(true);
    m_text->setToolTipOwner(this);
    setMinimumHeight(kMinHeight);
    // As high as its text wraps to, unlike a button's fixed height.
    QSizePolicy grows(QSizePolicy::Preferred, QSizePolicy::Preferred);
    grows.setHeightForWidth(true);
    setSizePolicy(grows);
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(10, 8, 10, 8);
    row->setSpacing(0);
    row->addWidget(m_mark);
    row->addSpacing(8);
    row->addWidget(m_text, 1);
    row->addSpacing(6);
    row->addWidget(m_count);
}

void PollOptionRow::setShows(const Shows &shows)
{
    m_shows = shows;
    m_mark->setShape(shows.multi, shows.chosen ? std::optional(shows.accent) : std::nullopt);
    m_text->setText(shows.text);
    m_text->setLook({kTextLook.style, kTextLook.color, std::nullopt, shows.chosen ? QFont::Bold : QFont::Medium});
    m_count->setText(QString::number(shows.count));
    // No colour returns the count to the ink of its look. Both cases are set every time, since a
    // row that is kept may have been chosen before.
    m_count->setInkColor(shows.chosen ? std::optional(shows.accent) : std::nullopt);
    setAccessibleName(u"%1, %2표"_s.arg(shows.text).arg(shows.count));
    auto *bar = static_cast<ShareBar *>(m_bar);
    bar->color = shows.accent;
    bar->color.setAlphaF(static_cast<float>(kBarOpacity));
    // The share can change without a resize, so the bar is placed here as well as in
    // resizeEvent().
    placeBar();
    update();
}

void PollOptionRow::resizeEvent(QResizeEvent *event)
{
    Pressable::resizeEvent(event);
    placeBar();
}

void PollOptionRow::mouseReleaseEvent(QMouseEvent *event)
{
    // The base goes first: it ends the press, so isDown() is false by the time letGo is heard.
    // Sent earlier, the bubble's refresh() would still find the row held and put the update off
    // again.
    Pressable::mouseReleaseEvent(event);
    Q_EMIT letGo();
}

void PollOptionRow::keyReleaseEvent(QKeyEvent *event)
{
    // A row can be held down with a key as well, and the order matters here for the same reason.
    Pressable::keyReleaseEvent(event);
    Q_EMIT letGo();
}

void PollOptionRow::placeBar()
{
    // A share of 0.75 in a row 200 wide gives a bar of 150.
    m_bar->setGeometry(0, 0, qRound(width() * std::clamp(m_shows.share, 0.0, 1.0)), height());
    // Clipped to the row's rounded corners.
    QPainterPath corners;
    corners.addRoundedRect(QRectF(rect()), kRadius, kRadius);
    // The mask is cut from the whole row's outline, which fits because the bar starts at the row's
    // own corner. A short bar is rounded on the left and straight on the right; only a nearly full
    // one meets the right corners.
    m_bar->setMask(QRegion(corners.toFillPolygon().toPolygon()));
}

void PollOptionRow::paintEvent(QPaintEvent *)
{
    const std::shared_ptr<const AppTheme> theme = themeOf(this);
    QColor border = m_shows.accent;
    double line = kChosenLine;
    if (!m_shows.chosen) {
        border = theme->colorScheme.onSurface;
        border.setAlphaF(static_cast<float>(kIdleLineOpacity));
        line = kLine;
    }
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath shape;
    shape.addRoundedRect(QRectF(rect()).adjusted(line / 2, line / 2, -line / 2, -line / 2), kRadius, kRadius);
    // Painted before the border, so that the border stays on top.
    paintStates(painter, shape, theme->colorScheme.onSurface);
    painter.setPen(QPen(border, line));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(shape);
}

} // namespace velto
