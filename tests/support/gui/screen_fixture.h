#pragma once

#include "state/state.h"
#include "support/gui/awaited.h"
#include "support/gui/pointer.h"
#include "support/gui/reduced_motion.h"
#include "support/gui/render_file.h"
#include "support/gui/render_look.h"
#include "support/quiet_tours.h"
#include "support/settle.h"
#include "support/test_values.h"
#include "support/virtual_scheduler.h"
#include "theme/theme_scope.h"
#include "widgets/feedback/message_bar.h"
#include "widgets/frame/navigator.h"
#include "widgets/frame/page.h"
#include "widgets/frame/state_scope.h"

#include <QVBoxLayout>
#include <QWidget>

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <iterator>
#include <memory>
#include <ostream>
#include <vector>

namespace velto::test {

// The window every GUI test shows its view in, as the program's root view makes it: a navigator
// filling it with the view as its first page, the message bar over it and the container (when the test
// made one) as its state scope. Motion is reduced and the container's and the messages' timers run on
// virtual time. The widgets go before the container, and both before what the test gave the container.
class ScreenTest : public ::testing::Test
{
public:
    [[nodiscard]] static AppTheme lightTheme(AppFont font = AppFont::gowunBatang)
    {
        return AppTheme::light(VeltoThemeChoice::morning, font);
    }
    [[nodiscard]] static AppTheme darkTheme(AppFont font = AppFont::gowunBatang)
    {
        return AppTheme::dark(VeltoThemeChoice::morning, font);
    }
    [[nodiscard]] static AppTheme themeFor(const RenderLook &look) { return look.theme(); }

protected:
    static constexpr QSize kWideWindow{1280, 720};
    static constexpr QSize kNarrowWindow{400, 800};

    void TearDown() override { closeContainer(); }

    // The container the views are built over, in place of an earlier one, whose window goes first.
    // Guided tours stay off unless the test gives tour prefs of its own, so that none covers the
    // screen under test once its time has come.
    state::Container &makeContainer(std::vector<state::Override> overrides = {})
    {
        closeWindow();
        // The test's own overrides after the quiet tours, so that its tour prefs win.
        std::vector<state::Override> all;
        all.reserve(overrides.size() + 1);
        all.push_back(withoutAutomaticTours());
        std::ranges::move(overrides, std::back_inserter(all));
        if (m_container)
            m_earlierContainers.push_back(std::move(m_container));
        m_container = std::make_unique<state::Container>(std::move(all), m_scheduler);
        return *m_container;
    }
    [[nodiscard]] state::Container &container() const { return *m_container; }

    // Shows the view as the first page of a new window's navigator, in place of an earlier window,
    // in the fixture's look unless the test gives one.
    template <typename S>
    S *show(S *view, QSize size = kWideWindow)
    {
        return show(view, size, m_look);
    }
    template <typename S>
    S *show(S *view, QSize size, const AppTheme &theme)
    {
        m_window = std::make_unique<QWidget>();
        m_navigator = new Navigator(view);
        auto *box = new QVBoxLayout(m_window.get());
        box->setContentsMargins(0, 0, 0, 0);
        box->addWidget(m_navigator);
        m_messages = new MessageBar(*m_scheduler, m_window.get());
        if (m_container)
            setStateScope(m_window.get(), *m_container);
        setTheme(m_window.get(), theme);
        m_window->resize(size);
        m_window->show();
        settle();
        return view;
    }
    // Shows a blank page, m_page, to open sheets, dialogs and pages from.
    Page *showPage(QSize size = kWideWindow) { return m_page = show(new Page, size); }

    void closeWindow()
    {
        m_window.reset();
        m_navigator = nullptr;
        m_page = nullptr;
        m_messages = nullptr;
        settleEvents();
    }

    void closeContainer()
    {
        closeWindow();
        m_container.reset();
        m_earlierContainers.clear();
    }

    void useTheme(const AppTheme &theme)
    {
        setTheme(m_window.get(), theme);
        settleEvents();
    }
    void resizeWindow(QSize size)
    {
        m_window->resize(size);
        settle();
    }

    // Runs what is queued and what the scheduler has due, without moving its clock.
    virtual void settle() { test::settle(*m_scheduler); }
    void advance(std::chrono::milliseconds span)
    {
        settle();
        m_scheduler->advance(span);
        settle();
    }
    // Settles until `done` holds, for answers that come over real sockets or other threads.
    [[nodiscard]] bool settleUntil(const std::function<bool()> &done)
    {
        return test::settleUntil(done, [this] { settle(); });
    }

    template <typename W = QWidget>
    [[nodiscard]] W *find(const QString &key) const
    {
        return findByKey<W>(m_window.get(), key);
    }
    [[nodiscard]] bool has(const QString &key) const
    {
        const QWidget *found = m_window->findChild<QWidget *>(key);
        return found != nullptr && found->isVisibleTo(m_window.get());
    }
    void tap(const QString &key) { tap(find(key)); }
    void tap(QWidget *widget)
    {
        ASSERT_NE(widget, nullptr);
        m_pointer.tap(widget);
        settle();
    }

    // The message on the window's message bar, empty when none is shown.
    [[nodiscard]] QString messageText() const { return m_messages->currentText(); }

    // The window as drawn now, also written to build/renders/ under `name`.
    QImage render(const QString &name)
    {
        settle();
        const QImage picture = m_window->grab().toImage();
        saveRender(picture, name);
        return picture;
    }

    // The colour drawn in the picture at a point of the widget keyed `key`.
    [[nodiscard]] QColor colorAt(const QImage &picture, const QString &key, QPoint at) const
    {
        const QWidget *widget = find(key);
        return widget == nullptr ? QColor() : picture.pixelColor(widget->mapTo(m_window.get(), at));
    }

    std::shared_ptr<VirtualScheduler> m_scheduler = std::make_shared<VirtualScheduler>();
    ReducedMotion m_reducedMotion;
    Pointer m_pointer;
    // The look a window is shown in unless the test gives one.
    AppTheme m_look = lightTheme();
    std::unique_ptr<state::Container> m_container;
    // The containers made before the current one live on until the test ends, as the program's one
    // container does: a closed screen's write still under way (a room marked read over the local
    // backend, say) ends in the container it was started from.
    std::vector<std::unique_ptr<state::Container>> m_earlierContainers;
    std::unique_ptr<QWidget> m_window;
    Navigator *m_navigator = nullptr;
    // The page sheets and dialogs open from: the blank one showPage shows, or a test's own.
    Page *m_page = nullptr;
    MessageBar *m_messages = nullptr;
};

} // namespace velto::test
