#pragma once

#include "models/calendar_background.h"
#include "providers/look/calendar_background_providers.h"
#include "providers/photos/photo_providers.h"
#include "state/container.h"
#include "support/test_pictures.h"
#include "support/wait_for_task.h"

#include <QDir>
#include <QImage>

#include <array>

#include <gtest/gtest.h>

namespace velto::test {

// Lays `picture` behind the calendar as the background settings store it: a JPEG named `name` in
// the photo folder, which must be known, at `dim`.
inline void storeCalendarPicture(state::Container &container, const QImage &picture, const QString &name, double dim)
{
    writeTestFile(QDir(*container.read(photoDirProvider).latest()).filePath(name), encoded(picture, "jpeg"));
    EXPECT_TRUE(waitForTask(
        container.notifier(calendarBackgroundProvider).update(CalendarBackground{.fileName = name, .dim = dim})));
}

// A picture of one colour: a white and a black one are the ends any picture lies between.
struct PlainPicture {
    const char *name;
    QColor color;

    [[nodiscard]] QImage image() const
    {
        QImage picture(640, 480, QImage::Format_RGB32);
        picture.fill(color);
        return picture;
    }
    // "white-35", the picture and a dim as a render's name goes on.
    [[nodiscard]] QString nameAt(double dim) const
    {
        return QStringLiteral("%1-%2").arg(QLatin1String(name)).arg(qRound(dim * 100));
    }
};

inline const std::array<PlainPicture, 2> kWhiteAndBlack{{{"white", Qt::white}, {"black", Qt::black}}};
// The settings' default dim and none.
inline const std::array<double, 2> kDefaultDimAndNone{CalendarBackground().dim, 0};

} // namespace velto::test
