/*
 * Shows a notice whose height follows an animated presence between 0 and 1. setNotice() stores the
 * notice and sets the target; each animation step then asks the layout to read sizeHint() again.
 * The text and the box keep their full size throughout, and the widget's changing height cuts them
 * off.
 */
#include "notice_box.h"

#include "theme/theme_scope.h"
#include "widgets/icons/icon.h"
#include "widgets/text_view.h"

#include <QPainter>

using namespace Qt::Literals::StringLiterals;

namespace velto {

namespace {
constexpr double kRadius = 12;
constexpr int kPadding = 12;
constexpr int kIconSize = 16;
constexpr int kIconGap = 8;
constexpr int kBelow = 12;

constexpr TextLook kNoticeLook{&AppTextTheme::bodySmall, &VeltoColors::accent};
} // namespace

NoticeBox::NoticeBox(QWidget *parent)
    : QWidget(parent), m_text(new TextView({}, kNoticeLook, this)), m_presence(0.0, glide, QEasingCurve::OutCubic, this)
{
    setObjectName(u"time-notice"_s);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    m_text->setElided(true);
    connect(&m_presence.transition(), &Transition::stepped, this, [this] { updateGeometry(); });
    connect(&m_presence.transition(), &Transition::ended, this, [this] { updateGeometry(); });
}

void NoticeBox::setNotice(const std::optional<QString> &notice)
{
    m_notice = notice;
    // The old text is left in place when the notice goes, so it can still be seen while the box
    // shrinks; the accessible name is cleared at once.
    if (notice)
        m_text->setText(*notice);
    m_text->setAccessibleName(notice.value_or(QString()));
    m_presence.setTarget(notice ? 1.0 : 0.0);
    // A new text can have another height while the presence stays at 1, so the layout is told here
    // as well.
    updateGeometry();
}

int NoticeBox::fullHeight() const
{
    return m_text->sizeHint().height() + 2 * kPadding + kBelow;
}

QSize NoticeBox::sizeHint() const
{
    // With a text 18 high the full height is 18 + 24 + 12 = 54, and at presence 0.5 the hint is
    // 27.
    return {0, qRound(fullHeight() * m_presence.value())};
}

void NoticeBox::paintEvent(QPaintEvent *)
{
    if (height() == 0)
        return;
    const VeltoColors colors = velto(this);
    const QRectF box(0, 0, width(), fullHeight() - kBelow);
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(colors.accentSoft);
    painter.drawRoundedRect(box, kRadius, kRadius);
    paintIcon(painter, Icon::info, QRectF(kPadding, box.center().y() - kIconSize / 2.0, kIconSize, kIconSize),
              colors.accent);
}

void NoticeBox::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // The text starts at 12 + 16 + 8 = 36; at width 300 it is 252 wide and ends at 288, 12 short
    // of the edge.
    m_text->setGeometry(kPadding + kIconSize + kIconGap, kPadding, width() - 2 * kPadding - kIconSize - kIconGap,
                        m_text->sizeHint().height());
}

} // namespace velto
