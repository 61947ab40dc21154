#include "report_detail_field.h"

#include "theme/theme_scope.h"
#include "widgets/scroll/overlay_scroll_bar.h"

#include <QEvent>
#include <QFontMetrics>
#include <QPainter>
#include <QPlainTextEdit>
#include <QTextCursor>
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
    m_input->viewport()->setAutoFillBackground(false);
    m_input->setAutoFillBackground(false);
    m_input->setTabChangesFocus(true);
    m_input->setAccessibleName(u"자세한 내용"_s);
    auto *box = new QVBoxLayout(this);
    box->setContentsMargins(kPadding, kPadding / 2, kPadding, kPadding / 2);
    box->addWidget(m_input);
    connect(m_input, &QPlainTextEdit::textChanged, this, [this] {
        keepWithinLength();
        fitLines();
    });
    fitLines();
}

QString ReportDetailField::text() const
{
    return m_input->toPlainText();
}

void ReportDetailField::keepWithinLength()
{
    const QString typed = m_input->toPlainText();
    if (typed.size() <= maxLength) {
        m_accepted = typed;
        return;
    }
    // A full field refuses more; otherwise what still fits of a longer paste is kept.
    const QString kept = m_accepted.size() == maxLength ? m_accepted : typed.left(maxLength);
    const QSignalBlocker quiet(m_input);
    m_input->setPlainText(kept);
    m_input->moveCursor(QTextCursor::End);
    m_accepted = kept;
}

void ReportDetailField::fitLines()
{
    const int lines = qBound(kMinLines, static_cast<int>(m_input->document()->size().height()), kMaxLines);
    const int line = QFontMetrics(m_input->font()).lineSpacing();
    const int frame = 2 * static_cast<int>(m_input->document()->documentMargin());
    m_input->setFixedHeight(lines * line + frame);
}

void ReportDetailField::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange)
        fitLines();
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
