#include "base/library_licenses.h"
#include "base/license_registry.h"
#include "screens/settings/about_settings_body.h"
#include "settings_fixture.h"
#include "theme/font_licenses.h"
#include "widgets/frame/navigator.h"
#include "widgets/icons/icon_license.h"
#include "widgets/text_view.h"

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

namespace velto {
namespace {

class LicensePageTest : public test::SettingsTest
{
protected:
    static void SetUpTestSuite()
    {
        // As the start-up of a new process does: programs started by earlier tests in this process
        // have each added theirs.
        licenseRegistry() = LicenseRegistry{};
        registerLibraryLicenses();
        registerFontLicenses();
        registerIconLicense();
    }
};

TEST_F(LicensePageTest, ListsEveryComponentTheProgramShipsOrLinksWithItsText)
{
    const QStringList components{
        u"라이브러리 · Qt"_s,      u"라이브러리 · QCoro"_s,          u"라이브러리 · SQLite"_s,
        u"라이브러리 · libexif"_s, u"라이브러리 · QtKeychain"_s,     u"글꼴 · 고운바탕 (Gowun Batang)"_s,
        u"글꼴 · Pretendard"_s,    u"글꼴 · 썬플라워 (Sunflower)"_s, u"글꼴 · 송명 (Song Myung)"_s,
        u"글꼴 · 개구 (Gaegu)"_s,  u"글꼴 · Noto Emoji"_s,           u"아이콘 · Material Icons"_s};
    const QList<LicenseEntry> &entries = licenseRegistry().entries();
    ASSERT_EQ(entries.size(), components.size());
    for (qsizetype i = 0; i < entries.size(); ++i) {
        EXPECT_EQ(entries[i].packages, QStringList{components[i]});
        EXPECT_GT(entries[i].text().size(), 200) << components[i].toStdString();
    }

    makeSettingsContainer(std::nullopt);
    show(new AboutSettingsBody);
    tap(u"about-licenses"_s);
    ASSERT_TRUE(has(u"license-page"_s));
    EXPECT_EQ(find(u"license-0"_s)->accessibleName(), components[0]);
    tap(u"license-3"_s);
    ASSERT_TRUE(has(u"license-text-page"_s));
    EXPECT_TRUE(find<TextView>(u"license-text"_s)->text().contains(u"libexif"_s, Qt::CaseInsensitive));
}

TEST_F(LicensePageTest, TheLegalRowsOpenTheirTexts)
{
    makeSettingsContainer(std::nullopt);
    show(new AboutSettingsBody);
    struct Case {
        QString row;
        QString title;
    };
    for (const Case &c : {Case{u"about-privacy"_s, u"개인정보 수집·이용"_s}, Case{u"about-terms"_s, u"이용약관"_s}}) {
        tap(c.row);
        EXPECT_EQ(find<TextView>(u"terms-title"_s)->text(), c.title);
        ASSERT_TRUE(m_navigator->maybePop());
        settle();
    }
}

} // namespace
} // namespace velto
