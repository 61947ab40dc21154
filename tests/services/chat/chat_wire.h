#pragma once

#include "data/backend/supabase_client.h"
#include "data/sync_exception.h"
#include "services/chat/supabase_chat_service.h"
#include "support/backend_test_support.h"
#include "support/fake_backend_server.h"
#include "support/fake_replies.h"
#include "support/fake_server_client.h"
#include "support/virtual_scheduler.h"
#include "support/wait_for_task.h"

#include <QHash>
#include <QJsonDocument>

#include <gtest/gtest.h>

#include <memory>

namespace velto::test {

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
    FakeServerClient client{server};
    VirtualScheduler scheduler;
    std::shared_ptr<ReactionBroadcast> broadcast = std::make_shared<ReactionBroadcast>();
    std::unique_ptr<SupabaseChatService> service = std::make_unique<SupabaseChatService>(*client, broadcast, scheduler);
};

} // namespace velto::test
