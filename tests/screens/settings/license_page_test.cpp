/*
 * Checks the registered licences and the text pages that open from the about page. The licences
 * are registered once for the suite, and each test then shows a new about page and taps its way in
 * by widget keys. Opened pages stack up in the navigator, so a test has to go back, by maybePop or
 * by a key, before it can tap a row of the page beneath.
 */
#include "base/license_registry.h"
#include "screens/settings/about_settings_body.h"
#include "settings_fixture.h"
#include "support/gui/render_look.h"
#include "widgets/frame/navigator.h"
#include "widgets/text_view.h"

#include <QApplication>
#include <QTest>

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

namespace velto {
namespace {

class LicensePageTest : public test::SettingsTest
{
protected:
    // Runs once before the first test and not before each one; the list test compares the exact
    // number of entries.
    static void SetUpTestSuite() { registerLicensesAsAtStart(); }
};

TEST_F(LicensePageTest, ListsEveryComponentTheProgramShipsOrLinksWithItsText)
{
    // The order counts as well as the names: the position here is the registry index and also the
    // number in the row's key, so libexif, at index 6, is the row license-6.
    const QStringList components{u"라이브러리 · Qt"_s,
                                 u"라이브러리 · Qt SVG"_s,
                                 u"라이브러리 · Qt WebSockets"_s,
                                 u"라이브러리 · QCoro"_s,
                                 u"라이브러리 · QtKeychain"_s,
                                 u"라이브러리 · SQLite"_s,
                                 u"라이브러리 · libexif"_s,
                                 u"라이브러리 · libheif"_s,
                                 u"라이브러리 · OpenEXR"_s,
                                 u"라이브러리 · Imath"_s,
                                 u"라이브러리 · libpng"_s,
                                 u"라이브러리 · zlib"_s,
                                 u"라이브러리 · Fontconfig"_s,
                                 u"라이브러리 · ICU"_s,
                                 u"글꼴 · 고운바탕 (Gowun Batang)"_s,
                                 u"글꼴 · Pretendard"_s,
                                 u"글꼴 · 썬플라워 (Sunflower)"_s,
                                 u"글꼴 · 송명 (Song Myung)"_s,
                                 u"글꼴 · 개구 (Gaegu)"_s,
                                 u"글꼴 · Noto Emoji"_s,
                                 u"아이콘 · Material Icons"_s};
    const QList<LicenseEntry> &entries = licenseRegistry().entries();
    // Fatal, because the loop uses the registry's size to index components and would run past its
    // end if the registry held more.
    ASSERT_EQ(entries.size(), components.size());
    for (qsizetype i = 0; i < entries.size(); ++i) {
        EXPECT_EQ(entries[i].packages, QStringList{components[i]});
        // A floor of 200 characters catches an empty or cut-off text without fixing its wording.
        EXPECT_GT(entries[i].text().size(), 200) << components[i].toStdString();
    }

    makeSettingsContainer(std::nullopt);
    show(new AboutSettingsBody);
    tap(u"about-licenses"_s);
    ASSERT_TRUE(has(u"license-page"_s));
    EXPECT_EQ(find(u"license-0"_s)->accessibleName(), components[0]);
    tap(u"license-6"_s);
    ASSERT_TRUE(has(u"license-text-page"_s));
    EXPECT_TRUE(find<TextView>(u"license-text"_s)->text().contains(u"libexif"_s, Qt::CaseInsensitive));
}

TEST_F(LicensePageTest, TheListInEveryLook)
{
    makeSettingsContainer(std::nullopt);
    test::saveRenders(u"settings-licenses"_s, [this](const test::RenderLook &look) {
        // A new about page for each look, so every picture starts from the first page and not from
        // the licence list opened in the round before.
        show(new AboutSettingsBody, look.size, look.theme());
        tap(u"about-licenses"_s);
        EXPECT_TRUE(has(u"license-page"_s));
        settle();
        return m_window->grab().toImage();
    });
}

TEST_F(LicensePageTest, TheLegalRowsOpenTheirTexts)
{
    makeSettingsContainer(std::nullopt);
    show(new AboutSettingsBody);
    struct Case {
        QString row;
        QString title;
    };
    // Both rows open a page with the same title key, so only the title's text tells which document
    // came up.
    for (const Case &c : {Case{u"about-privacy"_s, u"개인정보 수집·이용"_s}, Case{u"about-terms"_s, u"이용약관"_s}}) {
        tap(c.row);
        EXPECT_EQ(find<TextView>(u"terms-title"_s)->text(), c.title);
        // The page has to be gone before the next round, whose row lies on the about page beneath
        // it.
        ASSERT_TRUE(m_navigator->maybePop());
        settle();
    }
}

// The text pages go back by the keys as by their back arrows, from where their keyboard is.
TEST_F(LicensePageTest, EscapeAndAltLeftGoBackFromTheTextPages)
{
    makeSettingsContainer(std::nullopt);
    show(new AboutSettingsBody);
    m_window->activateWindow();
    // QApplication::focusWidget() is null while no window of the program is active, and the key
    // presses below need a focused widget to go to.
    ASSERT_TRUE(QTest::qWaitForWindowActive(m_window.get()));
    // Sends the key to whatever holds the focus, as a real key press would go, and not to the page
    // directly. The ASSERT leaves only this lambda, so the test itself goes on after a failure
    // here.
    const auto press = [this](Qt::Key key, Qt::KeyboardModifiers modifiers) {
        QWidget *const focused = QApplication::focusWidget();
        ASSERT_NE(focused, nullptr);
        QTest::keyClick(focused, key, modifiers);
        settle();
    };
    struct Case {
        QString row;
        QString page;
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
    };
    const Case cases[] = {
        {u"about-terms"_s, u"terms-title"_s, Qt::Key_Left, Qt::AltModifier},
        {u"about-privacy"_s, u"terms-title"_s, Qt::Key_Escape, Qt::NoModifier},
        {u"about-licenses"_s, u"license-page"_s, Qt::Key_Escape, Qt::NoModifier},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.row.toStdString());
        tap(c.row);
        ASSERT_TRUE(has(c.page));
        press(c.key, c.modifiers);
        EXPECT_FALSE(has(c.page));
        // Depth 1 means that only the about page is left, which the next case needs in order to
        // find its row.
        EXPECT_EQ(m_navigator->depth(), 1);
    }

    // Two pages deep this time, to show that one key press closes just the uppermost page.
    tap(u"about-licenses"_s);
    tap(u"license-6"_s);
    ASSERT_TRUE(has(u"license-text-page"_s));
    press(Qt::Key_Left, Qt::AltModifier);
    EXPECT_FALSE(has(u"license-text-page"_s));
    EXPECT_TRUE(has(u"license-page"_s)) << "one page back";
    press(Qt::Key_Escape, Qt::NoModifier);
    // The first Escape closed the licence list; this one finds nothing left to close and must
    // leave the depth at 1.
    press(Qt::Key_Escape, Qt::NoModifier);
    EXPECT_EQ(m_navigator->depth(), 1) << "the first page stays";
    EXPECT_TRUE(has(u"about-licenses"_s));
}

} // namespace
} // namespace velto
