#include "models/photo_file_name.h"

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

namespace velto {
namespace {

TEST(PhotoFileName, TheThumbnailIsPrefixed)
{
    EXPECT_EQ(thumbFileName(u"3f1c2d4e-5a6b-4c7d-8e9f-0a1b2c3d4e5f.jpg"_s),
              u"t_3f1c2d4e-5a6b-4c7d-8e9f-0a1b2c3d4e5f.jpg"_s);
    EXPECT_EQ(thumbFileName(u"t_a.jpg"_s), u"t_t_a.jpg"_s);
}

TEST(PhotoFileName, OnlyTheProgramsOwnBareNamesAreAccepted)
{
    const QString uuid = u"3f1c2d4e-5a6b-4c7d-8e9f-0a1b2c3d4e5f"_s;
    const std::pair<QString, bool> cases[] = {
        {uuid + u".jpg"_s, true},
        {u"t_"_s + uuid + u".jpg"_s, true},
        {u"t_t_"_s + uuid + u".jpg"_s, true},
        {uuid.toUpper() + u".jpg"_s, true},
        {uuid + u".JPG"_s, false},
        {uuid + u".png"_s, false},
        {uuid, false},
        {u""_s, false},
        {u"../"_s + uuid + u".jpg"_s, false},
        {u"/tmp/"_s + uuid + u".jpg"_s, false},
        {u"photos/"_s + uuid + u".jpg"_s, false},
        {u"..\\"_s + uuid + u".jpg"_s, false},
        {u"C:"_s + uuid + u".jpg"_s, false},
        {uuid + u".jpg"_s + QChar(0), false},
        {uuid + u".jpg\n"_s, false},
        {u"x_"_s + uuid + u".jpg"_s, false},
        {u"3f1c2d4e-5a6b-4c7d-8e9f-0a1b2c3d4e5.jpg"_s, false},
        {u"3f1c2d4e5a6b4c7d8e9f0a1b2c3d4e5f.jpg"_s, false},
        {u".."_s, false},
    };
    for (const auto &[name, accepted] : cases)
        EXPECT_EQ(isPhotoFileName(name), accepted) << name.toStdString();
}

} // namespace
} // namespace velto
