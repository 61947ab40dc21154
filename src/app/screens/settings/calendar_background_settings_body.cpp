/*
 * Shows the calendar's background picture and the desktop widget's photo for editing, and hands
 * each edit to the providers. Data runs in a loop: a signal from an editor updates a notifier or
 * starts a pick or a removal, and the watcher copies the providers' new values into m_calendar,
 * m_widgets and m_folder before showAll() pushes them back to the editors. The signal handlers
 * don't write those three members themselves, so the screen shows what the providers hold. Both
 * pickers share m_busy, so a pick for one target keeps the other from starting.
 */
#include "calendar_background_settings_body.h"

#include "background_editor.h"
#include "images/picture_file.h"
#include "providers/look/background_pictures.h"
#include "providers/look/calendar_background_providers.h"
#include "providers/photos/photo_providers.h"
#include "state/state.h"
#include "unkept_setting.h"
#include "widget_photo_tile.h"
#include "widgets/text_view.h"

#include <QVBoxLayout>

using namespace Qt::Literals::StringLiterals;

namespace velto {

namespace {

constexpr TextLook kIntroLook{&AppTextTheme::bodyMedium, &VeltoColors::inkSoft};
constexpr TextLook kNoteLook{&AppTextTheme::bodySmall, &VeltoColors::inkMuted};
constexpr TextLook kHeadingLook{&AppTextTheme::titleSmall, &AppColorScheme::onSurface, 16, QFont::Bold};

} // namespace

// The callback given to m_busy runs showAll(), which uses the editor, note and tile pointers
// initialised after it. The flag must therefore not change before the constructor has set them.
CalendarBackgroundSettingsBody::CalendarBackgroundSettingsBody(state::Container &container, QWidget *parent)
    : QWidget(parent), m_container(container), m_busy([this](bool) { showAll(); }),
      m_calendarEditor(new BackgroundEditor(u"cal-bg"_s, u"사진을 골라 달력 배경으로 써 보세요"_s)),
      m_privacyNote(new TextView(u"사진은 이 기기에만 저장돼요. 친구에게는 보이지 않아요."_s, kNoteLook)),
      m_desktop(new WidgetPhotoTile(WidgetKind::desktop))
{
    setObjectName(u"calendar-background-settings"_s);
    auto *intro = new TextView(u"내 사진을 캘린더의 달력 뒤에 깔아요."_s, kIntroLook);
    intro->setWrapped(true);
    m_privacyNote->setWrapped(true);
    auto *widgetsText =
        new TextView(u"위젯마다 달력과 같은 사진을 쓰거나, 그 위젯만의 다른 사진을 고를 수 있어요."_s, kIntroLook);
    widgetsText->setWrapped(true);

    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(12);
    column->addWidget(intro);
    column->addWidget(m_calendarEditor);
    column->addWidget(m_privacyNote);
    column->addSpacing(12);
    column->addWidget(new TextView(u"위젯 배경"_s, kHeadingLook));
    column->addWidget(widgetsText);
    column->addWidget(m_desktop);

    connect(m_calendarEditor, &BackgroundEditor::changed, this, [this](const CalendarBackground &background) {
        tellUnkept(this, m_container.notifier(calendarBackgroundProvider).update(background));
    });
    connect(m_calendarEditor, &BackgroundEditor::pickRequested, this, [this] { pickCalendar(); });
    connect(m_calendarEditor, &BackgroundEditor::removeRequested, this, [this] { removeCalendar(); });
    connect(m_desktop, &WidgetPhotoTile::changed, this, [this](const WidgetPhoto &photo) {
        tellUnkept(this, m_container.notifier(widgetPhotosProvider).update(WidgetKind::desktop, photo));
    });
    connect(m_desktop->editor(), &BackgroundEditor::pickRequested, this, [this] { pickWidget(WidgetKind::desktop); });
    connect(m_desktop->editor(), &BackgroundEditor::removeRequested, this,
            [this] { removeWidget(WidgetKind::desktop); });

    // All three values are stored before showAll() runs, because a picture's path needs both the
    // folder and the file name.
    container.watcher(this)->watchAll(
        calendarBackgroundProvider, widgetPhotosProvider, photoDirProvider,
        [this](const CalendarBackground &calendar, const WidgetPhotos &widgets, const state::AsyncValue<QString> &dir) {
            m_calendar = calendar;
            m_widgets = widgets;
            m_folder = dir.latest();
            showAll();
        });
}

std::optional<QString> CalendarBackgroundSettingsBody::fileOf(const CalendarBackground &background) const
{
    // Empty while the folder isn't known yet, so callers must cope with a picture that has a name
    // but no path.
    return photoFilePath(m_folder, background.fileName);
}

void CalendarBackgroundSettingsBody::showAll()
{
    m_calendarEditor->showBackground(m_calendar, fileOf(m_calendar), m_busy.isSet());
    // Follows the stored file name, not the resolved path, so the note is already there while the
    // folder is still loading.
    m_privacyNote->setVisible(m_calendar.fileName.has_value());
    // The tile gets the path of the widget's own picture only. Whether the calendar has a picture
    // is passed beside it, since a widget may share that one.
    const WidgetPhoto desktop = m_widgets.of(WidgetKind::desktop);
    m_desktop->showPhoto(desktop, m_calendar.fileName.has_value(), fileOf(desktop.own), m_busy.isSet());
}

ScreenAction CalendarBackgroundSettingsBody::pickCalendar()
{
    // The hold lives in the coroutine's frame, so it spans the await below and ends when the
    // coroutine does. A second pick started meanwhile gets no hold and returns at once.
    const std::optional<BusyFlag::Hold> busy = m_busy.hold();
    if (!busy)
        co_return;
    QCoro::Task<std::optional<PictureSaved>> taking = takeCalendarPicture(m_container);
    const std::optional<PictureSaved> saved = co_await std::move(taking);
    tellPictureSaved(this, saved);
}

void CalendarBackgroundSettingsBody::removeCalendar()
{
    tellPictureSaved(this, dropCalendarPicture(m_container));
}

ScreenAction CalendarBackgroundSettingsBody::pickWidget(WidgetKind kind)
{
    // Takes the same flag as pickCalendar(). The kind is passed by value, so it stays valid in the
    // frame across the await.
    const std::optional<BusyFlag::Hold> busy = m_busy.hold();
    if (!busy)
        co_return;
    QCoro::Task<std::optional<PictureSaved>> taking = takeWidgetPicture(m_container, kind);
    const std::optional<PictureSaved> saved = co_await std::move(taking);
    tellPictureSaved(this, saved);
}

void CalendarBackgroundSettingsBody::removeWidget(WidgetKind kind)
{
    tellPictureSaved(this, dropWidgetPicture(m_container, kind));
}

} // namespace velto
