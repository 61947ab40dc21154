#include "day_mode_toggle.h"

#include "day_mode_segment.h"
#include "theme/theme_scope.h"
#include "widgets/paint/soft_shadow.h"

#include <QHBoxLayout>
#include <QPainter>
#include <QPainterPath>

using namespace Qt::Literals::StringLiterals;

namespace velto {

namespace {
constexpr int kTrackPadding = 3;
constexpr double kTrackRadius = 14;
const SoftShadow kRaised{.color = QColor(0, 0, 0, 26), .offset = QPointF(0, 1), .blurRadius = 6};

struct SegmentSpec {
    DayViewMode mode;
    Icon icon;
    const char16_t *label;
    const char16_t *accessibleLabel;
    const char16_t *key;
};

constexpr std::array<SegmentSpec, 2> kSegments{{
    {DayViewMode::schedule, Icon::bulletedList, u"일정", u"일정 보기", u"mode-schedule"},
    {DayViewMode::photos, Icon::photo, u"사진", u"사진 보기", u"mode-photos"},
}};
} // namespace

DayModeToggle::DayModeToggle(DayViewMode mode, QWidget *parent) : QWidget(parent), m_mode(mode)
{
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(kTrackPadding, kTrackPadding, kTrackPadding, kTrackPadding);
    row->setSpacing(0);
    row->setSizeConstraint(QLayout::SetFixedSize);
    for (std::size_t index = 0; index < kSegments.size(); ++index) {
        const SegmentSpec &spec = kSegments[index];
        auto *segment = new DayModeSegment(spec.icon, QString::fromUtf16(spec.label),
                                           QString::fromUtf16(spec.accessibleLabel), spec.mode == mode, this);
        segment->setObjectName(QString::fromUtf16(spec.key));
        connect(segment, &QAbstractButton::clicked, this, [this, chosen = spec.mode] { Q_EMIT modeChosen(chosen); });
        connect(segment, &DayModeSegment::selectionStepped, this, qOverload<>(&QWidget::update));
        row->addWidget(segment);
        m_segments[index] = segment;
    }
}

void DayModeToggle::setMode(DayViewMode mode)
{
    if (mode == m_mode)
        return;
    m_mode = mode;
    for (std::size_t index = 0; index < kSegments.size(); ++index)
        m_segments[index]->setSelected(kSegments[index].mode == mode);
}

void DayModeToggle::paintEvent(QPaintEvent *)
{
    QPainterPath track;
    track.addRoundedRect(QRectF(rect()), kTrackRadius, kTrackRadius);
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillPath(track, velto(this).panelFill);
    // The raised segment's shadow falls on the track; the segments draw themselves over it.
    painter.setClipPath(track);
    for (const DayModeSegment *segment : m_segments) {
        SoftShadow shadow = kRaised;
        shadow.color.setAlphaF(shadow.color.alphaF() * segment->selection());
        paintSoftShadow(painter, QRectF(segment->geometry()), DayModeSegment::cornerRadius, shadow);
    }
}

} // namespace velto
