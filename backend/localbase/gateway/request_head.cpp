/*
 * Finds where an HTTP/1 request head ends and parses it into a RequestHead, or into the response
 * that refuses it. A caller tries end on the bytes received so far and, once it is no longer -1,
 * gives the head to parse; both skip the same leading empty lines. parse checks the request line,
 * then the version, the header lines and the body length, and the first failure decides the
 * answer.
 */
#include "request_head.h"

#include <QJsonObject>

namespace velto::gateway {

using namespace Qt::Literals::StringLiterals;

namespace {

HttpResponse malformed(const QString &why)
{
    return HttpResponse::json(400, QJsonObject{{u"message"_s, u"Bad request: "_s + why}});
}

// The lines of a head, each without its line ending; lines may end in CRLF or a bare LF, as the
// HTTP server's own parser allows.
QList<QByteArrayView> lines(QByteArrayView bytes)
{
    // The views point into the caller's bytes and must not outlive them. "a\r\nb" gives "a" and
    // "b"; a final line without a newline still counts, and a final newline adds no empty line.
    QList<QByteArrayView> found;
    while (!bytes.isEmpty()) {
        const qsizetype newline = bytes.indexOf('\n');
        QByteArrayView line = bytes.first(newline < 0 ? bytes.size() : newline);
        if (line.endsWith('\r')) {
            line.chop(1);
        }
        found.append(line);
        bytes = newline < 0 ? QByteArrayView() : bytes.sliced(newline + 1);
    }
    return found;
}

qsizetype skippedEmptyLines(QByteArrayView data)
{
    qsizetype at = 0;
    while (at < data.size() && (data[at] == '\r' || data[at] == '\n')) {
        ++at;
    }
    return at;
}

// Neither the space nor the colon is a token character, which is what lets parse refuse "Name :
// value".
bool isTokenCharacter(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
           QByteArrayView("!#$%&'*+-.^_`|~").contains(c);
}

bool isToken(QByteArrayView text)
{
    return !text.isEmpty() && std::all_of(text.begin(), text.end(), isTokenCharacter);
}

bool hasToken(const HttpRequest &request, QByteArrayView name, QByteArrayView token)
{
    const QList<QByteArray> tokens = request.headerTokens(name);
    return std::any_of(tokens.begin(), tokens.end(),
                       [token](const QByteArray &value) { return value.compare(token, Qt::CaseInsensitive) == 0; });
}

} // namespace

qsizetype RequestHead::end(QByteArrayView data)
{
    // Without this skip, two empty lines ahead of the request line would pass for the end of the
    // head.
    const qsizetype start = skippedEmptyLines(data);
    for (qsizetype newline = data.indexOf('\n', start); newline >= 0; newline = data.indexOf('\n', newline + 1)) {
        const qsizetype next = newline + 1;
        // The head ends where a newline is directly followed by an empty line. In "GET /
        // HTTP/1.1\r\n\r\n" the first newline is at 15, "\r\n" follows at 16, and the result is
        // 18. If only the "\r" has arrived, neither test holds and the caller gets -1.
        if (next < data.size() && data[next] == '\n') {
            return next + 1;
        }
        if (next + 1 < data.size() && data[next] == '\r' && data[next + 1] == '\n') {
            return next + 2;
        }
    }
    return -1;
}

std::variant<RequestHead, HttpResponse> RequestHead::parse(QByteArrayView bytes)
{
    QList<QByteArrayView> headLines = lines(bytes.sliced(skippedEmptyLines(bytes)));
    // The closing empty line has to go, since the header loop would refuse it for having no colon.
    while (!headLines.isEmpty() && headLines.last().isEmpty()) {
        headLines.removeLast();
    }
    if (headLines.isEmpty()) {
        return malformed(u"no request line"_s);
    }
    // Splitting at every single space means a doubled space yields a fourth part and is refused.
    // So is a target that is a full URL or "*", as it must start with a slash.
    const QList<QByteArray> requestLine = headLines.takeFirst().toByteArray().split(' ');
    if (requestLine.size() != 3 || !isToken(requestLine[0]) || !requestLine[1].startsWith('/')) {
        return malformed(u"the request line is not \"method /target HTTP/1.x\""_s);
    }
    if (requestLine[2] != "HTTP/1.1" && requestLine[2] != "HTTP/1.0") {
        return HttpResponse::json(505, QJsonObject{{u"message"_s, u"HTTP Version Not Supported"_s}});
    }
    HeaderList headers;
    for (const QByteArrayView line : headLines) {
        const qsizetype colon = line.indexOf(':');
        // A space before the colon or at the start of a line (an old continuation line) is refused.
        if (colon < 0 || !isToken(line.first(colon))) {
            return malformed(u"a header line is not \"name: value\""_s);
        }
        headers.append({line.first(colon).toByteArray().toLower(), line.sliced(colon + 1).trimmed().toByteArray()});
    }
    const QString target = QString::fromUtf8(requestLine[1]);
    const qsizetype question = target.indexOf(u'?');
    QUrl url;
    url.setPath(target.left(question < 0 ? target.size() : question), QUrl::TolerantMode);
    if (question >= 0) {
        url.setQuery(target.mid(question + 1), QUrl::TolerantMode);
    }
    RequestHead head;
    head.request = HttpRequest::at(requestLine[0], url, std::move(headers));
    const HttpRequest &request = head.request;
    // Only Content-Length tells where a body ends here, so any transfer coding is refused.
    if (!request.header("transfer-encoding").isEmpty()) {
        return HttpResponse::json(411, QJsonObject{{u"message"_s, u"A body needs a Content-Length"_s}});
    }
    const QList<QByteArray> lengths = request.headerTokens("content-length");
    if (!lengths.isEmpty()) {
        // A repeated length is accepted only if all copies are the same text. Eighteen digits at
        // most stay within qint64, whose maximum has nineteen.
        bool valid = lengths.count(lengths.first()) == lengths.size() && lengths.first().size() <= 18;
        head.bodyBytes = valid ? lengths.first().toLongLong(&valid) : 0;
        // toLongLong accepts a leading plus sign, so that form is refused separately.
        if (!valid || head.bodyBytes < 0 || lengths.first().startsWith('+')) {
            return malformed(u"Content-Length is not one whole number"_s);
        }
    }
    // An HTTP/1.0 request never keeps the connection, whatever its Connection header says.
    head.keepAlive = requestLine[2] == "HTTP/1.1" && !hasToken(request, "connection", "close");
    head.upgrade = !request.header("upgrade").isEmpty() && hasToken(request, "connection", "upgrade");
    head.expectsContinue = request.header("expect").compare("100-continue", Qt::CaseInsensitive) == 0;
    return head;
}

} // namespace velto::gateway
