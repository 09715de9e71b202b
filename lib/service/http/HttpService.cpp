/*
 * Loads addresses by GET and answers through events: the request's own completeEvent on success,
 * an HttpEvent of type ERROR on failure. load() starts a request, or queues it when MAX_RUNNING
 * are under way; start() opens the reply, onData gathers its body up to the cap, and onFinished
 * frees the place and reports. load2() polls instead: the JSON answer decides whether to finish,
 * fail or ask again later. loaders_ holds a reply's state while it runs, and the entry goes before
 * the outcome is told. resolve() must run before a poll, which needs timers_.
 */
#include "lib/service/http/HttpService.h"
#include "lib/utils/ClientConfig.h"
#include "lib/utils/Logger.h"
#include "platform/ITimerService.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QTimer>
#include <QUrl>

#include <utility>

namespace vexa::lib {

namespace {

// Matches anywhere in the name, in either case, so "accessToken" is caught and so is "author",
// which contains "auth".
bool isSecretName(const QString& name) {
    static const QRegularExpression secret(QStringLiteral("token|cookie|password|passwd|secret|session|auth"),
                                           QRegularExpression::CaseInsensitiveOption);
    return secret.match(name).hasMatch();
}

QUrlQuery withoutSecrets(const QUrlQuery& query) {
    QUrlQuery clean;
    for (const auto& [name, value] : query.queryItems(QUrl::FullyDecoded))
        clean.addQueryItem(name, isSecretName(name) ? QStringLiteral("***") : value);
    return clean;
}

// A query of token=abc&page=2 is logged as token=***&page=2, and a user name or password before
// the host is dropped.
QString addressWithoutSecrets(QUrl url) {
    url.setUserInfo(QString());
    if (url.hasQuery()) url.setQuery(withoutSecrets(QUrlQuery(url)));
    return url.toString();
}

QJsonObject queryObject(const QUrlQuery& query) {
    QJsonObject object;
    for (const auto& [name, value] : withoutSecrets(query).queryItems(QUrl::FullyDecoded))
        object.insert(name, value);
    return object;
}

bool loadableScheme(const QUrl& url) {
    const QString scheme = url.scheme().toLower();
    return url.isValid() && !url.host().isEmpty() &&
           (scheme == QStringLiteral("http") || scheme == QStringLiteral("https"));
}

QNetworkRequest buildRequest(const HttpVO& vo, const QString& address) {
    // A ready-made request is used as it is, without the address or the variables. Otherwise the
    // variables are added after the address's own query, and a name found in both appears twice.
    if (vo.request) return *vo.request;
    QUrl url(address);
    if (vo.urlVariables && !vo.urlVariables->isEmpty()) {
        QUrlQuery query(url);
        for (const auto& [name, value] : vo.urlVariables->queryItems(QUrl::FullyDecoded))
            query.addQueryItem(name, value);
        url.setQuery(query);
    }
    return QNetworkRequest(url);
}

} // namespace

HttpService::HttpService(QObject* parent)
    : QObject(parent) {}

void HttpService::resolve() {
    timers_ = inject<platform::ITimerService>();
}

HttpService::~HttpService() {
    // Replies die with the manager; none of their notices may reach a half-destroyed service.
    for (auto it = loaders_.keyBegin(); it != loaders_.keyEnd(); ++it)
        (*it)->disconnect(this);
}

QNetworkAccessManager* HttpService::manager() {
    if (!manager_) manager_ = new QNetworkAccessManager(this);
    return manager_;
}

QString HttpService::requestLog(const HttpVO& vo, const QNetworkRequest& request) {
    QJsonObject object;
    object.insert(QStringLiteral("url"), addressWithoutSecrets(request.url()));
    object.insert(QStringLiteral("method"), QStringLiteral("GET"));
    object.insert(QStringLiteral("dataFormat"), vo.dataFormat);
    if (!vo.id.isEmpty()) object.insert(QStringLiteral("id"), vo.id);
    if (vo.urlVariables) object.insert(QStringLiteral("urlVariables"), queryObject(*vo.urlVariables));
    QJsonObject headers;
    for (const QByteArray& name : request.rawHeaderList()) {
        const QString key = QString::fromLatin1(name);
        if (!isSecretName(key)) headers.insert(key, QString::fromLatin1(request.rawHeader(name)));
    }
    if (!headers.isEmpty()) object.insert(QStringLiteral("requestHeaders"), headers);
    return QString::fromUtf8(QJsonDocument(object).toJson(QJsonDocument::Compact));
}

qint64 HttpService::bufferedBytes() const {
    qint64 n = 0;
    for (const Loader& loader : loaders_)
        n += loader.body.size();
    return n;
}

void HttpService::load(HttpVOPtr request) {
    if (!request) return;
    if (running_ < MAX_RUNNING) {
        start(request, false, request->url);
        return;
    }
    waiting_.push_back(std::move(request));
    // Each call adds one, so one drop is enough to get back to the limit. The dropped request
    // still gets its ERROR event.
    if (int(waiting_.size()) <= MAX_WAITING) return;
    // The newest requests are the ones a screen shows now; the oldest waiting one gives way.
    HttpVOPtr dropped = std::move(waiting_.front());
    waiting_.pop_front();
    failLater(dropped, true);
}

void HttpService::startWaiting() {
    // A loop, because several places may be free and a refused address takes none.
    while (running_ < MAX_RUNNING && !waiting_.empty()) {
        HttpVOPtr next = std::move(waiting_.front());
        waiting_.pop_front();
        start(next, false, next->url);
    }
}

void HttpService::load2(HttpVOPtr request) {
    // Polls start at once and are not counted in running_, so they neither wait nor hold up
    // ordinary loads.
    if (request) start(request, true, request->url);
}

void HttpService::start(const HttpVOPtr& vo, bool polling, const QString& address) {
    const QNetworkRequest request = buildRequest(*vo, address);
    Logger::log(QStringLiteral("::") + requestLog(*vo, request));
    if (!loadableScheme(request.url())) {
        Logger::error(QStringLiteral("error"), QStringLiteral("HttpService refuses a non-http address: ") +
                                                   addressWithoutSecrets(request.url()));
        failLater(vo);
        return;
    }
    // Qt takes a transfer timeout of 0 as none at all, hence the floor of 1 below.
    QNetworkRequest timed = request;
    // No byte for this long ends the load (the clock restarts with every byte).
    timed.setTransferTimeout(qMax(1, ClientConfig::stallTime));
    QNetworkReply* reply = manager()->get(timed);
    // The body is taken as it arrives, so the network layer never holds more than this unread.
    reply->setReadBufferSize(qint64(64) * 1024);
    loaders_.insert(reply, Loader{vo, polling, false, {}});
    if (!polling) ++running_;
    connect(reply, &QNetworkReply::metaDataChanged, this, [this, reply] {
        auto it = loaders_.find(reply);
        const QVariant declared = reply->header(QNetworkRequest::ContentLengthHeader);
        // A declared length over the cap ends the load before the body is gathered. The flag goes
        // up before abort(), which emits finished; onFinished removes the entry, so the iterator
        // must not be used afterwards.
        if (it != loaders_.end() && declared.isValid() && declared.toLongLong() > it->vo->byteCap()) {
            it->tooLarge = true;
            reply->abort();
        }
    });
    connect(reply, &QNetworkReply::readyRead, this, [this, reply] { onData(reply); });
    connect(reply, &QNetworkReply::finished, this, [this, reply] { onFinished(reply); });
}

void HttpService::onData(QNetworkReply* reply) {
    auto it = loaders_.find(reply);
    if (it == loaders_.end() || it->tooLarge) return;
    const qint64 cap = it->vo->byteCap();
    // With a cap of 100 and 90 held, room is 11: a body of exactly 100 passes, and the 101st byte
    // ends the load.
    const qint64 room = cap - it->body.size() + 1; // one byte past the cap is enough to know
    it->body += reply->read(qMax<qint64>(1, qMin(room, reply->bytesAvailable())));
    if (it->body.size() > cap) {
        it->tooLarge = true;
        it->body = QByteArray(); // dropped now, not when the abort has been handled
        reply->abort();
    }
}

void HttpService::onFinished(QNetworkReply* reply) {
    reply->deleteLater();
    const auto it = loaders_.find(reply);
    if (it == loaders_.end()) return;
    // Takes what arrived after the last readyRead; this too can pass the cap and set tooLarge.
    if (!it->tooLarge && reply->error() == QNetworkReply::NoError) onData(reply);
    // Moved out and erased before any event goes out: a listener may call load(), whose insert
    // could make the iterator invalid.
    Loader loader = std::move(*it);
    loaders_.erase(it);
    if (!loader.polling) --running_;
    // Whatever ends here, the next waiting load starts once this one has been told.
    if (!waiting_.empty()) QTimer::singleShot(0, this, [this] { startWaiting(); });
    const qint64 cap = loader.vo->byteCap();
    // Checked before the reply's error, since aborting sets one as well and the oversize would be
    // logged as a network failure.
    if (loader.tooLarge) {
        Logger::error(QStringLiteral("error"), QStringLiteral("HttpService body over %1 bytes: ").arg(cap) +
                                                   addressWithoutSecrets(reply->url()));
        fail(loader.vo);
        return;
    }
    if (reply->error() != QNetworkReply::NoError) {
        const QString detail = QString::number(int(reply->error())) + QLatin1Char(' ') + reply->errorString();
        if (reply->error() == QNetworkReply::SslHandshakeFailedError)
            Logger::error(QStringLiteral("error"), QStringLiteral("---------------->") + detail);
        else
            Logger::error(QStringLiteral("error"),
                          QStringLiteral("HttpService   ioErrorHandler==============>") + detail);
        fail(loader.vo);
        return;
    }
    const QByteArray data = std::exchange(loader.body, QByteArray());
    if (loader.polling) {
        onComplete2(loader.vo, data);
        return;
    }
    complete(*loader.vo, loader.vo->binary() ? QVariant(data) : QVariant(QString::fromUtf8(data)));
}

void HttpService::complete(const HttpVO& vo, const QVariant& content) {
    // Without a completeEvent the result is dropped. The event object is the request's own and is
    // filled before it is dispatched.
    if (!vo.completeEvent) return;
    vo.completeEvent->setContent(content);
    vo.completeEvent->urlVariables = vo.urlVariables;
    vo.completeEvent->sendData = vo.sendData;
    dispatch(*vo.completeEvent);
}

void HttpService::onComplete2(const HttpVOPtr& vo, const QByteArray& data) {
    const QString text = QString::fromUtf8(data);
    Logger::log(QStringLiteral("loader.data  onComplete2:") + text);
    if (text.isEmpty()) return;
    const QJsonDocument json = QJsonDocument::fromJson(data);
    if (!json.isObject()) return;
    // 0 is success, told with the text "success" and not the body; 1 and 2 wait and ask again; 3
    // and 4 fail. A missing or non-numeric code reads as -1 and, like other values, sends no
    // event.
    switch (json.object().value(QStringLiteral("code")).toInt(-1)) {
    case 0:
        clearRecheck();
        complete(*vo, QVariant(QStringLiteral("success")));
        break;
    case 1:
    case 2: {
        clearRecheck();
        // recheckId_ has room for one timer, so the former is cleared first. The lambda's copy of
        // the pointer keeps the request alive during the wait.
        recheckId_ = timers_->setTimeout(qMax(0, _delay), [this, vo] { recheck(vo); });
        break;
    }
    case 3:
    case 4:
        clearRecheck();
        fail(vo);
        break;
    default:
        break;
    }
}

void HttpService::recheck(const HttpVOPtr& vo) {
    recheckId_ = -1;
    if (_delay > 2) {
        // The wait shrinks with each round: from 9000, say, it goes to 5000, 1000 and -3000, which
        // waits 0, and the next recheck fails the request.
        _delay -= 4000;
        const double random = QRandomGenerator::global()->generateDouble() * 1000;
        start(vo, true,
              HttpVO::withQueryItem(vo->url, QStringLiteral("random"), QString::number(random, 'f', 6)));
    } else {
        fail(vo);
    }
}

void HttpService::clearRecheck() {
    if (recheckId_ < 0) return;
    timers_->clear(recheckId_);
    recheckId_ = -1;
}

void HttpService::fail(const HttpVOPtr& vo) {
    HttpEvent error(HttpEvent::ERROR);
    // The request itself travels as sendData, so a listener can tell which load failed.
    error.sendData = QVariant::fromValue(vo);
    dispatch(error);
}

void HttpService::failLater(const HttpVOPtr& vo, bool dropped) {
    // Like every other failure, a refused or dropped load is told after load() has returned.
    if (pending_.empty()) QTimer::singleShot(0, this, [this] { failPending(); });
    // Only the first entry sets the timer; later ones share its turn.
    pending_.push_back(Pending{vo, dropped});
}

void HttpService::failPending() {
    // Taken out first: a listener may call load() and add a failure, which then gets a timer of
    // its own.
    const std::vector<Pending> due = std::exchange(pending_, {});
    const Pending* first = nullptr;
    const Pending* last = nullptr;
    qsizetype dropped = 0;
    for (const Pending& p : due)
        if (p.dropped) {
            if (!first) first = &p;
            last = &p;
            ++dropped;
        }
    // A burst of drops makes one log line with the first and last address. Both go into one arg()
    // call, since with chained calls a %2F in the first would be taken for a place marker.
    if (dropped == 1)
        Logger::error(QStringLiteral("error"), QStringLiteral("HttpService too many loads, dropped: ") +
                                                   addressWithoutSecrets(QUrl(first->vo->url)));
    else if (dropped > 1)
        Logger::error(QStringLiteral("error"),
                      QStringLiteral("HttpService too many loads, dropped %1: %2 ... %3")
                          .arg(dropped)
                          .arg(addressWithoutSecrets(QUrl(first->vo->url)),
                               addressWithoutSecrets(QUrl(last->vo->url))));
    for (const Pending& p : due)
        fail(p.vo);
}

} // namespace vexa::lib
