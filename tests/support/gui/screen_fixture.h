#pragma once

#include "state/state.h"
#include "support/gui/awaited.h"
#include "support/gui/pointer.h"
#include "support/gui/reduced_motion.h"
#include "support/gui/render_file.h"
#include "support/gui/render_look.h"
#include "support/settle.h"
#include "support/test_values.h"
#include "support/virtual_scheduler.h"
#include "theme/theme_scope.h"
#include "widgets/feedback/message_bar.h"
#include "widgets/frame/navigator.h"

#include <QVBoxLayout>
#include <QWidget>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <ostream>
#include <vector>

namespace velto::test {

// A window as the program has one: a navigator filling it with the screen under test as its first
// page, the message bar over it, motion reduced and the graph's and the messages' timers on
// virtual time. The widgets go before the graph does.
class ScreenTest : public ::testing::Test
{
protected:
    [[nodiscard]] static AppTheme lightTheme()
    {
        return AppTheme::light(VeltoThemeChoice::morning, AppFont::gowunBatang);
    }
    [[nodiscard]] static AppTheme darkTheme()
    {
        return AppTheme::dark(VeltoThemeChoice::morning, AppFont::gowunBatang);
    }

    // The graph the screens are built over; made once, before the first screen.
    state::Container &makeGraph(std::vector<state::Override> overrides)
    {
        m_container = std::make_unique<state::Container>(std::move(overrides), m_scheduler);
        return *m_container;
    }
    [[nodiscard]] state::Container &container() const { return *m_container; }

    // Shows the screen as the first page of the window's navigator.
    template <typename S>
    S *show(S *screen, QSize size = {1280, 720}, const AppTheme &theme = lightTheme())
    {
        m_window = std::make_unique<QWidget>();
        m_navigator = new Navigator(screen);
        auto *box = new QVBoxLayout(m_window.get());
        box->setContentsMargins(0, 0, 0, 0);
        box->addWidget(m_navigator);
        m_messages = new MessageBar(*m_scheduler, m_window.get());
        setTheme(m_window.get(), theme);
        m_window->resize(size);
        m_window->show();
        settle();
        return screen;
    }

    void settle() { test::settle(*m_scheduler); }
    // Settles until `done` holds, for answers that come over real sockets.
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
    void tap(const QString &key)
    {
        if (QWidget *widget = find(key))
            m_pointer.tap(widget);
        settle();
    }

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

    [[nodiscard]] static AppTheme themeFor(const RenderLook &look) { return look.theme(); }

    std::shared_ptr<VirtualScheduler> m_scheduler = std::make_shared<VirtualScheduler>();
    ReducedMotion m_reducedMotion;
    Pointer m_pointer;
    std::unique_ptr<state::Container> m_container;
    std::unique_ptr<QWidget> m_window;
    Navigator *m_navigator = nullptr;
    MessageBar *m_messages = nullptr;
};

} // namespace velto::test
