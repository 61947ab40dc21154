/*
 * Builds a fixed-height heading from a title, an optional count badge and an optional trailing
 * widget. The badge measures and paints its number with the same themed font, so the width it asks
 * for matches what it draws.
 */
#include "section_title.h"

#include "theme/theme_scope.h"
#include "widgets/text_view.h"

#include <QFontMetrics>
#include <QHBoxLayout>
#include <QPainter>

namespace velto {

namespace {

constexpr TextLook kTitleLook{&AppTextTheme::titleSmall, &VeltoColors::inkSoft, std::nullopt, QFont::Bold};
constexpr int kBadgeHeight = 22;
constexpr int kBadgePadding = 7;

// The count on a pill, at least as wide as it is high.
class CountBadge final : public QWidget
{
public:
    CountBadge(int count, bool highlighted) : m_text(QString::number(count)), m_highlighted(highlighted)
    {
        setFixedHeight(kBadgeHeight);
    }

    [[nodiscard]] QSize sizeHint() const override
    {
        // A number 8 px wide gives 8 + 2 * 7 = 22, a circle; one 20 px wide gives 34, a pill.
        // Anything narrower than 8 px is held at 22.
        return {qMax(kBadgeHeight, QFontMetrics(labelFont()).horizontalAdvance(m_text) + 2 * kBadgePadding),
                kBadgeHeight};
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        const AppTheme &theme = *themeOf(this);
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        painter.setBrush(m_highlighted ? theme.velto.accent : theme.velto.chipFill);
        // A radius of half the height, 11 px, turns both ends into half circles.
        painter.drawRoundedRect(QRectF(rect()), kBadgeHeight / 2.0, kBadgeHeight / 2.0);
        painter.setFont(labelFont());
        painter.setPen(m_highlighted ? theme.colorScheme.onSecondary : theme.velto.inkSoft);
        painter.drawText(rect(), Qt::AlignCenter, m_text);
    }

private:
    [[nodiscard]] QFont labelFont() const
    {
        // The shared pointer keeps the theme alive while its style is copied and turned into a
        // font.
        const std::shared_ptr<const AppTheme> theme = themeOf(this);
        AppTextStyle style = theme->textTheme.labelMedium;
        style.weight = QFont::Bold;
        return theme->font(style);
    }

    QString m_text;
    bool m_highlighted;
};

} // namespace

SectionTitle::SectionTitle(const QString &title, std::optional<int> count, bool highlighted, QWidget *trailing,
                           QWidget *parent)
    : QWidget(parent)
{
    setFixedHeight(rowHeight);
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(4, 0, 0, 0);
    row->setSpacing(8);
    row->addWidget(new TextView(title, kTitleLook));
    // No value means no badge, while a count of 0 still shows one reading "0".
    if (count)
        row->addWidget(new CountBadge(*count, highlighted));
    // The stretch keeps title and badge together at the start and pushes the trailing widget to
    // the end.
    row->addStretch(1);
    if (trailing != nullptr)
        row->addWidget(trailing);
}

} // namespace velto
