#pragma once

#include "http_request.h"
#include "http_response.h"

#include <QByteArrayView>

#include <variant>

namespace velto::gateway {

// What the gateway reads of a request before its body: enough to refuse it unread, to know where
// it ends on the connection, and whether the connection goes on after the answer.
struct RequestHead {
    static constexpr qsizetype maxBytes = 64 * 1024;

    HttpRequest request;  // without the body
    qint64 bodyBytes = 0; // as Content-Length declares
    bool keepAlive = true;
    bool upgrade = false;
    bool expectsContinue = false;

    // Where the head ends in data: just past its closing empty line, or -1 while it is incomplete.
    // Empty lines before the request line are skipped, as HTTP allows.
    [[nodiscard]] static qsizetype end(QByteArrayView data);
    // The head's bytes up to its closing empty line, or the answer that refuses them: 400 for a
    // malformed head, 411 for a body without a length (chunked), 505 for another HTTP version.
    [[nodiscard]] static std::variant<RequestHead, HttpResponse> parse(QByteArrayView bytes);
};

} // namespace velto::gateway
