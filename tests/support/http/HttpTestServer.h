#pragma once

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QObject>
#include <QPair>
#include <QPointer>
#include <QString>
#include <QTcpServer>
#include <QUrlQuery>
#include <functional>

class QTcpSocket;

namespace vexa::test {

// One request as the loopback server read it. Header names are lower-cased.
struct HttpRequest {
    QByteArray method;
    QByteArray target; // path with its query, as sent
    QString path;      // decoded path without the query
    QUrlQuery query;
    QHash<QByteArray, QByteArray> headers;
    QByteArray body;
};

struct HttpResponse {
    int status = 200;
    QByteArray body;
    QList<QPair<QByteArray, QByteArray>> headers;

    static HttpResponse ok(QByteArray body, QByteArray contentType = "application/octet-stream") {
        return {200, std::move(body), {{"Content-Type", std::move(contentType)}}};
    }
    static HttpResponse withStatus(int code) { return {code, {}, {}}; }
};

// A body written piece by piece as the peer takes it, for clients that must stop reading: the server
// stops on its own after sendAtMost bytes, so a client that never stops is seen and not waited for.
struct HttpStream {
    enum class Framing { Close, Length, Chunked };
    Framing framing = Framing::Close; // Close: no length, the body ends with the connection
    qint64 declaredLength = 0;        // the Content-Length of Framing::Length
    qint64 sendAtMost = qint64(256) * 1024 * 1024;
    qint64 stallAfter = -1; // from this many bytes on nothing more is sent; the connection stays open
};

// A tiny HTTP/1.1 server on 127.0.0.1 for tests: routes by path (the query is ignored) to a fixed
// response or a handler; anything else is 404. It picks a free port, answers each request on its
// connection and then closes it, and stops when destroyed. Responses of a held path wait until
// release(), so a test can keep a load in flight while it acts.
class HttpTestServer : public QObject {
    Q_OBJECT
public:
    using Handler = std::function<HttpResponse(const HttpRequest&)>;

    HttpTestServer();
    ~HttpTestServer() override;

    quint16 port() const { return server_.serverPort(); }
    // "http://127.0.0.1:<port>" followed by the path (which should start with "/").
    QString url(const QString& path = QStringLiteral("/")) const;

    void route(const QString& path, HttpResponse response);
    void route(const QString& path, Handler handler);
    void setFallback(Handler handler) { fallback_ = std::move(handler); }
    void stream(const QString& path, HttpStream body);
    // The body bytes written so far to the streams of a path, and whether the peer closed them.
    qint64 streamed(const QString& path) const { return streamed_.value(path); }
    bool streamClosedByPeer(const QString& path) const { return closedByPeer_.value(path); }

    void hold(const QString& path);
    // Sends every held response of the path and stops holding it.
    void release(const QString& path);
    int heldCount(const QString& path) const;

    const QList<HttpRequest>& requests() const { return requests_; }
    int hits(const QString& path) const;

signals:
    void requestServed(const QString& path);

private:
    struct Connection {
        QPointer<QTcpSocket> socket;
        QByteArray buffer;
    };
    struct Held {
        QPointer<QTcpSocket> socket;
        HttpRequest request;
    };

    void onNewConnection();
    void onReadyRead(QTcpSocket* socket);
    bool tryParse(QByteArray& buffer, HttpRequest& request) const;
    void answer(QTcpSocket* socket, const HttpRequest& request);
    void startStream(QTcpSocket* socket, const QString& path, const HttpStream& body);

    QTcpServer server_;
    QHash<QString, Handler> routes_;
    Handler fallback_;
    QHash<QTcpSocket*, QByteArray> buffers_;
    QHash<QString, QList<Held>> held_;
    QList<QString> holding_;
    QList<HttpRequest> requests_;
    QHash<QString, HttpStream> streams_;
    QHash<QString, qint64> streamed_;
    QHash<QString, bool> closedByPeer_;
};

} // namespace vexa::test
