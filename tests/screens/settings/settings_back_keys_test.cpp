#include "screens/settings/settings_screen.h"
#include "settings_fixture.h"
#include "support/gui/keyboard_walk.h"
#include "support/gui/render_look.h"
#include "widgets/desktop/focus_ring.h"

#include <QAbstractScrollArea>
#include <QApplication>
#include <QTest>

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace Qt::Literals::StringLiterals;

namespace velto {
namespace {

constexpr QSize kWide{1400, 800};
constexpr QSize kNarrow{700, 800};

// Where the keyboard is when a back key comes: a control of the page, or the scroll area around it.
struct Holder {
    QString key;
    bool scrollArea = false;
};

// A page with a back arrow, opened from the hub by taps on these keys.
struct BackPage {
    const char *name;
    QSize window;
    QStringList taps;
    // Shown while the page is open.
    QString page;
    // Shown again once it went back.
    QString under;
    std::vector<Holder> holders;
};

struct Way {
    const char *name;
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
};

const Way kKeys[] = {{"Escape", Qt::Key_Escape, Qt::NoModifier}, {"Alt+Left", Qt::Key_Left, Qt::AltModifier}};

// The licence pages and the terms open over the whole hub, in a wide window as in a narrow one.
[[nodiscard]] std::vector<BackPage> overTheHub(QSize window)
{
    return {
        {"the licences",
         window,
         {u"settings-about"_s, u"about-licenses"_s},
         u"license-page"_s,
         u"about-licenses"_s,
         {{u"license-3"_s}, {u"license-3"_s, true}}},
        {"a licence's text",
         window,
         {u"settings-about"_s, u"about-licenses"_s, u"license-6"_s},
         u"license-text-page"_s,
         u"license-page"_s,
         {{u"license-text"_s, true}}},
        {"the terms",
         window,
         {u"settings-about"_s, u"about-terms"_s},
         u"terms-title"_s,
         u"about-terms"_s,
         {{u"terms-title"_s, true}}},
    };
}

[[nodiscard]] std::vector<BackPage> backPages()
{
    std::vector<BackPage> pages{
        // Wide, the font page stands in the display settings' place inside the hub's pane.
        {"the font page in the display settings' place",
         kWide,
         {u"settings-display"_s, u"display-font-row"_s},
         u"font-settings"_s,
         u"display-font-row"_s,
         {{u"font-gaegu"_s}}},
        {"a category's page",
         kNarrow,
         {u"settings-display"_s},
         u"settings-page-display"_s,
         u"settings-display"_s,
         {{u"theme-forest"_s}, {u"theme-forest"_s, true}}},
        {"the font page",
         kNarrow,
         {u"settings-display"_s, u"display-font-row"_s},
         u"font-settings-screen"_s,
         u"display-font-row"_s,
         {{u"font-gaegu"_s}, {u"font-gaegu"_s, true}}},
        {"the chat page with its field",
         kNarrow,
         {u"settings-chat"_s},
         u"settings-page-chat"_s,
         u"settings-chat"_s,
         {{u"chat-bg-hex"_s}, {u"chat-bg-hex"_s, true}}},
    };
    for (const QSize window : {kWide, kNarrow}) {
        for (BackPage &page : overTheHub(window))
            pages.push_back(std::move(page));
    }
    return pages;
}

class SettingsBackKeys : public test::SettingsTest
{
protected:
    static void SetUpTestSuite() { registerLicensesAsAtStart(); }

    SettingsScreen *openHub(QSize window, const AppTheme &theme = lightTheme())
    {
        useLocalStore(false);
        makeSettingsContainer(std::nullopt);
        auto *hub = show(new SettingsScreen(container()), window, theme);
        m_window->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(m_window.get()));
        return hub;
    }

    // From the hub, whatever the last page left open.
    void open(const BackPage &page)
    {
        while (m_navigator->maybePop())
            settle();
        for (const QString &key : page.taps)
            tap(key);
        ASSERT_TRUE(has(page.page));
    }

    [[nodiscard]] QWidget *holding(const Holder &holder) const
    {
        QWidget *control = find(holder.key);
        if (control == nullptr || !holder.scrollArea)
            return control;
        for (QWidget *outer = control->parentWidget(); outer != nullptr; outer = outer->parentWidget()) {
            if (qobject_cast<QAbstractScrollArea *>(outer) != nullptr)
                return outer;
        }
        return nullptr;
    }

    void press(const Way &way)
    {
        QWidget *const focused = QApplication::focusWidget();
        ASSERT_NE(focused, nullptr);
        QTest::keyClick(focused, way.key, way.modifiers);
        settle();
    }

    void expectWentBack(const BackPage &page)
    {
        EXPECT_FALSE(has(page.page));
        EXPECT_TRUE(has(page.under));
    }
};

// Every page with a back arrow goes back on the keys and the pointer's back button as by the arrow,
// with the keyboard where the page put it or on a control or scroll area inside it.
TEST_F(SettingsBackKeys, EveryPageWithABackArrowGoesBackByTheKeysAndThePointer)
{
    for (const BackPage &page : backPages()) {
        SCOPED_TRACE(std::string(page.name) + (page.window == kWide ? ", wide" : ", narrow"));
        openHub(page.window);
        for (const Way &way : kKeys) {
            SCOPED_TRACE(way.name);
            open(page);
            press(way);
            expectWentBack(page);
            for (const Holder &holder : page.holders) {
                SCOPED_TRACE(holder.key.toStdString() + (holder.scrollArea ? "'s scroll area" : ""));
                open(page);
                QWidget *inside = holding(holder);
                ASSERT_NE(inside, nullptr);
                inside->setFocus(Qt::TabFocusReason);
                press(way);
                expectWentBack(page);
            }
        }
        SCOPED_TRACE("the pointer's back button");
        open(page);
        QTest::mouseClick(holding(page.holders.front()), Qt::BackButton);
        settle();
        expectWentBack(page);
    }
}

// Opened from the keyboard, the font page hands the keyboard back to its row, whether it stood in
// the display settings' place or came as a page of its own.
TEST_F(SettingsBackKeys, TheFontPageGivesTheKeyboardBackToItsRow)
{
    test::saveRenders(u"settings-font-back-by-escape"_s, [this](const test::RenderLook &look) {
        if (!openHub(look.size, look.theme())->hasTwoPanes())
            tap(u"settings-display"_s);
        QWidget *row = find(u"display-font-row"_s);
        row->setFocus(Qt::TabFocusReason);
        test::pressKey(Qt::Key_Return);
        settle();
        EXPECT_TRUE(has(u"font-settings"_s));
        EXPECT_FALSE(row->isVisible());
        test::pressKey(Qt::Key_Escape);
        settle();
        EXPECT_FALSE(has(u"font-settings"_s));
        EXPECT_EQ(test::focusedKey(), u"display-font-row"_s);
        EXPECT_TRUE(showsFocusRing(*row));
        return m_window->grab().toImage();
    });
}

} // namespace
} // namespace velto
