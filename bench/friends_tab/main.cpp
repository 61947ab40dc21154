#include "finish.h"
#include "pump.h"
#include "report.h"
#include "samples.h"

#include "data/backend/supabase_client.h"
#include "providers/account/account_providers.h"
#include "screens/friends/friends_tab.h"
#include "state/state.h"
#include "support/http_call.h"
#include "support/local_backend.h"
#include "support/temp_app_data.h"
#include "theme/theme_scope.h"
#include "widgets/text_view.h"

#include <QApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QTextStream>

#include <optional>
#include <stdexcept>

using namespace Qt::Literals::StringLiterals;

namespace {

// Accepted friendships between the user and every friend, in one request past the rules.
void befriend(velto::test::LocalBackend &backend, const QString &userId, const QStringList &friendIds)
{
    QJsonArray rows;
    for (const QString &friendId : friendIds)
        rows.append(
            QJsonObject{{u"requester_id"_s, friendId}, {u"addressee_id"_s, userId}, {u"status"_s, u"accepted"_s}});
    const velto::test::HttpReply reply = velto::test::sendAndWait(
        backend.serviceCall("POST", u"/rest/v1/friendships"_s, QJsonDocument(rows).toJson(QJsonDocument::Compact)));
    if (reply.status != 201)
        throw std::runtime_error("could not make friends: " + reply.body.toStdString());
}

// How many friend rows stand, and how many of them show a status rather than the friend's code.
struct Shown {
    qsizetype rows = 0;
    qsizetype statuses = 0;
};

[[nodiscard]] Shown shownIn(const QWidget &tab)
{
    Shown shown;
    for (const velto::TextView *text : tab.findChildren<velto::TextView *>()) {
        if (!text->objectName().startsWith(u"status-text-"_s) || !text->isVisibleTo(&tab))
            continue;
        ++shown.rows;
        if (!text->text().startsWith(u"TOVAK-"_s))
            ++shown.statuses;
    }
    return shown;
}

// Enters the tab in a program just started (a graph of its own, nothing fetched yet) and waits, with the event loop
// running, until the list stands and every status shows; the two moments, from entering.
struct Entry {
    velto::bench::BenchClock::duration listed;
    velto::bench::BenchClock::duration statuses;
};

Entry enterTab(velto::backend::SupabaseClient &client, qsizetype friends)
{
    velto::state::Container container({velto::state::overrideValue(velto::backendClientProvider, &client)});
    QWidget window;
    window.resize(400, 800);
    velto::setTheme(&window, velto::AppTheme::light(velto::VeltoThemeChoice::morning, velto::AppFont::gowunBatang));
    const auto start = velto::bench::BenchClock::now();
    auto *tab = new velto::FriendsTab(container, &window);
    tab->resize(window.size());
    window.show();
    std::optional<velto::bench::BenchClock::duration> listed;
    velto::bench::pumpUntil(u"every friend's status"_s, [&] {
        const Shown shown = shownIn(*tab);
        if (!listed && shown.rows == friends)
            listed = velto::bench::BenchClock::now() - start;
        return shown.statuses == friends;
    });
    return {listed.value_or(velto::bench::BenchClock::now() - start), velto::bench::BenchClock::now() - start};
}

} // namespace

// Times the friends tab of a user with 100 friends over the local test backend that it starts
// itself: entering the tab of a program just started until the list stands, and until every
// friend's status shows (one request per friend, queued on the network's connections per host).
// --quick: 10 friends, one run.
int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    const bool quick = application.arguments().contains(u"--quick"_s);
    const qsizetype friends = quick ? 10 : 100;
    const int repetitions = quick ? 1 : 5;

    QTextStream out(stdout);
    QTextStream err(stderr);
    try {
        velto::test::TempAppData data;
        velto::test::LocalBackend &backend = velto::test::LocalBackend::shared();
        out << u"bench_friends_tab: %1 build, %2 friends, %3 repetitions after 1 unmeasured, local test backend at %4"_s
                   .arg(QStringLiteral(VELTO_BENCH_BUILD_TYPE), QString::number(friends), QString::number(repetitions),
                        backend.url().toString())
            << '\n';
        out.flush();

        const velto::test::BackendUser user = backend.createUser({{u"nickname"_s, u"나"_s}});
        QStringList friendIds;
        for (qsizetype index = 0; index < friends; ++index)
            friendIds.append(backend.createUser({{u"nickname"_s, u"친구 %1"_s.arg(index + 1)}}).id);
        befriend(backend, user.id, friendIds);

        QTemporaryDir session;
        const std::unique_ptr<velto::backend::SupabaseClient> client = backend.client(session.path());
        velto::bench::finish(u"the sign-in"_s, client->auth().signInWithPassword(user.email, user.password));
        (void)enterTab(*client, friends);
        velto::bench::Samples listed;
        velto::bench::Samples statuses;
        for (int run = 0; run < repetitions; ++run) {
            const Entry entry = enterTab(*client, friends);
            listed.add(entry.listed);
            statuses.add(entry.statuses);
        }
        velto::bench::Report report(out);
        report.heading(u"Entering the friends tab with %1 friends"_s.arg(friends));
        report.columns();
        report.row(u"until the list of friends stands"_s, listed);
        report.row(u"until every friend's status shows"_s, statuses);
    } catch (const std::exception &failure) {
        err << "bench_friends_tab: " << failure.what() << '\n';
        return 1;
    }
    return 0;
}
