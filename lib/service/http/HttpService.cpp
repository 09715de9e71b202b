#include "lib/service/http/HttpService.h"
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

namespace vexa::lib {

namespace {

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

void HttpService::load(HttpVOPtr request) {
    if (request) start(request, false, request->url);
}

void HttpService::load2(HttpVOPtr request) {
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
    QNetworkReply* reply = manager()->get(request);
    loaders_.insert(reply, Loader{vo, polling, false});
    const qint64 cap = vo->byteCap();
    connect(reply, &QNetworkReply::downloadProgress, this, [this, reply, cap](qint64 received, qint64 total) {
        auto it = loaders_.find(reply);
        if (it == loaders_.end() || it->tooLarge) return;
        if (received > cap || total > cap) {
            it->tooLarge = true;
            reply->abort();
        }
    });
    connect(reply, &QNetworkReply::finished, this, [this, reply] { onFinished(reply); });
}

void HttpService::onFinished(QNetworkReply* reply) {
    reply->deleteLater();
    const auto it = loaders_.find(reply);
    if (it == loaders_.end()) return;
    const Loader loader = *it;
    loaders_.erase(it);
    const qint64 cap = loader.vo->byteCap();
    if (loader.tooLarge || reply->bytesAvailable() > cap) {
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
    const QByteArray data = reply->readAll();
    if (loader.polling) {
        onComplete2(loader.vo, data);
        return;
    }
    complete(*loader.vo, loader.vo->binary() ? QVariant(data) : QVariant(QString::fromUtf8(data)));
}

void HttpService::complete(const HttpVO& vo, const QVariant& content) {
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
    switch (json.object().value(QStringLiteral("code")).toInt(-1)) {
    case 0:
        clearRecheck();
        complete(*vo, QVariant(QStringLiteral("success")));
        break;
    case 1:
    case 2: {
        clearRecheck();
        auto timers = inject<platform::ITimerService>();
        recheckId_ = timers->setTimeout(qMax(0, _delay), [this, vo] { recheck(vo); });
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
    inject<platform::ITimerService>()->clear(recheckId_);
    recheckId_ = -1;
}

void HttpService::fail(const HttpVOPtr& vo) {
    HttpEvent error(HttpEvent::ERROR);
    error.sendData = QVariant::fromValue(vo);
    dispatch(error);
}

void HttpService::failLater(const HttpVOPtr& vo) {
    // Like every other failure, a refused address is told after load() has returned.
    QTimer::singleShot(0, this, [this, vo] { fail(vo); });
}

} // namespace vexa::lib
