/*
 * Runs the picker against a FakePortal on a private bus and checks what it asks for, how the
 * answer reaches the caller and when Qt's dialog takes over. A test that wants the portal calls
 * startPortal() before pick(), then portalAsked() before it reads or answers the request. Requests
 * and answers travel over the bus, so their effects are waited for instead of checked at once. The
 * caller's result lands in m_picked.
 */
#include "fake_portal.h"
#include "file_dialogs.h"
#include "pictures_home.h"
#include "portal_file_chooser.h"
#include "private_session_bus.h"
#include "support/settle.h"
#include "support/test_values.h"

#include <QApplication>
#include <QDBusArgument>
#include <QFile>
#include <QFileDialog>
#include <QWidget>

#include <gtest/gtest.h>

#include <memory>
#include <optional>

using namespace Qt::Literals::StringLiterals;

namespace velto {
namespace {

using engine::FileDialogs;
using engine::FileKinds;
using engine::PortalFilter;
using engine::PortalFilterRule;

// No MIME type is given for "pvr", so that kind can only be offered by its ending.
const FileKinds kKinds{.mimeTypes = {u"image/png"_s, u"image/x-exr"_s}, .endings = {u"png"_s, u"exr"_s, u"pvr"_s}};

// The picker over a window, with the desktop's portal on a bus of the test's own.
class PortalPickerTest : public testing::Test
{
protected:
    // A fatal failure in SetUp makes the test body be skipped, so no test runs without a bus.
    void SetUp() override { ASSERT_FALSE(m_bus.address().isEmpty()) << m_bus.failure().toStdString(); }

    void startPortal(bool withFileChooser = true)
    {
        m_portal = std::make_unique<test::FakePortal>(m_bus.connect(u"portal"_s), withFileChooser);
    }

    void pick()
    {
        m_dialogs->pickImages(kKinds, [this](const QStringList &paths) { m_picked = paths; });
    }

    // Reads the portal, so startPortal() must have been called before.
    [[nodiscard]] bool portalAsked() const
    {
        return test::settleUntil([this] { return !m_portal->requests().isEmpty(); });
    }

    // The dialog opens only once the attempt to reach the portal has failed, so it is polled for;
    // null means that it never came.
    [[nodiscard]] QFileDialog *qtDialog() const
    {
        QFileDialog *dialog = nullptr;
        (void)test::settleUntil([&] {
            dialog = m_window.findChild<QFileDialog *>(u"pick-images"_s);
            return dialog != nullptr;
        });
        return dialog;
    }

