/*
 * Converts between an opacity from 0 to 1 and a slider from 0 to 100. The bar connects nothing to
 * the slider itself: the owner listens through slider(), converts the step with opacityAt() and
 * hands the opacity back through setOpacityValue(), which also renews the percent text.
 */
#include "widget_opacity_bar.h"

#include "desktop_widget_rules.h"
#include "widgets/icons/icon_view.h"
#include "widgets/slider/value_slider.h"
#include "widgets/text_view.h"

#include <QHBoxLayout>
#include <QSignalBlocker>

using namespace Qt::Literals::StringLiterals;

namespace velto {

namespace {

constexpr TextLook kLabelLook{&AppTextTheme::labelMedium, &VeltoColors::inkSoft};
constexpr int kValueWidth = 40;
constexpr int kPercent = 100;

} // namespace

WidgetOpacityBar::WidgetOpacityBar(QWidget *parent)
    : QWidget(parent), m_slider(new ValueSlider), m_value(new TextView({}, kLabelLook))
{
    // Whole percent steps: the arrows move one, Page Up and Down ten.
    m_slider->setRange(0, kPercent);
    m_slider->setPageStep(10);
    m_slider->setObjectName(u"widget-inline-opacity"_s);
    m_slider->setAccessibleName(u"투명도"_s);
    m_value->setObjectName(u"widget-inline-opacity-value"_s);
    m_value->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // A fixed width keeps the slider's length steady as the number of digits changes.
    m_value->setFixedWidth(kValueWidth);

    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(0, 4, 0, 4);
    row->setSpacing(8);
    row->addWidget(new IconView(Icon::visibility, 16, &VeltoColors::inkSoft));
    row->addWidget(new TextView(u"투명도"_s, kLabelLook));
    row->addWidget(m_slider, 1);
    row->addWidget(m_value);
}

double WidgetOpacityBar::opacityAt(int step)
{
    // The cast comes before the division: step 37 gives 0.37, where whole-number division would
    // give 0.
    return double(step) / kPercent;
}

void WidgetOpacityBar::setOpacityValue(double opacity)
{
    // The owner's value, not a move of the user's.
    const QSignalBlocker quiet(m_slider);
    // Rounded, not cut off: 0.29 * 100 is slightly below 29 in binary floating point and would
    // become 28.
    m_slider->setValue(qRound(opacity * kPercent));
    m_slider->update();
    m_value->setText(opacityPercentText(opacity));
}

} // namespace velto
