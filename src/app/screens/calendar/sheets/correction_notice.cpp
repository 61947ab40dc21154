/*
 * Shows a notice by animating the height this widget asks for between nothing and the full box.
 * Setting a notice moves the presence towards 1 or 0, and each step makes the layout ask for the
 * size again.
 */
#include "correction_notice.h"

#include "widgets/notice_box.h"

using namespace Qt::Literals::StringLiterals;

namespace velto {

namespace {
constexpr int kBelow = 12;
} // namespace

CorrectionNotice::CorrectionNotice(QWidget *parent)
    : QWidget(parent), m_box(new NoticeBox({}, noticeLooks::correction, this)),
      m_presence(0.0, glide, QEasingCurve::OutCubic, this)
{
    setObjectName(u"time-notice"_s);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    connect(&m_presence.transition(), &Transition::stepped, this, [this] { updateGeometry(); });
    connect(&m_presence.transition(), &Transition::ended, this, [this] { updateGeometry(); });
}

void CorrectionNotice::setNotice(const std::optional<QString> &notice)
{
    m_notice = notice;
    // Without a notice the old text is kept, as the box is still visible while it shrinks.
    if (notice)
        m_box->setText(*notice);
    m_presence.setTarget(notice ? 1.0 : 0.0);
    // Needed besides the animation: a new text can change the full height while the presence
    // already stands at 1.
    updateGeometry();
}

int CorrectionNotice::fullHeight() const
{
    return m_box->sizeHint().height() + kBelow;
}

QSize CorrectionNotice::sizeHint() const
{
    // With a box 40 high the full height is 52, so at half presence 26 is asked for.
    return {0, qRound(fullHeight() * m_presence.value())};
}

void CorrectionNotice::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // Laid out at its full height from the top, cut off while the room is smaller.
    m_box->setGeometry(0, 0, width(), fullHeight() - kBelow);
}

} // namespace velto
