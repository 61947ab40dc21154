#include "visibility_picker.h"

#include "models/day_photo.h"
#include "theme/theme_scope.h"
#include "visibility_segment.h"
#include "widgets/text_view.h"

#include <QHBoxLayout>
#include <QPainter>
#include <QPainterPath>
#include <QVBoxLayout>

using namespace Qt::Literals::StringLiterals;

namespace velto {

namespace {

constexpr int kTrackInset = 4;
constexpr double kTrackRadius = 14;
constexpr int kLabelGap = 8;
constexpr int kHintGap = 6;

constexpr TextLook kLabelLook{&AppTextTheme::labelLarge, &VeltoColors::inkSoft, std::nullopt, QFont::Bold};
constexpr TextLook kHintLook{&AppTextTheme::bodySmall, &VeltoColors::inkMuted};

struct SegmentSpec {
    const QString &value;
    Icon icon;
    const char16_t *label;
};

const std::array<SegmentSpec, 2> kSegments{{
    {ContentVisibility::private_, Icon::lock, u"나만 보기"},
    {ContentVisibility::everyone, Icon::visibility, u"친구 공개"},
}};

// The segments' track in the panel colour.
class Track final : public QWidget
{
public:
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainterPath shape;
        shape.addRoundedRect(QRectF(rect()), kTrackRadius, kTrackRadius);
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.fillPath(shape, velto(this).panelFill);
    }
};

} // namespace

VisibilityPicker::VisibilityPicker(const QString &visibility, QWidget *parent)
    : QWidget(parent), m_visibility(visibility),
      m_description(new TextView(ContentVisibility::description(visibility), kHintLook))
{
    setObjectName(u"photo-visibility"_s);
    m_description->setObjectName(u"photo-visibility-desc"_s);
    m_description->setWrapped(true);

    auto *track = new Track;
    auto *row = new QHBoxLayout(track);
    row->setContentsMargins(kTrackInset, kTrackInset, kTrackInset, kTrackInset);
    row->setSpacing(0);
    for (std::size_t index = 0; index < kSegments.size(); ++index) {
        const SegmentSpec &spec = kSegments[index];
        auto *segment = new VisibilitySegment(spec.icon, QString::fromUtf16(spec.label), spec.value == visibility);
        segment->setObjectName(u"photo-visibility-"_s + spec.value);
        connect(segment, &QAbstractButton::clicked, this, [this, value = spec.value] { Q_EMIT chosen(value); });
        row->addWidget(segment, 1);
        m_segments[index] = segment;
    }

    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(new TextView(u"공개 범위"_s, kLabelLook));
    column->addSpacing(kLabelGap);
    column->addWidget(track);
    column->addSpacing(kHintGap);
    column->addWidget(m_description);
}

void VisibilityPicker::setVisibility(const QString &visibility)
{
    m_visibility = visibility;
    for (std::size_t index = 0; index < kSegments.size(); ++index)
        m_segments[index]->setSelected(kSegments[index].value == visibility);
    m_description->setText(ContentVisibility::description(visibility));
}

} // namespace velto
