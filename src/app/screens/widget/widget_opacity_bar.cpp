#include "widget_opacity_bar.h"

#include "desktop_widget_rules.h"
#include "widgets/icons/icon_view.h"
#include "widgets/slider/value_slider.h"
#include "widgets/text_view.h"

#include <QHBoxLayout>

using namespace Qt::Literals::StringLiterals;

namespace velto {

namespace {

constexpr TextLook kLabelLook{&AppTextTheme::labelMedium, &VeltoColors::inkSoft};
constexpr int kValueWidth = 40;

} // namespace

WidgetOpacityBar::WidgetOpacityBar(QWidget *parent)
    : QWidget(parent), m_slider(new ValueSlider), m_value(new TextView({}, kLabelLook))
{
    m_slider->setObjectName(u"widget-inline-opacity"_s);
    m_slider->setAccessibleName(u"투명도"_s);
    m_value->setObjectName(u"widget-inline-opacity-value"_s);
    m_value->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_value->setFixedWidth(kValueWidth);

    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(0, 4, 0, 4);
    row->setSpacing(8);
    row->addWidget(new IconView(Icon::visibility, 16, &VeltoColors::inkSoft));
    row->addWidget(new TextView(u"투명도"_s, kLabelLook));
    row->addWidget(m_slider, 1);
    row->addWidget(m_value);
}

void WidgetOpacityBar::setOpacityValue(double opacity)
{
    m_slider->setValue(opacity);
    m_value->setText(opacityPercentText(opacity));
}

} // namespace velto
