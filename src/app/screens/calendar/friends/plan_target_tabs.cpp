/*
 * Lets the user pick between two ways of sending a plan with a rounded track holding two checkable
 * tabs. The widget keeps no choice of its own: a click emits chosen with the tab's target and
 * leaves the check marks alone, and the owner answers by calling setCurrent. Both steps hang on
 * the tabs' object names, which the constructor gives and setCurrent compares.
 */
#include "plan_target_tabs.h"

#include "theme/theme_scope.h"
#include "widgets/desktop/pressable.h"

#include <QFontMetrics>
#include <QHBoxLayout>
#include <QPainter>
#include <QPainterPath>

using namespace Qt::Literals::StringLiterals;

namespace velto {

namespace {

constexpr double kTrackRadius = 14;
constexpr double kBlockRadius = 11;
constexpr int kInset = 4;
constexpr int kTabHeight = 44;

class TargetTab final : public Pressable
{
public:
    explicit TargetTab(const QString &label)
    {
        setText(label);
        setCheckable(true);
        setMinimumHeight(kTabHeight);
        setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    }

    [[nodiscard]] QSize sizeHint() const override
    {
        // The label is drawn centred, so the 24 extra pixels leave 12 on each side. The width
        // follows the check state, because labelFont is heavier while checked.
        return {QFontMetrics(labelFont()).horizontalAdvance(text()) + 24, kTabHeight};
    }

protected:
    // A checkable button would flip its own mark on a click. Doing nothing here keeps the old tab
    // marked until setCurrent is called.
    void nextCheckState() override {}

    void paintEvent(QPaintEvent *) override
    {
        const AppTheme &theme = *themeOf(this);
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        QPainterPath shape;
        shape.addRoundedRect(QRectF(rect()), kBlockRadius, kBlockRadius);
        if (isChecked())
            painter.fillPath(shape, theme.colorScheme.surface);
        // Painted between the block and the label, so the text stays on top.
        paintStates(painter, shape, theme.colorScheme.onSurface);
        painter.setFont(labelFont());
        painter.setPen(isChecked() ? theme.colorScheme.onSurface : theme.velto.inkSoft);
        painter.drawText(rect(), Qt::AlignCenter, text());
    }

private:
    [[nodiscard]] QFont labelFont() const
    {
        const std::shared_ptr<const AppTheme> theme = themeOf(this);
        AppTextStyle style = theme->textTheme.labelLarge;
        style.weight = isChecked() ? QFont::ExtraBold : QFont::Medium;
        return theme->font(style);
    }
};

} // namespace

PlanTargetTabs::PlanTargetTabs(PlanTarget current, QWidget *parent) : QWidget(parent)
{
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(kInset, kInset, kInset, kInset);
    row->setSpacing(0);
    const std::pair<PlanTarget, QString> tabs[] = {{PlanTarget::each, u"각자 1:1로"_s},
                                                   {PlanTarget::group, u"단체방으로"_s}};
    for (const auto &[target, label] : tabs) {
        auto *tab = new TargetTab(label);
        tab->setObjectName(target == PlanTarget::each ? u"plan-tab-each"_s : u"plan-tab-group"_s);
        // Clang 14 captures no structured binding but through an initializer.
        connect(tab, &QAbstractButton::clicked, this, [this, target = target] { Q_EMIT chosen(target); });
        // Equal stretch shares the track's width between the tabs. With the fixed tab height of 44
        // and an inset of 4 above and below, the track wants 52 pixels.
        row->addWidget(tab, 1);
    }
    setCurrent(current);
}

void PlanTargetTabs::setCurrent(PlanTarget current)
{
    for (auto *tab : findChildren<TargetTab *>()) {
        // setChecked does not emit clicked, so an owner may call setCurrent from its chosen
        // handler without setting off another chosen.
        tab->setChecked(tab->objectName() == (current == PlanTarget::each ? u"plan-tab-each"_s : u"plan-tab-group"_s));
        tab->update();
    }
}

void PlanTargetTabs::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(velto(this).panelFill);
    painter.drawRoundedRect(QRectF(rect()), kTrackRadius, kTrackRadius);
}

} // namespace velto
