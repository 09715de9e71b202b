#pragma once

#include "framework/Injector.h"
#include "lib/service/http/IHttpService.h"

#include <QHash>
#include <QObject>
#include <QPointer>

class QNetworkAccessManager;
class QNetworkReply;

namespace vexa::lib {

// HTTP loads over QNetworkAccessManager, on the main thread: every completion is handled in the
// reply's finished notice and raised on the bus from there.
//
// Only http and https addresses are loaded; a body over the request's cap (256 KiB as text, 2 MiB
// as bytes) aborts the load; either fails the request like a network error. Every request is logged
// as JSON with its secrets (token, cookie, password, session values; cookie and authorisation
// headers; user info) left out, and the line still passes the log's redaction.
class HttpService final : public QObject, public fw::Actor, public IHttpService {
public:
    explicit HttpService(QObject* parent = nullptr);
    ~HttpService() override;

    void load(HttpVOPtr request) override;
    void load2(HttpVOPtr request) override;

    // The wait budget of the status polls, in milliseconds; shared by every poll of this service.
    int delay() const { return _delay; }
    int runningLoads() const { return int(loaders_.size()); }

    // The JSON line logged for a request, secrets left out.
    static QString requestLog(const HttpVO& vo, const QNetworkRequest& request);

private:
    struct Loader {
        HttpVOPtr vo;
        bool polling = false;
        bool tooLarge = false;
    };

    void start(const HttpVOPtr& vo, bool polling, const QString& address);
    void onFinished(QNetworkReply* reply);
    void complete(const HttpVO& vo, const QVariant& content);
    void onComplete2(const HttpVOPtr& vo, const QByteArray& data);
    void recheck(const HttpVOPtr& vo);
    void clearRecheck();
    void fail(const HttpVOPtr& vo);
    void failLater(const HttpVOPtr& vo);
    QNetworkAccessManager* manager();

    QNetworkAccessManager* manager_ = nullptr;
    QHash<QNetworkReply*, Loader> loaders_;
    int _delay = 30000;
    int recheckId_ = -1;
};

} // namespace vexa::lib
