#pragma once

#include "data/backend/supabase_client.h"
#include "data/sync_exception.h"
#include "services/chat/supabase_chat_service.h"
#include "support/fake_backend_server.h"
#include "support/virtual_scheduler.h"
#include "support/wait_for_task.h"

#include <QHash>
#include <QJsonDocument>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

namespace velto::test {

[[nodiscard]] inline FakeResponse jsonReply(const QJsonValue &value)
{
    QJsonArray wrapped{value};
    const QByteArray array = QJsonDocument(wrapped).toJson(QJsonDocument::Compact);
    return FakeResponse{.body = array.mid(1, array.size() - 2), .headers = {{"Content-Type", "application/json"}}};
}

// A refusal of the procedure interface, in PostgREST's error form.
[[nodiscard]] inline FakeResponse refusalReply(const QString &message, int status = 400)
{
    return FakeResponse{.status = status,
                        .body = QJsonDocument(QJsonObject{{QStringLiteral("code"), QStringLiteral("P0001")},
                                                          {QStringLiteral("message"), message}})
                                    .toJson(QJsonDocument::Compact),
                        .headers = {{"Content-Type", "application/json"}}};
}

// The message of the SyncException the task raised; fails the test when it raised none.
template <typename T>
[[nodiscard]] QString failureMessageOf(QCoro::Task<T> task)
{
    try {
        waitForTask(std::move(task));
    } catch (const SyncException &failure) {
        return failure.message();
    }
    ADD_FAILURE() << "the request did not fail with a SyncException";
    return {};
}

// The chat service over a fake server that answers each path as the test says (anything else
// with an empty 200), with its timers on virtual time.
struct ChatWire {
    ChatWire()
    {
        server.setHandler(
            [this](const RecordedRequest &request) { return replies.value(request.path(), FakeResponse{}); });
    }

    void answer(const QByteArray &path, const FakeResponse &reply) { replies.insert(path, reply); }
    void answerProcedure(const QByteArray &name, const QJsonValue &reply)
    {
        answer("/rest/v1/rpc/" + name, jsonReply(reply));
    }

    // The requests made to the path, in order.
    [[nodiscard]] QList<RecordedRequest> requestsTo(const QByteArray &path) const
    {
        QList<RecordedRequest> found;
        for (const RecordedRequest &request : server.requests()) {
            if (request.path() == path)
                found.append(request);
        }
        return found;
    }

    FakeBackendServer server;
    QHash<QByteArray, FakeResponse> replies;
    QTemporaryDir folder;
    backend::SupabaseClient client{
        server.url(), QStringLiteral("key"),
        backend::SupabaseOptions{.sessionFolder = folder.path(),
                                 .sessionBacking = backend::SessionStore::Backing::fileOnly}};
    VirtualScheduler scheduler;
    std::shared_ptr<ReactionBroadcast> broadcast = std::make_shared<ReactionBroadcast>();
    std::unique_ptr<SupabaseChatService> service = std::make_unique<SupabaseChatService>(client, broadcast, scheduler);
};

} // namespace velto::test
