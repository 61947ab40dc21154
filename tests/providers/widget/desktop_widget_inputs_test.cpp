/*
 * Checks which stored background names the desktop card's inputs turn into a picture path. Each
 * case builds a container whose event, theme, note, birthday and account providers hold empty
 * values, so the outcome depends on the stored name and the photo folder alone.
 */
#include "providers/account/account_providers.h"
#include "providers/data/data_providers.h"
#include "providers/friends/birthday_providers.h"
#include "providers/photos/photo_providers.h"
#include "providers/widget/desktop_widget_inputs.h"
#include "state/container.h"
#include "state/override.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

namespace velto {
namespace {

// The desktop card's picture comes from a name in the preference file, which anybody may have
// edited: only a name of the program's own, and no link, becomes a path in the photo folder.
TEST(DesktopWidgetPicture, OnlyAStoredNameOfTheProgramsOwnBecomesAPath)
{
    const QTemporaryDir photos;
    ASSERT_TRUE(photos.isValid());
    // The link has a name of the same form as the accepted wphoto_desktop_1.jpg, so its refusal
    // has to come from its being a link.
    ASSERT_TRUE(QFile::link(u"/etc/passwd"_s, photos.filePath(u"wphoto_desktop_9.jpg"_s)));
    struct Case {
        QString stored;
        bool shown;
    };
    // Neither accepted name has a file in the new folder: the path is given without the picture
    // having to exist.
    const Case cases[] = {
        {u"wphoto_desktop_1.jpg"_s, true}, {u"cal_bg_2.jpg"_s, true},          {u"../../etc/passwd"_s, false},
        {u"/etc/passwd"_s, false},         {u"wphoto_desktop_9.jpg"_s, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.stored.toStdString());
        // A new container for each case keeps a value computed for one name from being read for
        // the next.
        state::Container container(
            {state::overrideValue(eventsProvider, state::AsyncValue<QList<Event>>::data({})),
             state::overrideValue(themesProvider, state::AsyncValue<QList<EventTheme>>::data({})),
             state::overrideValue(notesProvider, state::AsyncValue<QList<DayNote>>::data({})),
             state::overrideValue(birthdayEntriesProvider, QList<BirthdayEntry>{}),
             state::overrideValue(authServiceProvider, std::shared_ptr<AuthService>()),
             state::overrideValue(photoDirProvider, state::AsyncValue<QString>::data(photos.path())),
             state::overrideValue(desktopWidgetBackgroundProvider,
                                  std::optional(CalendarBackground{.fileName = c.stored}))});
        const DesktopWidgetInputs inputs = container.read(desktopWidgetInputsProvider);
        // A refused name must give no value at all, which is not the same as an empty path.
        EXPECT_EQ(inputs.photoFile,
                  c.shown ? std::optional(QDir(photos.path()).filePath(c.stored)) : std::optional<QString>());
    }
}

} // namespace
} // namespace velto
