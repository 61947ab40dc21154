#include "screens/sharing/share_or_say.h"
#include "support/gui/screen_fixture.h"
#include "support/recording_sharers.h"

#include <QWidget>

#include <gtest/gtest.h>

#include <memory>

using namespace Qt::Literals::StringLiterals;

namespace velto {
namespace {

const QString kTextFailed = u"공유하지 못했어요. 다시 시도해 주세요"_s;
const QString kPhotoFailed = u"사진을 공유하지 못했어요"_s;

// A screen in a window with its message bar, as every screen that shares has it.
class ShareOrSayTest : public test::ScreenTest
{
protected:
    ShareOrSayTest() { show(m_screen); }

    [[nodiscard]] QString said()
    {
        settle();
        return m_messages->currentText();
    }

    QWidget *m_screen = new QWidget;
};

TEST_F(ShareOrSayTest, AMissingOrRefusingTextSharerIsToldAsTheFailure)
{
    struct Case {
        const char *name;
        bool present;
        bool refuses;
        QString said;
    };
    const Case cases[] = {
        {"no sharer at hand", false, false, kTextFailed},
        {"a sharer that could do nothing", true, true, kTextFailed},
        {"a sharer that took it", true, false, u"복사했어요"_s},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        auto sharer = std::make_shared<test::RecordingTextSharer>();
        sharer->refuse = c.refuses;
        shareOrSay(m_screen, c.present ? sharer : nullptr, u"초대합니다"_s, u"복사했어요"_s);
        EXPECT_EQ(said(), c.said);
        EXPECT_EQ(sharer->shared, c.present ? QStringList{u"초대합니다"_s} : QStringList{});
    }
}

TEST_F(ShareOrSayTest, AMissingOrRefusingPhotoSharerOrAMissingFileIsToldAsTheFailure)
{
    struct Case {
        const char *name;
        bool present;
        bool fails;
        std::optional<QString> path;
        QString said;
    };
    const Case cases[] = {
        {"no sharer at hand", false, false, u"/photos/a.jpg"_s, kPhotoFailed},
        {"no file to share", true, false, std::nullopt, kPhotoFailed},
        {"a sharer that could do nothing", true, true, u"/photos/a.jpg"_s, kPhotoFailed},
        {"a sharer that took it", true, false, u"/photos/a.jpg"_s, u"복사했어요"_s},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        auto sharer = std::make_shared<test::RecordingSharer>();
        sharer->fails = c.fails;
        shareOrSay(m_screen, c.present ? sharer : nullptr, c.path, u"복사했어요"_s);
        EXPECT_EQ(said(), c.said);
        EXPECT_EQ(sharer->shared.size(), c.present && c.path ? 1 : 0);
    }
}

} // namespace
} // namespace velto
