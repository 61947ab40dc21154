/*
 * Lets the user choose which photo one kind of widget shows, with a mode control, a notice and an
 * editor in a column. Edits flow out and state flows in: a picked mode or an edited background is
 * sent as a changed copy of m_photo, which itself stays as it was. Only showPhoto replaces m_photo
 * and refreshes the children, so the owner has to call it for an edit to take hold here.
 */
#include "widget_photo_tile.h"

#include "background_editor.h"
#include "widgets/buttons/segmented_control.h"
#include "widgets/text_view.h"

#include <QVBoxLayout>

#include <algorithm>

using namespace Qt::Literals::StringLiterals;

namespace velto {

namespace {

constexpr TextLook kLabelLook{&AppTextTheme::bodyMedium, &AppColorScheme::onSurface, 15, QFont::Bold};
constexpr TextLook kNoticeLook{&AppTextTheme::bodySmall, &VeltoColors::inkMuted};

const SegmentedLook kModeLook{
    .shows = SegmentedLook::Shows::labelOnly,
    .ink = &VeltoColors::inkSoft,
    .weight = QFont::Normal,
    .chosenWeight = QFont::Bold,
};

// Gives the position of a mode in WidgetPhotoMode::values(). The segments are appended in that
// same order, so this number is also the segment's index, and the picked handler can turn an index
// back into a mode with at().
[[nodiscard]] int indexOf(WidgetPhotoMode mode)
{
    const auto &modes = WidgetPhotoMode::values();
    return static_cast<int>(std::ranges::find(modes, static_cast<WidgetPhotoMode::Value>(mode)) - modes.begin());
}

} // namespace

WidgetPhotoTile::WidgetPhotoTile(WidgetKind kind, QWidget *parent)
    : QWidget(parent), m_notice(new TextView(u"위에서 달력 배경 사진을 먼저 골라 주세요."_s, kNoticeLook)),
      m_editor(new BackgroundEditor(u"wphoto-"_s + kind.name(), u"이 위젯에 쓸 사진을 골라 주세요"_s))
{
    const QString prefix = u"wphoto-"_s + kind.name();
    setObjectName(prefix);
    QList<SegmentChoice> choices;
    for (const WidgetPhotoMode mode : WidgetPhotoMode::values())
        choices.append({.key = prefix + u'-' + WidgetPhotoMode(mode).name(),
                        .icon = Icon::photo,
                        .label = WidgetPhotoMode(mode).label()});
    m_modes = new SegmentedControl(kModeLook, choices, indexOf(m_photo.mode));
    m_modes->setObjectName(prefix + u"-mode"_s);
    connect(m_modes, &SegmentedControl::picked, this, [this](int index) {
        const WidgetPhotoMode mode = WidgetPhotoMode::values().at(static_cast<std::size_t>(index));
        // Copies the last shown photo with only the mode replaced, so the user's own background
        // survives a switch to another mode and back.
        Q_EMIT changed(m_photo.copyWith({.mode = mode}));
    });
    connect(m_editor, &BackgroundEditor::changed, this,
            [this](const CalendarBackground &own) { Q_EMIT changed(m_photo.copyWith({.own = own})); });
    m_notice->setObjectName(prefix + u"-notice"_s);
    m_notice->setWrapped(true);

    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(10);
    column->addWidget(new TextView(kind.label(), kLabelLook));
    column->addWidget(m_modes);
    column->addWidget(m_notice);
    column->addWidget(m_editor);
}

void WidgetPhotoTile::showPhoto(const WidgetPhoto &photo, bool calendarHasPicture,
                                const std::optional<QString> &ownFile, bool busy)
{
    m_photo = photo;
    m_modes->setChosen(indexOf(photo.mode));
    m_notice->setVisible(photo.mode == WidgetPhotoMode::same && !calendarHasPicture);
    m_editor->setVisible(photo.mode == WidgetPhotoMode::own);
    // The editor is refreshed even while hidden, so it already holds the current background when
    // the mode changes to own.
    m_editor->showBackground(photo.own, ownFile, busy);
}

} // namespace velto
