#pragma once

#include "app_startup.h"
#include "data/database/local_database.h"
#include "providers/account/account_providers.h"
#include "providers/data/data_providers.h"
#include "screens/shell/auth_gate.h"
#include "state/container.h"
#include "support/gui/pointer.h"
#include "support/local_backend.h"
#include "support/quiet_tours.h"
#include "support/settle.h"
#include "support/tcp_relay.h"
#include "support/temp_app_data.h"
#include "support/virtual_scheduler.h"
#include "velto_app.h"
#include "widgets/auth/auth_field.h"
#include "widgets/motion/reduced_motion.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>
#include <utility>

namespace velto::test {

// The program started as the start-up does, by default on the local test backend: a client brought
// up on the session kept in this device's session folder, the graph and the root view on it. Timers
// run on virtual time; the network is real. A restart keeps the device: its preferences, session and
// local store, and the backend it was started with.
class ProgramTest : public ::testing::Test
{
protected:
    enum class Backend {
        reachable,
        // The local test backend behind m_relay, which the test can take out of reach.
        relayed,
        // Configured, but its client could not be brought up.
        unreachable,
        // Local-only use: no backend configured.
        none,
    };

    void SetUp() override
    {
        ASSERT_TRUE(m_data.isValid());
        ASSERT_TRUE(m_sessions.isValid());
    }

    void TearDown() override
    {
        quit();
        if (m_backend != Backend::none)
            LocalBackend::shared().control(QStringLiteral("reset"));
    }

    VeltoApp &start(Backend backend = Backend::reachable)
    {
        m_backend = backend;
        std::shared_ptr<backend::SupabaseClient> client;
        if (backend == Backend::reachable || backend == Backend::relayed) {
            if (backend == Backend::relayed && !m_relay)
                m_relay = std::make_unique<TcpRelay>(LocalBackend::shared().url());
            client = LocalBackend::shared().client(m_sessions.path(), {},
                                                   backend == Backend::relayed ? m_relay->url() : QUrl());
            waitForTask(client->initialize());
        }
        std::vector<state::Override> overrides = startupOverrides({}, client);
        overrides.push_back(state::overrideValue(supabaseConfiguredProvider, backend != Backend::none));
        m_database = std::make_shared<LocalDatabase>([folder = m_data.path()] { return folder; });
        overrides.push_back(state::overrideValue(databaseProvider, m_database));
        // No tour over the screens the tests go through.
        overrides.push_back(withoutAutomaticTours());
        m_container = std::make_unique<state::Container>(std::move(overrides), m_scheduler);
        m_app = std::make_unique<VeltoApp>(*m_container);
        // After the root view has put the desktop's wish in force: every glide at its end at once.
        setReducedMotion(true);
        m_app->resize(1280, 720);
        m_app->show();
        settle(*m_scheduler);
        return *m_app;
    }

    void quit()
    {
        m_app.reset();
        m_container.reset();
        settleEvents();
        // The store finishes on its own thread what it was given; its folder must outlive that.
        if (m_database)
            waitForTask(std::exchange(m_database, nullptr)->close());
        setReducedMotion(false);
    }

    void restart()
    {
        quit();
        start(m_backend);
    }

    // Lets the program work, on the network and on its timers, until `done` holds.
    [[nodiscard]] bool waitFor(const std::function<bool()> &done)
    {
        return settleUntil(done, [this] { settle(*m_scheduler); });
    }

    void advance(std::chrono::milliseconds span)
    {
        m_scheduler->advance(span, [] { settleEvents(); });
        settle(*m_scheduler);
    }

    [[nodiscard]] QString shownKey() const
    {
        const QWidget *shown = m_app->gate()->shown();
        return shown == nullptr ? QString() : shown->objectName();
    }

    [[nodiscard]] bool shows(const QString &key)
    {
        return waitFor([&] { return shownKey() == key; });
    }

    // The one widget of this key on the window, visible or not.
    template <typename W = QWidget>
    [[nodiscard]] W *find(const QString &key) const
    {
        return findByKey<W>(m_app.get(), key);
    }

    [[nodiscard]] bool has(const QString &key) const
    {
        const QList<QWidget *> found = m_app->findChildren<QWidget *>(key);
        return found.size() == 1 && found.front()->isVisible();
    }

    void tap(const QString &key)
    {
        QWidget *widget = find(key);
        ASSERT_NE(widget, nullptr) << key.toStdString();
        Pointer().tap(widget);
        settle(*m_scheduler);
    }

    void type(const QString &key, const QString &text)
    {
        auto *field = find<AuthField>(key);
        ASSERT_NE(field, nullptr) << key.toStdString();
        typeInto(field->input(), text);
    }

    void typeInto(QWidget *input, const QString &text)
    {
        ASSERT_NE(input, nullptr);
        // One key event per character, as an input method hands over Korean text.
        for (const QChar character : text) {
            QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(character));
            QCoreApplication::sendEvent(input, &press);
        }
        settle(*m_scheduler);
    }

    // From the welcome page, through the e-mail page, signed in.
    void signIn(const QString &email, const QString &password, bool keep = true)
    {
        tap(QStringLiteral("welcome-email"));
        type(QStringLiteral("auth-email"), email);
        type(QStringLiteral("auth-password"), password);
        if (!keep)
            tap(QStringLiteral("auth-keep"));
        tap(QStringLiteral("auth-submit"));
    }

    [[nodiscard]] state::Container &container() const { return *m_container; }

    TempAppData m_data;
    QTemporaryDir m_sessions;
    Backend m_backend = Backend::reachable;
    std::shared_ptr<VirtualScheduler> m_scheduler = std::make_shared<VirtualScheduler>();
    // In front of the backend for Backend::relayed; it outlives the clients that use it.
    std::unique_ptr<TcpRelay> m_relay;
    // This run's local store, closed by the test rather than by the graph.
    std::shared_ptr<LocalDatabase> m_database;
    std::unique_ptr<state::Container> m_container;
    std::unique_ptr<VeltoApp> m_app;
};

} // namespace velto::test
