#include "qt_http_link.h"

#include "later_deleted.h"

#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPointer>

#include <QCoro/QCoroNetworkReply>

#include <algorithm>
#include <memory>

using namespace Qt::Literals::StringLiterals;

namespace velto::backend {

namespace {

// How a failed transfer is classed: socket for failures to reach the server, timeout for the
// transfer time-out and our own aborts (Qt reports both as a cancel), badReply for the rest.
BackendFailure transferFailure(QNetworkReply::NetworkError error)
{
    switch (error) {
    case QNetworkReply::ConnectionRefusedError:
    case QNetworkReply::RemoteHostClosedError:
    case QNetworkReply::HostNotFoundError:
    case QNetworkReply::TemporaryNetworkFailureError:
    case QNetworkReply::NetworkSessionFailedError:
    case QNetworkReply::UnknownNetworkError:
    case QNetworkReply::SslHandshakeFailedError:
    case QNetworkReply::ProxyConnectionRefusedError:
    case QNetworkReply::ProxyConnectionClosedError:
    case QNetworkReply::ProxyNotFoundError:
    case QNetworkReply::ProxyTimeoutError:
        return BackendFailure::socket;
    case QNetworkReply::OperationCanceledError:
    case QNetworkReply::TimeoutError:
        return BackendFailure::timeout;
    default:
        return BackendFailure::badReply;
    }
}

WireReply closedReply(bool requestSent)
{
    return WireReply{.failure = BackendFailure::closed,
                     .errorText = u"The connection was closed before the answer came"_s,
                     .requestSent = requestSent};
}

} // namespace

QtHttpLink::~QtHttpLink()
{
    close();
}

void QtHttpLink::close()
{
    m_closed = true;
    // Qt would delete the replies with the manager without a word, and the exchanges waiting on
    // them would never resume; an abort finishes each one now. Their coroutines hand the replies
    // to deleteLater, hence the guarded list taken first.
    const QList<QNetworkReply *> replies = m_network.findChildren<QNetworkReply *>(Qt::FindDirectChildrenOnly);
    const QList<QPointer<QNetworkReply>> running(replies.begin(), replies.end());
    for (const QPointer<QNetworkReply> &reply : running) {
        if (QNetworkReply *const live = reply.data())
            live->abort();
    }
}

QNetworkReply *QtHttpLink::start(const QNetworkRequest &net, const WireRequest &request)
{
    // Qt 6.4 never reports a bodiless custom request as sent, so those go the plain ways.
    if (request.body.isEmpty() && request.method == "GET")
        return m_network.get(net);
    if (request.body.isEmpty() && request.method == "DELETE")
        return m_network.deleteResource(net);
    return m_network.sendCustomRequest(net, request.method, request.body);
}

QByteArray QtHttpLink::bodyOf(QNetworkReply &reply)
{
    // A large answer (a page of rows) lands in the memory the last one used, instead of fresh
    // pages the process has to fault in, and in one copy out of Qt's buffer. Only a buffer at most
    // twice the size is taken, for whoever keeps the body keeps the whole buffer.
    const qint64 available = reply.bytesAvailable();
    if (available <= 0)
        return reply.readAll();
    const qint64 capacity = m_lastBody.capacity();
    if (!m_lastBody.isDetached() || capacity < available || capacity / 2 > available)
        m_lastBody = QByteArray(available, Qt::Uninitialized);
    else
        m_lastBody.resize(available);
    const qint64 read = reply.read(m_lastBody.data(), available);
    m_lastBody.resize(std::max<qint64>(read, 0));
    return m_lastBody;
}

QCoro::Task<WireReply> QtHttpLink::exchange(WireRequest request, WireHooks hooks)
{
    if (m_closed)
        co_return closedReply(false);
    QNetworkRequest net(request.url);
    for (const auto &[name, value] : request.headers)
        net.setRawHeader(name, value);
    net.setTransferTimeout(static_cast<int>(request.transferTimeout.count()));

    const LaterDeleted<QNetworkReply> reply(start(net, request));
    auto sent = std::make_shared<bool>(false);
    QObject::connect(reply.get(), &QNetworkReply::requestSent, reply.get(), [sent, notify = hooks.sent] {
        *sent = true;
        if (notify)
            notify();
    });
    if (hooks.answering)
        QObject::connect(reply.get(), &QNetworkReply::metaDataChanged, reply.get(), hooks.answering);
    if (hooks.started) {
        // Through a named pointer: GCC's null-dereference check in optimised builds does not
        // follow QPointer's test.
        hooks.started([pending = QPointer<QNetworkReply>(reply.get())] {
            if (QNetworkReply *const live = pending.data())
                live->abort();
        });
    }
    co_await reply.get();
    // Only close() resumes an exchange of a closed link, and the link is whole while it runs.
    if (m_closed)
        co_return closedReply(*sent);

    WireReply result{.requestSent = *sent};
    const QVariant status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    const QNetworkReply::NetworkError error = reply->error();
    const bool transferFailed = error != QNetworkReply::NoError && transferFailure(error) != BackendFailure::badReply;
    if (transferFailed || !status.isValid()) {
        result.failure = transferFailure(error);
        result.errorText = reply->errorString();
        co_return result;
    }
    result.status = status.toInt();
    result.body = bodyOf(*reply);
    const QVariant announced = reply->header(QNetworkRequest::ContentLengthHeader);
    if (announced.isValid())
        result.announcedLength = announced.toLongLong();
    for (const auto &[name, value] : reply->rawHeaderPairs())
        result.headers.append({name, value});
    co_return result;
}

} // namespace velto::backend
