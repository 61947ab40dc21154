#pragma once

#include "models/calendar_background.h"
#include "models/event.h"
#include "providers/data/data_providers.h"
#include "providers/look/calendar_background_providers.h"
#include "providers/photos/photo_providers.h"
#include "screens/calendar/month/month_grid.h"
#include "screens/calendar/month/weekday_row.h"
#include "screens/calendar/screen/calendar_screen.h"
#include "screens/photos/photo_attach_sheet.h"
#include "support/calendar_picture.h"
#include "support/fixed_now.h"
#include "support/gui/local_store_fixture.h"
#include "support/gui/render_look.h"
#include "support/gui/scripted_picker.h"
#include "support/test_pictures.h"
#include "support/wait_for_task.h"
#include "widgets/photo/calendar_backdrop.h"
#include "widgets/photo/calendar_photo_layer.h"

#include <QImage>

#include <algorithm>
#include <memory>
#include <optional>

namespace velto::test {

inline const QDate kCalendarToday(2025, 3, 12);

// The look the calendar tab's renders are drawn in.
[[nodiscard]] inline AppTheme calendarTabLook(const RenderLook &look)
{
    return look.dark ? ScreenTest::darkTheme(AppFont::pretendard) : ScreenTest::lightTheme(AppFont::pretendard);
}

// The program's window over the local store in a fresh data folder, with the calendar's clock on a
// Wednesday afternoon and the picture library in the test's hands.
class CalendarTabTest : public LocalStoreScreenTest
{
protected:
    CalendarTabTest()
    {
        m_look = lightTheme(AppFont::pretendard);
        makeContainer({state::overrideValue(photoPickerProvider, std::shared_ptr<PhotoPicker>(m_picker))});
    }

    template <typename Repository, typename Record>
    void store(const state::Provider<std::shared_ptr<Repository>> &repository, Record record)
    {
        waitForTask(m_container->read(repository)->save(std::move(record)));
        settle();
    }

    void store(QList<Event> events)
    {
        waitForTask(m_container->read(eventRepositoryProvider)->saveAll(std::move(events)));
        settle();
    }

    [[nodiscard]] QList<Event> stored() const { return m_container->read(eventsProvider).latestOr({}); }

    [[nodiscard]] static Event entry(const QString &id, const QString &title, QDate day,
                                     std::optional<QString> themeId = std::nullopt, QTime at = QTime(9, 0))
    {
        const QDateTime start(day, at);
        return Event{.id = id, .title = title, .startAt = start, .endAt = start.addSecs(3600), .themeId = themeId};
    }

    // Attaches `count` plain pictures through the sheet that `button` opens, as a person would:
    // the library gives them, the sheet's "담기" keeps them.
    void attachThrough(QWidget *button, int count, QColor color = QColor(0x4f, 0x7a, 0x9c))
    {
        ASSERT_NE(button, nullptr);
        const qsizetype before = m_container->read(photosProvider).latestOr({}).size();
        m_picker->next.clear();
        for (int i = 0; i < count; ++i) {
            QImage image(640, 480, QImage::Format_RGB32);
            image.fill(color.darker(100 + 20 * i));
            const QString path = m_data.filePath(QStringLiteral("pick-%1.jpg").arg(m_picks++));
            writeTestFile(path, encoded(image, "jpeg"));
            m_picker->next.append(path);
        }
        tap(button);
        tap(m_window->findChild<QWidget *>(QStringLiteral("photo-attach-library")));
        // The sheet reads the picks in the background before it can keep them.
        ASSERT_TRUE(settleUntil([this, count] {
            const auto *sheet = m_window->findChild<PhotoAttachSheet *>();
            return sheet != nullptr && sheet->picked().size() == count;
        }));
        tap(m_window->findChild<QWidget *>(QStringLiteral("photo-attach-done")));
        EXPECT_TRUE(settleUntil(
            [this, before, count] { return m_container->read(photosProvider).latestOr({}).size() == before + count; }));
    }

    // Attaches `count` plain pictures to the entry from the add button on its tile.
    void attachFromTile(const QString &eventId, int count, QColor color = QColor(0x4f, 0x7a, 0x9c))
    {
        attachThrough(m_window->findChild<QWidget *>(QStringLiteral("add-photo-") + eventId), count, color);
        const QList<DayPhoto> photos = m_container->read(photosProvider).latestOr({});
        EXPECT_EQ(std::count_if(photos.begin(), photos.end(),
                                [&eventId](const DayPhoto &photo) { return photo.eventId == eventId; }),
                  count);
    }

    // Lays the picture behind the calendar as the background settings store it: a file of its own
    // in the photo folder, at the settings' dim unless another is given.
    void setCalendarPicture(const QImage &picture, double dim = CalendarBackground().dim)
    {
        ASSERT_TRUE(settleUntil([this] { return m_container->read(photoDirProvider).hasValue(); }));
        storeCalendarPicture(*m_container, picture, QStringLiteral("cal_bg_%1.jpg").arg(m_picks++), dim);
        settle();
    }

    // The top of the widget, `height` high at most, in the window.
    [[nodiscard]] QRect topOf(const QWidget &widget, int height) const
    {
        return {widget.mapTo(m_window.get(), QPoint()), QSize(widget.width(), std::min(height, widget.height()))};
    }

    // The box of a weekday's name in the window.
    [[nodiscard]] QRect weekdayBox(const WeekdayRow &row, int column) const
    {
        const int from = row.width() * column / 7;
        const int to = row.width() * (column + 1) / 7;
        return {row.mapTo(m_window.get(), QPoint(from, 0)), QSize(to - from, row.height())};
    }

    // Whether the screen's grid stands on the background picture, decoded for its present size.
    [[nodiscard]] static bool drawsPicture(const CalendarScreen &screen)
    {
        const CalendarPhotoLayer *layer = screen.grid() != nullptr ? screen.grid()->backdrop()->layer() : nullptr;
        return layer != nullptr && !layer->picture().isNull() && !layer->isLoading();
    }

    FixedNow m_now{QDateTime(kCalendarToday, QTime(14, 20))};
    std::shared_ptr<ScriptedPicker> m_picker = std::make_shared<ScriptedPicker>();
    int m_picks = 0;
};

} // namespace velto::test
