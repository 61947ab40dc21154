/*
 * Checks how photo file names are made, how a thumbnail's name is derived and which names are
 * accepted, then how accepted names split into day photos and settings pictures.
 */
#include "models/photo_file_name.h"

#include <QSet>

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

namespace velto {
namespace {

TEST(PhotoFileName, NewNamesAreUniqueUuidJpegsOfTheProgramsForm)
{
    QSet<QString> names;
    for (int i = 0; i < 50; ++i) {
        const QString name = newPhotoFileName();
        EXPECT_TRUE(name.endsWith(u".jpg"_s)) << name.toStdString();
        // A UUID without braces has 36 characters and the ending has 4.
        EXPECT_EQ(name.size(), 36 + 4);
        // The version digit follows 8 digits, a dash, 4 digits and a dash, which puts it at index
        // 14.
        EXPECT_EQ(name[14], u'4') << "a version 4 UUID";
        EXPECT_TRUE(isPhotoFileName(name)) << name.toStdString();
        EXPECT_TRUE(isPhotoFileName(thumbFileName(name)));
        names.insert(name);
    }
    // The set drops duplicates, so a repeated name would make it smaller.
    EXPECT_EQ(names.size(), 50);
}

TEST(PhotoFileName, ThumbnailIsPrefixedEvenTwice)
{
    // The prefix is added without looking for one, so thumbFileName must get the photo's own name;
    // the doubled form is refused by isPhotoFileName.
    EXPECT_EQ(thumbFileName(u"a.jpg"_s), u"t_a.jpg"_s);
    EXPECT_EQ(thumbFileName(u"t_a.jpg"_s), u"t_t_a.jpg"_s);
}

// Names come from backend rows and preference files: only the program's own forms pass.
TEST(PhotoFileName, AcceptsOnlyTheProgramsOwnForms)
{
    // The whole text has to match, which is why path parts before or after a good name, a second
    // ending and a trailing new line are refused. Upper-case hex digits fail too. The numbered
    // forms need at least one digit and nothing but digits, and wphoto takes month, list or
    // desktop.
    const std::pair<const char *, bool> cases[] = {
        {"0f8fad5b-d9cb-469f-a165-70867728950e.jpg", true},
        {"t_0f8fad5b-d9cb-469f-a165-70867728950e.jpg", true},
        {"cal_bg_1712345678901.jpg", true},
        {"chat_bg_1712345678901234.jpg", true},
        {"wphoto_month_1712345678901.jpg", true},
        {"wphoto_list_1.jpg", true},
        {"wphoto_desktop_22.jpg", true},
        {"", false},
        {"../../.bashrc", false},
        {"../otherUser/0f8fad5b-d9cb-469f-a165-70867728950e.jpg", false},
        {"0f8fad5b-d9cb-469f-a165-70867728950e.jpg/../x", false},
        {"/etc/passwd", false},
        {"0f8fad5b-d9cb-469f-a165-70867728950e.png", false},
        {"0F8FAD5B-D9CB-469F-A165-70867728950E.jpg", false},
        {"0f8fad5b-d9cb-469f-a165-70867728950e.jpg\n", false},
        {"t_t_0f8fad5b-d9cb-469f-a165-70867728950e.jpg", false},
        {"wphoto_other_1.jpg", false},
        {"cal_bg_.jpg", false},
        {"cal_bg_12a.jpg", false},
        {"chat_bg_1.jpg.exe", false},
        {"photo.jpg", false},
    };
    for (const auto &[name, accepted] : cases)
        EXPECT_EQ(isPhotoFileName(QString::fromUtf8(name)), accepted) << name;
}

// The start's sweep takes each kind by its own rule.
TEST(PhotoFileName, TellsTheSettingsPicturesFromTheDayPhotos)
{
    struct Case {
        const char *name;
        bool dayPhoto;
        bool settingsPicture;
    };
    // A thumbnail prefix is known for day photos alone, so t_cal_bg_1.jpg belongs to neither kind.
    // No row is both.
    const Case cases[] = {
        {"0f8fad5b-d9cb-469f-a165-70867728950e.jpg", true, false},
        {"t_0f8fad5b-d9cb-469f-a165-70867728950e.jpg", true, false},
        {"cal_bg_1712345678901.jpg", false, true},
        {"chat_bg_1712345678901234.jpg", false, true},
        {"wphoto_desktop_22.jpg", false, true},
        {"t_cal_bg_1.jpg", false, false},
        {"wphoto_other_1.jpg", false, false},
        {"notes.txt", false, false},
    };
    for (const Case &c : cases) {
        const QString name = QString::fromUtf8(c.name);
        EXPECT_EQ(isDayPhotoFileName(name), c.dayPhoto) << c.name;
        EXPECT_EQ(isSettingsPictureFileName(name), c.settingsPicture) << c.name;
    }
}

} // namespace
} // namespace velto
