/*
 * Serves loopback HTTP on the event loop of the owning thread. A new socket gets an entry in
 * buffers_, onReadyRead gathers bytes there until tryParse finds a whole request, and the request
 * is then recorded and either parked in held_ or passed to answer(). That method looks for a
 * stream first, then a route, then the fallback, and closes the connection after an ordinary
 * response. Streams are fed in pieces as the socket drains, with their progress kept per path in
 * streamed_ and closedByPeer_.
 */
#include "support/http/HttpTestServer.h"

#include <QTcpSocket>
#include <QUrl>
#include <stdexcept>

namespace vexa::test {

namespace {

QByteArray reasonOf(int status) {
    switch (status) {
    case 200:
        return "OK";
    case 204:
        return "No Content";
    case 301:
        return "Moved Permanently";
    case 302:
        return "Found";
    case 304:
        return "Not Modified";
    case 400:
        return "Bad Request";
    case 403:
        return "Forbidden";
    case 404:
        return "Not Found";
    case 500:
        return "Internal Server Error";
    case 503:
        return "Service Unavailable";
    default:
        return "Status";
    }
}

} // namespace

HttpTestServer::HttpTestServer() {
    // The fallback is in place before listening starts, so a path without a route has a handler
    // from the first request on.
    fallback_ = [](const HttpRequest&) {
        return HttpResponse{404, "not found", {{"Content-Type", "text/plain"}}};
    };
    connect(&server_, &QTcpServer::newConnection, this, &HttpTestServer::onNewConnection);
    if (!server_.listen(QHostAddress::LocalHost, 0))
        throw std::runtime_error("loopback HTTP server cannot listen");
}

HttpTestServer::~HttpTestServer() {
    server_.close();
    for (auto it = buffers_.begin(); it != buffers_.end(); ++it) {
        // abort() can emit disconnected at once, and that handler removes the socket from
        // buffers_. Cutting the signals first keeps the hash unchanged while this loop walks it.
        it.key()->disconnect(this);
        it.key()->abort();
    }
}

QString HttpTestServer::url(const QString& path) const {
    return QStringLiteral("http://127.0.0.1:%1%2").arg(port()).arg(path);
}

void HttpTestServer::route(const QString& path, HttpResponse response) {
    // The lambda holds its own copy of the response, so each hit on the path gets the same answer.
    routes_.insert(path, [response](const HttpRequest&) { return response; });
}

void HttpTestServer::route(const QString& path, Handler handler) {
    routes_.insert(path, std::move(handler));
}

void HttpTestServer::hold(const QString& path) {
    if (!holding_.contains(path)) holding_.append(path);
}

void HttpTestServer::release(const QString& path) {
    // The hold is lifted before anything is answered, so a request that arrives from now on is not
    // parked again. take() also empties the waiting list, which makes a second release() of the
    // path do nothing.
    holding_.removeAll(path);
    const auto waiting = held_.take(path);
    for (const auto& h : waiting)
        if (h.socket) answer(h.socket, h.request);
}

int HttpTestServer::heldCount(const QString& path) const {
    return int(held_.value(path).size());
}

int HttpTestServer::hits(const QString& path) const {
    int n = 0;
    for (const auto& r : requests_)
        if (r.path == path) ++n;
    return n;
}

void HttpTestServer::onNewConnection() {
    while (QTcpSocket* socket = server_.nextPendingConnection()) {
        buffers_.insert(socket, {});
        connect(socket, &QTcpSocket::readyRead, this, [this, socket] { onReadyRead(socket); });
        connect(socket, &QTcpSocket::disconnected, this, [this, socket] {
            // Dropping the entry here keeps the destructor from touching a socket that is gone.
            // The deletion is deferred because the socket is still emitting its signal.
            buffers_.remove(socket);
            socket->deleteLater();
        });
    }
}

void HttpTestServer::onReadyRead(QTcpSocket* socket) {
    QByteArray& buffer = buffers_[socket];
    buffer += socket->readAll();
    HttpRequest request;
    // An incomplete request stays in the buffer, and the next readyRead parses it again from its
    // start.
    if (!tryParse(buffer, request)) return;
    // Recording comes before the hold check, so hits() and requests() include requests that are
    // still waiting for release().
    requests_.append(request);
    if (holding_.contains(request.path)) {
        held_[request.path].append({socket, request});
        return;
    }
    answer(socket, request);
}

// True when the buffer holds a whole request (head and Content-Length body).
bool HttpTestServer::tryParse(QByteArray& buffer, HttpRequest& request) const {
    // The buffer is left untouched unless the whole request is there. With headEnd at 40 and a
    // Content-Length of 3, the request needs 40 + 4 + 3 = 47 bytes, where the 4 is the blank-line
    // separator.
    const int headEnd = int(buffer.indexOf("\r\n\r\n"));
    if (headEnd < 0) return false;
    // Splitting at the line feed leaves a carriage return on the lines, which trimmed() takes off.
    const QList<QByteArray> lines = buffer.left(headEnd).split('\n');
    const QList<QByteArray> first = lines.value(0).trimmed().split(' ');
    request.method = first.value(0);
    request.target = first.value(1);
    for (int i = 1; i < lines.size(); ++i) {
        const QByteArray line = lines.at(i).trimmed();
        const int colon = int(line.indexOf(':'));
        // Lines without a colon or with nothing before it are skipped.
        if (colon > 0)
            request.headers.insert(line.left(colon).trimmed().toLower(), line.mid(colon + 1).trimmed());
    }
    // A missing or unreadable length counts as 0, which gives an empty body.
    const int length = request.headers.value("content-length", "0").toInt();
    if (buffer.size() < headEnd + 4 + length) return false;
    request.body = buffer.mid(headEnd + 4, length);
    buffer.remove(0, headEnd + 4 + length);
    // The target carries no scheme or host, so a fixed one is put in front for QUrl to split it.
    // path() decodes, so "/a%20b?x=1" is looked up as "/a b".
    const QUrl target = QUrl::fromEncoded("http://127.0.0.1" + request.target);
    request.path = target.path();
    request.query = QUrlQuery(target);
    return true;
}

void HttpTestServer::stream(const QString& path, HttpStream body) {
    streams_.insert(path, body);
}

void HttpTestServer::startStream(QTcpSocket* socket, const QString& path, const HttpStream& body) {
    QByteArray head = "HTTP/1.1 200 OK\r\nContent-Type: application/octet-stream\r\n";
    // The declared length is independent of sendAtMost, so a test can announce a different size
    // from what is sent.
    if (body.framing == HttpStream::Framing::Length)
        head += "Content-Length: " + QByteArray::number(body.declaredLength) + "\r\n";
    if (body.framing == HttpStream::Framing::Chunked) head += "Transfer-Encoding: chunked\r\n";
    head += "Connection: close\r\n\r\n";
    socket->write(head);
    const QPointer<QTcpSocket> peer(socket);
    // Tells the two ways a stream can end apart: streamDone is set when the server finished by
    // itself, and any other disconnect is noted as the peer's doing.
    connect(socket, &QTcpSocket::disconnected, this, [this, path, peer] {
        if (peer && peer->property("streamDone").toBool()) return;
        closedByPeer_[path] = true;
    });
    auto feed = [this, path, peer, body] {
        if (!peer || peer->state() != QAbstractSocket::ConnectedState) return;
        static const QByteArray piece(64 * 1024, 'x');
        // At most about 256 KiB are queued at a time. When the client stops reading, the queue
        // stays full and the loop pauses until bytesWritten reports progress.
        while (peer->bytesToWrite() < 256 * 1024) {
            qint64& sent = streamed_[path];
            // A negative stallAfter means no stall. With 100000 and a larger sendAtMost, the
            // pieces are 65536 and 34464 bytes, and then the stream goes quiet with the connection
            // open.
            const qint64 limit =
                body.stallAfter >= 0 ? qMin(body.stallAfter, body.sendAtMost) : body.sendAtMost;
            if (sent >= limit) {
                if (body.stallAfter >= 0 && body.stallAfter < body.sendAtMost) return; // stalled, kept open
                // Must be set before disconnecting, since the disconnected handler reads it.
                peer->setProperty("streamDone", true);
                if (body.framing == HttpStream::Framing::Chunked) peer->write("0\r\n\r\n");
                peer->disconnectFromHost();
                return;
            }
            const QByteArray part = piece.left(int(qMin<qint64>(piece.size(), limit - sent)));
            // A chunk starts with its size in hexadecimal, so a full 65536-byte piece is announced
            // as "10000". Only the body bytes count towards the streamed total.
            if (body.framing == HttpStream::Framing::Chunked)
                peer->write(QByteArray::number(part.size(), 16) + "\r\n" + part + "\r\n");
            else
                peer->write(part);
            sent += part.size();
        }
    };
    connect(socket, &QTcpSocket::bytesWritten, this, feed);
    feed();
}

void HttpTestServer::answer(QTcpSocket* socket, const HttpRequest& request) {
    if (streams_.contains(request.path)) {
        startStream(socket, request.path, streams_.value(request.path));
        // For a stream this signals that sending has begun, not that it has ended.
        emit requestServed(request.path);
        return;
    }
    const Handler handler = routes_.value(request.path, fallback_);
    const HttpResponse response = handler(request);
    QByteArray out =
        "HTTP/1.1 " + QByteArray::number(response.status) + ' ' + reasonOf(response.status) + "\r\n";
    bool typed = false;
    for (const auto& [name, value] : response.headers) {
        out += name + ": " + value + "\r\n";
        typed = typed || name.compare("content-type", Qt::CaseInsensitive) == 0;
    }
    // The default type is added only when the response brought none, whatever the letter case of
    // its header name.
    if (!typed) out += "Content-Type: application/octet-stream\r\n";
    out += "Content-Length: " + QByteArray::number(response.body.size()) + "\r\n";
    out += "Connection: close\r\n\r\n";
    // A HEAD request still gets the Content-Length of the full body, but not the body itself.
    if (request.method != "HEAD") out += response.body;
    socket->write(out);
    socket->flush();
    // The socket closes only after its pending bytes have been written.
    socket->disconnectFromHost();
    emit requestServed(request.path);
}

} // namespace vexa::test
