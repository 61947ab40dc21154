/*
 * Translates between a fractional value and a slider that counts in whole steps, a hundred to the
 * unit. Movements of the slider update the percentage and go out as `moved`; setValue goes the
 * other way and stays silent, so an owner can feed a stored value back without starting a loop.
 */
#include "slider_row.h"

#include "widgets/slider/value_slider.h"
#include "widgets/text_view.h"

#include <QHBoxLayout>
#include <QSignalBlocker>
#include <QVBoxLayout>
#include <QtMath>

using namespace Qt::Literals::StringLiterals;

namespace velto {

namespace {

// Slider steps per unit of the value: whole percents.
constexpr double kSteps = 100;

constexpr TextLook kLabelLook{&AppTextTheme::bodyMedium, &AppColorScheme::onSurface, 14, QFont::Bold};
constexpr TextLook kValueLook{&AppTextTheme::bodyMedium, &VeltoColors::inkSoft, 14};

} // namespace

SliderRow::SliderRow(const QString &key, const QString &label, double minimum, double maximum, QWidget *parent)
    : QWidget(parent), m_slider(new ValueSlider), m_value(new TextView({}, kValueLook))
{
    setObjectName(key);
    m_slider->setObjectName(key + u"-slider"_s);
    m_slider->setAccessibleName(label);
    // A range from 0.3 to 1 becomes the steps 30 to 100.
    m_slider->setRange(qRound(minimum * kSteps), qRound(maximum * kSteps));
    m_slider->setSingleStep(1);
    m_slider->setPageStep(10);
    m_value->setObjectName(key + u"-value"_s);
    auto *top = new QHBoxLayout;
    top->addWidget(new TextView(label, kLabelLook), 1);
    top->addWidget(m_value);
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(2);
    column->addLayout(top);
    column->addWidget(m_slider);
    connect(m_slider, &QAbstractSlider::valueChanged, this, [this](int steps) {
        const double value = steps / kSteps;
        showValue(value);
        Q_EMIT moved(value);
    });
}

void SliderRow::setValue(double value)
{
    // Holds back valueChanged, and with it `moved`; the text is therefore set by hand below.
    const QSignalBlocker quiet(m_slider);
    m_slider->setValue(qRound(value * kSteps));
    showValue(value);
}

void SliderRow::showValue(double value)
{
    // Rounds instead of cutting off: 0.29 * 100 is slightly below 29 in floating point and would
    // otherwise read 28%.
    m_value->setText(QString::number(qRound(value * kSteps)) + u'%');
}

} // namespace velto
