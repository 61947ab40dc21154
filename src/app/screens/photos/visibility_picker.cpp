/*
 * Translates between visibility values and segment positions through one ordered table. A tap runs
 * from the control's picked signal through kValues to chosen and leaves m_visibility alone. The
 * owner answers with setVisibility, which brings the stored value, the segment and the description
 * into step.
 */
#include "visibility_picker.h"

#include "models/day_photo.h"
#include "widgets/buttons/segmented_control.h"
#include "widgets/text_view.h"

#include <QVBoxLayout>

#include <algorithm>
#include <array>

using namespace Qt::Literals::StringLiterals;

namespace velto {

namespace {

constexpr int kLabelGap = 8;
constexpr int kHintGap = 6;

constexpr TextLook kLabelLook{&AppTextTheme::labelLarge, &VeltoColors::inkSoft, std::nullopt, QFont::Bold};
constexpr TextLook kHintLook{&AppTextTheme::bodySmall, &VeltoColors::inkMuted};

const SegmentedLook kSegmentsLook{.trackPadding = 4};

// In the segments' order.
const std::array<const QString *, 2> kValues{&ContentVisibility::private_, &ContentVisibility::everyone};

// Gives 0 for private_ and 1 for everyone. A value outside the table gives 2, its size, which is
// the position of no segment.
[[nodiscard]] int indexOf(const QString &visibility)
{
    return int(std::ranges::find_if(kValues, [&](const QString *value) { return *value == visibility; }) -
               kValues.begin());
}

} // namespace

// The segments are listed in the order of kValues, and both must change together, since only an
// index passes between them and the control.
VisibilityPicker::VisibilityPicker(const QString &visibility, QWidget *parent)
    : QWidget(parent), m_visibility(visibility),
      m_segments(new SegmentedControl(
          kSegmentsLook,
          {{u"photo-visibility-"_s + ContentVisibility::private_, Icon::lock, u"나만 보기"_s},
           {u"photo-visibility-"_s + ContentVisibility::everyone, Icon::visibility, u"친구 공개"_s}},
          indexOf(visibility))),
      m_description(new TextView(ContentVisibility::description(visibility), kHintLook))
{
    setObjectName(u"photo-visibility"_s);
    m_description->setObjectName(u"photo-visibility-desc"_s);
    m_description->setWrapped(true);

    m_segments->setAccessibleName(u"공개 범위"_s);
    // Reports the value without storing it. at() throws for an index outside the table.
    connect(m_segments, &SegmentedControl::picked, this, [this](int index) { Q_EMIT chosen(*kValues.at(index)); });

    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    // No spacing of its own, so that the gaps are just kLabelGap and kHintGap.
    column->setSpacing(0);
    column->addWidget(new TextView(u"공개 범위"_s, kLabelLook));
    column->addSpacing(kLabelGap);
    // The control was made without a parent; adding it to this layout makes the picker its owner,
    // as with the two text views.
    column->addWidget(m_segments);
    column->addSpacing(kHintGap);
    column->addWidget(m_description);
}

void VisibilityPicker::setVisibility(const QString &visibility)
{
    m_visibility = visibility;
    m_segments->setChosen(indexOf(visibility));
    m_description->setText(ContentVisibility::description(visibility));
}

} // namespace velto
