/*
 * Shows an information mark beside a text on a filled, rounded ground. The look passed in is kept,
 * and its fill is resolved against the current theme at each paint.
 */
#include "notice_box.h"

#include "theme/theme_scope.h"
#include "widgets/icons/icon_view.h"
#include "widgets/text_view.h"

#include <QHBoxLayout>
#include <QPainter>

namespace velto {

namespace {
constexpr int kMarkGap = 8;
} // namespace

NoticeBox::NoticeBox(const QString &text, const NoticeLook &look, QWidget *parent)
    : QWidget(parent), m_look(look), m_text(new TextView(text, look.text))
{
    setAccessibleName(text);
    if (look.oneLine) {
        m_text->setElided(true);
        // An elided line may hide part of its text, so the whole box is named as owner of the
        // tooltip.
        m_text->setToolTipOwner(this);
    } else {
        m_text->setWrapped(true);
    }
    auto *line = new QHBoxLayout(this);
    line->setContentsMargins(look.padding);
    line->setSpacing(kMarkGap);
    // Aligned to the top so the mark stays beside the first line when the text wraps.
    line->addWidget(new IconView(Icon::info, look.markSize, look.mark), 0, Qt::AlignTop);
    line->addWidget(m_text, 1);
}

const QString &NoticeBox::text() const
{
    return m_text->text();
}

void NoticeBox::setText(const QString &text)
{
    m_text->setText(text);
    // Kept in step with the visible text, so assistive tools don't read out the old notice.
    setAccessibleName(text);
}

void NoticeBox::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(m_look.fill.resolve(*themeOf(this)));
    painter.drawRoundedRect(QRectF(rect()), m_look.radius, m_look.radius);
}

} // namespace velto