    test::PicturesHome m_home;
    test::PrivateSessionBus m_bus;
    std::unique_ptr<test::FakePortal> m_portal;
    QWidget m_window;
    // Held by pointer so that a test can destroy the picker while a request is still open.
    std::unique_ptr<FileDialogs> m_dialogs =
        std::make_unique<FileDialogs>(m_window, [this] { return m_bus.connect(u"program"_s); });
    std::optional<QStringList> m_picked;
};

TEST_F(PortalPickerTest, AsksTheDesktopsChooserForSeveralPicturesInThePicturesFolder)
{
    startPortal();
    pick();
    ASSERT_TRUE(portalAsked());
    // Refers into the portal's list and holds only while no further request is added.
    const test::FakePortal::Request &asked = m_portal->requests().constFirst();
    EXPECT_EQ(asked.title, u"이미지 선택"_s);
    EXPECT_EQ(asked.parentWindow, QString()) << "no X11 window to name on this platform";
    EXPECT_EQ(asked.options.value(u"multiple"_s), QVariant(true));
    EXPECT_EQ(asked.options.value(u"modal"_s), QVariant(true));
    QByteArray folder = QFile::encodeName(m_home.pictures());
    // A QByteArray does not count its own terminator, so the zero that has to travel over the bus
    // is added as a real byte.
    folder.append('\0');
    EXPECT_EQ(asked.options.value(u"current_folder"_s).toByteArray(), folder) << "a byte string ending in a zero";

    // The pictures by their types and, for a kind the desktop has no type for, by their names;
    // then every file.
    QList<PortalFilter> filters;
    // A list of structures inside a D-Bus variant arrives still packed as a QDBusArgument and has
    // to be unpacked by hand.
    asked.options.value(u"filters"_s).value<QDBusArgument>() >> filters;
    // The rules come in a fixed order, first the types and then the endings, so "png" is offered
    // both ways and "pvr" by its ending alone.
    const PortalFilter pictures{.name = u"이미지"_s,
                                .rules = {{PortalFilterRule::mimeType, u"image/png"_s},
                                          {PortalFilterRule::mimeType, u"image/x-exr"_s},
                                          {PortalFilterRule::glob, u"*.png"_s},
                                          {PortalFilterRule::glob, u"*.exr"_s},
                                          {PortalFilterRule::glob, u"*.pvr"_s}}};
    const PortalFilter everything{.name = u"모든 파일"_s, .rules = {{PortalFilterRule::glob, u"*"_s}}};
    EXPECT_EQ(filters, (QList<PortalFilter>{pictures, everything}));
    PortalFilter current;
    asked.options.value(u"current_filter"_s).value<QDBusArgument>() >> current;
    EXPECT_EQ(current, pictures);

    EXPECT_EQ(m_window.findChild<QFileDialog *>(), nullptr) << "no dialog of Qt's as well";
    // With no QFileDialog present, this has to be some other modal widget that blocks the window
    // during the request.
    EXPECT_NE(QApplication::activeModalWidget(), nullptr) << "the window waits for the chooser";
    EXPECT_FALSE(m_picked.has_value());
}

TEST_F(PortalPickerTest, GivesThePathsTheDesktopsChooserReturnsInItsOrder)
{
    startPortal();
    pick();
    ASSERT_TRUE(portalAsked());
    // The escapes decode to "사진" and a space. The web address is dropped, so three URIs give two
    // paths.
    m_portal->answer(0, {u"file:///home/a/%EC%82%AC%EC%A7%84/b.jpg"_s, u"file:///home/a/a%20b.png"_s,
                         u"https://example.com/c.png"_s});
    ASSERT_TRUE(test::settleUntil([this] { return m_picked.has_value(); }));
    EXPECT_EQ(*m_picked, (QStringList{u"/home/a/사진/b.jpg"_s, u"/home/a/a b.png"_s})) << "local files only";
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr) << "the window takes input again";
}

TEST_F(PortalPickerTest, ACancelledChooserGivesNothingAndNoOtherDialog)
{
    // Cancelled and ended otherwise look the same to the caller: an empty list, and no dialog of
    // Qt's.
    for (const uint response : {1U, 2U}) {
        SCOPED_TRACE(response);
        // A fresh portal has no requests yet; with the first turn's request still listed,
        // portalAsked() would succeed at once.
        startPortal();
        m_picked.reset();
        pick();
        ASSERT_TRUE(portalAsked());
        m_portal->answer(response);
        ASSERT_TRUE(test::settleUntil([this] { return m_picked.has_value(); }));
        EXPECT_TRUE(m_picked->isEmpty());
        EXPECT_EQ(m_window.findChild<QFileDialog *>(), nullptr);
        // Destroyed before the next turn because startPortal() builds the new portal before the
        // assignment drops the old one, and the two would compete for one service name.
        m_portal.reset();
    }
}

TEST_F(PortalPickerTest, WithoutTheDesktopsChooserQtsDialogOpensInThePicturesFolder)
{
    // In the first turn nobody owns the portal's name; in the second the name is there but no
    // chooser object answers.
    for (const bool portalWithoutChooser : {false, true}) {
        SCOPED_TRACE(portalWithoutChooser);
        if (portalWithoutChooser)
            startPortal(false);
        pick();
        QFileDialog *dialog = qtDialog();
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(dialog->directory().absolutePath(), m_home.pictures());
        // The widget that blocked the window during the request must be gone, or it would keep
        // input from the dialog.
        EXPECT_EQ(QApplication::activeModalWidget(), dialog) << "only Qt's dialog holds the window";
        dialog->reject();
        ASSERT_TRUE(m_picked.has_value());
        EXPECT_TRUE(m_picked->isEmpty());
        m_picked.reset();
        // The next turn searches by the same object name, so anything left pending from this
        // dialog is worked off first.
        test::settleEvents();
    }
}

TEST_F(PortalPickerTest, WithoutABusQtsDialogOpensAtOnce)
{
    FileDialogs dialogs(m_window, [] { return QDBusConnection(u"no-such-bus"_s); });
    dialogs.pickImages(kKinds, [this](const QStringList &paths) { m_picked = paths; });
    // Searched without waiting, unlike qtDialog(): with no connection there is no reply to wait
    // for.
    auto *dialog = m_window.findChild<QFileDialog *>(u"pick-images"_s);
    ASSERT_NE(dialog, nullptr);
    dialog->reject();
    EXPECT_TRUE(m_picked.has_value());
}

TEST_F(PortalPickerTest, TheDesktopsChooserClosesWithThePicker)
{
    startPortal();
    pick();
    ASSERT_TRUE(portalAsked());
    // Copied, because it is compared later, inside the wait.
    const QString handle = m_portal->requests().constFirst().handle;
    // Destroys the picker with its request unanswered. The Close call still has to cross the bus,
    // so it is waited for.
    m_dialogs.reset();
    EXPECT_TRUE(test::settleUntil([&] { return m_portal->closed().contains(handle); }));
    EXPECT_FALSE(m_picked.has_value()) << "nobody is left to answer";
}

} // namespace
} // namespace velto
