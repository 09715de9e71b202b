#pragma once

#include "framework/Injector.h"
#include "lib/service/http/IHttpService.h"
#include "platform/ITimerService.h"

#include <QHash>
#include <QObject>
#include <QPointer>
#include <deque>
#include <memory>
#include <vector>

class QNetworkAccessManager;
class QNetworkReply;

namespace vexa::lib {

// HTTP loads over QNetworkAccessManager, on the main thread: every completion is handled in the
// reply's finished notice and raised on the bus from there.
//
// Only http and https addresses are loaded. The body is counted as it arrives: one over the
// request's cap (the configured profile and photo caps) or one that brings no byte for the
// configured stall time aborts the load at once and drops what it had read; each fails the request
// like a network error. At most MAX_RUNNING simple loads run at once and MAX_WAITING wait; when
// more arrive the oldest waiting one fails, so a flood of arrivals cannot pile up requests. Failures
// found inside load() (a dropped or refused request) are told on the loop's next turn, in the order
// they happened, and the loads dropped in one turn are logged in one line.
// Every request is logged
// as JSON with its secrets (token, cookie, password, session values; cookie and authorisation
// headers; user info) left out, and the line still passes the log's redaction.
class HttpService final : public QObject, public fw::Actor, public IHttpService {
public:
    void resolve() override;
    explicit HttpService(QObject* parent = nullptr);
    ~HttpService() override;

    void load(HttpVOPtr request) override;
    void load2(HttpVOPtr request) override;

    // The wait budget of the status polls, in milliseconds; shared by every poll of this service.
    int delay() const { return _delay; }
    int runningLoads() const { return int(loaders_.size()); }
    int waitingLoads() const { return int(waiting_.size()); }
    // Body bytes held by running loads.
    qint64 bufferedBytes() const;

    static constexpr int MAX_RUNNING = 4;
    static constexpr int MAX_WAITING = 32;

    // The JSON line logged for a request, secrets left out.
    static QString requestLog(const HttpVO& vo, const QNetworkRequest& request);

private:
    std::shared_ptr<platform::ITimerService> timers_;
    struct Loader {
        HttpVOPtr vo;
        bool polling = false;
        bool tooLarge = false;
        QByteArray body;
    };

    void start(const HttpVOPtr& vo, bool polling, const QString& address);
    void startWaiting();
    void onData(QNetworkReply* reply);
    void onFinished(QNetworkReply* reply);
    void complete(const HttpVO& vo, const QVariant& content);
    void onComplete2(const HttpVOPtr& vo, const QByteArray& data);
    void recheck(const HttpVOPtr& vo);
    void clearRecheck();
    void fail(const HttpVOPtr& vo);
    void failLater(const HttpVOPtr& vo, bool dropped = false);
    void failPending();
    QNetworkAccessManager* manager();

    QNetworkAccessManager* manager_ = nullptr;
    QHash<QNetworkReply*, Loader> loaders_;
    std::deque<HttpVOPtr> waiting_;
    // Told on the next turn; one queued call serves a whole flood.
    struct Pending {
        HttpVOPtr vo;
        bool dropped;
    };
    std::vector<Pending> pending_;
    int running_ = 0; // simple loads among loaders_
    int _delay = 30000;
    int recheckId_ = -1;
};

} // namespace vexa::lib
