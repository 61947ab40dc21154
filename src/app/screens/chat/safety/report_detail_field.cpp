/*
 * Wraps a plain text editor in a rounded box that this widget paints itself. The editor is kept
 * transparent so the box shows through, and separate helpers attached to it handle the scroll bar,
 * the length limit and the growth in height.
 */
#include "report_detail_field.h"

#include "theme/theme_scope.h"
#include "widgets/scroll/overlay_scroll_bar.h"
#include "widgets/text/length_limit.h"
#include "widgets/text/line_growth.h"

#include <QPainter>
#include <QPlainTextEdit>
#include <QVBoxLayout>

using namespace Qt::Literals::StringLiterals;

namespace velto {

namespace {
constexpr double kRadius = 14;
constexpr int kPadding = 12;
constexpr int kMinLines = 2;
constexpr int kMaxLines = 4;
} // namespace

ReportDetailField::ReportDetailField(QWidget *parent) : QWidget(parent), m_input(new QPlainTextEdit)
{
    m_input->setObjectName(u"report-detail"_s);
    m_input->setPlaceholderText(u"자세한 내용 (선택)"_s);
    m_input->setFrameShape(QFrame::NoFrame);
    m_input->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    new OverlayScrollBar(m_input);
    // Both the editor and its viewport would otherwise fill their own rectangle over the rounded
    // paper that paintEvent() draws.
    m_input->viewport()->setAutoFillBackground(false);
    m_input->setAutoFillBackground(false);
    // Tab moves on to the next control instead of typing a tab character into the text.
    m_input->setTabChangesFocus(true);
    m_input->setAccessibleName(u"자세한 내용"_s);
    auto *box = new QVBoxLayout(this);
    box->setContentsMargins(kPadding, kPadding / 2, kPadding, kPadding / 2);
    box->addWidget(m_input);
    new LengthLimit(m_input, maxLength);
    new LineGrowth(m_input, kMinLines, kMaxLines);
}

QString ReportDetailField::text() const
{
    // The text comes as typed, spaces included; the report sheet trims it before sending.
    return m_input->toPlainText();
}

void ReportDetailField::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(velto(this).paper);
    painter.drawRoundedRect(QRectF(rect()), kRadius, kRadius);
}

} // namespace velto
