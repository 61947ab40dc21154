/*
 * Lays out two icons and two texts in a row once, then takes the message and all its colours from
 * setNotice. Those colours are computed from the accent and the page passed in and are kept until
 * the next call, so a new look takes effect only when setNotice is called again. paintEvent draws
 * just the background and the press states; the child widgets draw the rest.
 */
#include "pinned_banner.h"

#include "models/friend.h"
#include "models/luminance.h"
#include "theme/app_theme.h"
#include "widgets/icons/icon_view.h"
#include "widgets/paint/color_math.h"
#include "widgets/text_view.h"

#include <QHBoxLayout>
#include <QPainter>
#include <QPainterPath>

using namespace Qt::Literals::StringLiterals;

namespace velto {

namespace {
constexpr int kMinHeight = 48;
constexpr int kSide = 16;
constexpr int kVertical = 8;
constexpr int kGap = 10;
constexpr int kPin = 18;
constexpr double kFillOpacity = 0.16;
constexpr double kExpandOpacity = 0.6;
constexpr double kReadableContrast = 3;
constexpr TextLook kLabelLook{&AppTextTheme::bodyMedium, &VeltoColors::accent, std::nullopt, QFont::ExtraBold};
constexpr TextLook kTextLook{&AppTextTheme::bodyMedium, &AppColorScheme::onSurface};
} // namespace

// The fill and the ink have no colour yet after construction, so setNotice has to run before the
// banner is first shown.
PinnedBanner::PinnedBanner(QWidget *parent)
    : Pressable(parent), m_pin(new IconView(Icon::pushPinFilled, kPin, &VeltoColors::accent)),
      m_label(new TextView(u"공지"_s, kLabelLook)), m_text(new TextView({}, kTextLook)),
      m_expand(new IconView(Icon::expandMore, kPin, &AppColorScheme::onSurface))
{
    setObjectName(u"pinned-banner"_s);
    setMinimumHeight(kMinHeight);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    m_text->setElided(true);
    m_text->setToolTipOwner(this);
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(kSide, kVertical, kSide, kVertical);
    row->setSpacing(kGap);
    row->addWidget(m_pin);
    row->addWidget(m_label);
    // The message takes the spare width and is elided, while the pin, the label and the arrow keep
    // their places.
    row->addWidget(m_text, 1);
    row->addWidget(m_expand);
}

void PinnedBanner::setNotice(const QString &text, const QColor &accent, const QColor &page)
{
    // The order matters: the fill comes first, the ink is chosen to suit the fill, and the mark is
    // chosen by comparing the accent with both.
    m_fill = alphaBlend(withOpacity(accent, kFillOpacity), page);
    m_ink = friendInk(m_fill);
    // The accent colours the pin and the label only if it stands out from its own tint: a contrast
    // of 3 keeps it, 2.9 falls back to the ink.
    const QColor mark = contrastRatio(accent, m_fill) >= kReadableContrast ? accent : m_ink;
    m_pin->setInkColor(mark);
    m_label->setInkColor(mark);
    m_text->setText(text);
    m_text->setInkColor(m_ink);
    m_expand->setInkColor(withOpacity(m_ink, kExpandOpacity));
    setAccessibleName(u"공지: "_s + text);
    update();
}

void PinnedBanner::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), m_fill);
    QPainterPath shape;
    shape.addRect(QRectF(rect()));
    paintStates(painter, shape, m_ink);
}

} // namespace velto
