/*
 * Builds the column of pickers and keeps them all on one HSV colour. A pick in the square or the
 * bar arrives in take(), which stores it and passes it to both areas, the hex text, the swatch and
 * the thumbs. The done button closes the route with that colour converted to QColor.
 */
#include "color_wheel_sheet.h"

#include "hue_bar.h"
#include "models/friend.h"
#include "saturation_value_box.h"
#include "theme/theme_scope.h"
#include "wheel_thumbs.h"
#include "widgets/buttons/stadium_button.h"
#include "widgets/sheets/handle_drag_sheet.h"
#include "widgets/sheets/show_handle_drag_sheet.h"
#include "widgets/text_view.h"

#include <QHBoxLayout>
#include <QPainter>
#include <QVBoxLayout>

using namespace Qt::Literals::StringLiterals;

namespace velto {

namespace {

constexpr int kSide = 20;
constexpr int kSquareGap = 14;
constexpr int kRowGap = 16;
constexpr int kSwatchSize = 44;
constexpr double kSwatchRadius = 12;
constexpr double kSwatchLine = 0.15;
constexpr int kSwatchGap = 12;
constexpr QSize kDoneMinimum{88, 48};

constexpr TextLook kTitleLook{&AppTextTheme::titleMedium, &AppColorScheme::onSurface, std::nullopt, QFont::ExtraBold};
constexpr TextLook kHexLook{&AppTextTheme::titleMedium, &AppColorScheme::onSurface};

// The current colour in a rounded square with a faint line round it.
class Swatch final : public QWidget
{
public:
    // Keeps no colour of its own but asks the sheet at each paint, so the sheet has to call
    // update() after a change.
    explicit Swatch(const ColorWheelSheet *sheet) : m_sheet(sheet) { setFixedSize(kSwatchSize, kSwatchSize); }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(QPen(withOpacity(themeOf(this)->colorScheme.onSurface, kSwatchLine), 1));
        painter.setBrush(m_sheet->color());
        // Half a pixel in on each side, the 1-pixel line lies wholly within the widget: on the
        // left it is centred at 0.5 and covers 0 to 1.
        painter.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), kSwatchRadius, kSwatchRadius);
    }

private:
    const ColorWheelSheet *m_sheet;
};

} // namespace

// The child widgets start without a parent; the layouts make them children of the sheet, which
// then owns them.
ColorWheelSheet::ColorWheelSheet(const QColor &initial, RouteResult<QColor> result, QWidget *parent)
    : QWidget(parent), m_hsv(HsvColor::fromColor(initial)), m_box(new SaturationValueBox), m_bar(new HueBar),
      m_swatch(new Swatch(this)), m_hex(new TextView({}, kHexLook)),
      m_done(new StadiumButton(u"이 색으로"_s, {.fill = &VeltoColors::accent, .ink = std::nullopt}))
{
    m_hex->setObjectName(u"wheel-hex"_s);
    m_hex->setElided(true);
    m_done->setObjectName(u"wheel-done"_s);
    m_done->setMinimumSize(kDoneMinimum);

    auto *row = new QHBoxLayout;
    row->setSpacing(0);
    row->addWidget(m_swatch);
    row->addSpacing(kSwatchGap);
    row->addWidget(m_hex, 1);
    row->addWidget(m_done);

    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(kSide, 0, kSide, kSide);
    column->setSpacing(0);
    column->addWidget(new TextView(u"색 직접 고르기"_s, kTitleLook));
    column->addSpacing(kSquareGap);
    column->addWidget(m_box);
    column->addSpacing(kSquareGap);
    column->addWidget(m_bar);
    column->addSpacing(kRowGap);
    column->addLayout(row);

    // The thumbs stay out of the column, as they must overlap the square and the bar rather than
    // take a place of their own.
    m_thumbs = new WheelThumbs(m_box, m_bar, this);
    connect(m_box, &PickerArea::picked, this, &ColorWheelSheet::take);
    connect(m_bar, &PickerArea::picked, this, &ColorWheelSheet::take);
    connect(m_done, &QAbstractButton::clicked, this, [this, result] { result.close(color()); });
    // The areas were made without a colour, so this first call brings them and the hex text to the
    // initial one.
    take(m_hsv);
}

// Handing the colour back to the area that sent it starts no loop, since setColor() does not emit
// picked().
void ColorWheelSheet::take(const HsvColor &next)
{
    m_hsv = next;
    m_box->setColor(next);
    m_bar->setColor(next);
    m_hex->setText(hexOf(color()));
    // The swatch and the thumbs read the colour while painting, so a repaint is all they need.
    m_swatch->update();
    m_thumbs->update();
}

void ColorWheelSheet::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // No layout sizes the thumbs, so they are stretched over the whole sheet here and kept above
    // the other children.
    m_thumbs->setGeometry(rect());
    m_thumbs->raise();
}

QCoro::Task<std::optional<QColor>> showColorWheelSheet(const QWidget *context, std::optional<QColor> initial)
{
    const QColor start = initial.value_or(QColor::fromRgba(ColorWheelSheet::defaultColor));
    // The start colour is captured by value, so the builder does not depend on this call's locals
    // still being there when it runs.
    return showHandleDragSheet<QColor>(context, [start](RouteResult<QColor> result) {
        return new HandleDragSheet(new ColorWheelSheet(start, result));
    });
}

} // namespace velto
