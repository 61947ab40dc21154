/*
 * One row holds a small painted dot, a name that fills the spare width and a count. The texts are
 * fixed when the header is built, so a changed group needs a new header, while the dot works out
 * its colour at each paint.
 */
#include "pick_group_header.h"

#include "theme/theme_scope.h"
#include "widgets/text_view.h"

#include <QHBoxLayout>
#include <QPainter>

using namespace Qt::Literals::StringLiterals;

namespace velto {

namespace {

constexpr int kDot = 10;
constexpr TextLook kNameLook{&AppTextTheme::bodyMedium, &AppColorScheme::onSurface, std::nullopt, QFont::ExtraBold};
constexpr TextLook kCountLook{&AppTextTheme::bodySmall, &VeltoColors::inkMuted};

// The theme's colour for the look in force, or the muted ink for the last group.
class GroupDot : public QWidget
{
public:
    // The dot paints itself and offers no size hint, so the fixed square gives the layout its size
    // and keeps the ellipse a circle.
    explicit GroupDot(std::optional<EventTheme> theme) : m_theme(std::move(theme)) { setFixedSize(kDot, kDot); }

protected:
    void paintEvent(QPaintEvent *) override
    {
        const std::shared_ptr<const AppTheme> look = themeOf(this);
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        // The theme's colour is adapted to the brightness in force here, so a switch between light
        // and dark needs only a repaint.
        painter.setBrush(m_theme ? adaptEventColor(m_theme->color(), look->brightness) : look->velto.inkMuted);
        painter.drawEllipse(QRectF(rect()));
    }

private:
    std::optional<EventTheme> m_theme;
};

} // namespace

PickGroupHeader::PickGroupHeader(const std::optional<EventTheme> &theme, int count, QWidget *parent) : QWidget(parent)
{
    auto *name = new TextView(theme ? theme->name : u"빛깔 없음"_s, kNameLook);
    name->setElided(true);
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(0, 12, 0, 8);
    row->setSpacing(8);
    row->addWidget(new GroupDot(theme));
    // Being the only stretching item, the name pushes the count to the right end and is the one to
    // be shortened.
    row->addWidget(name, 1);
    row->addWidget(new TextView(QString::number(count), kCountLook));
}

} // namespace velto
