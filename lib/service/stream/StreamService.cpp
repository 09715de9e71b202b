/*
 * Keeps media connections by name, each with a connect timer, a retry flag and an optional
 * completion callback. Notices from a connection are traced back to its name by pointer and raised
 * on the bus as NetConnectEvent. A failed connection stays registered, because reTryConnect takes
 * the address from it; nothing here retries by itself. Resolve must run before connect, which
 * needs the timer service.
 */
#include "lib/service/stream/StreamService.h"

#include "lib/events/NetConnectEvent.h"
#include "lib/model/IStreamModel.h"
#include "lib/utils/Logger.h"
#include "platform/ITimerService.h"
#include "platform/media/IMediaConnection.h"
#include "platform/media/IMediaFactory.h"

namespace vexa::lib {

using namespace platform::media;

namespace {
const QString kMedia = QStringLiteral("media");
}

StreamService::~StreamService() {
    // No bus or injector may be reached any more; the connections are only closed.
    for (const auto& connection : std::as_const(_ncDict))
        shut(*connection);
    if (timerService_)
        for (const int id : std::as_const(timers_))
            timerService_->clear(id);
}

void StreamService::resolve() {
    timerService_ = inject<platform::ITimerService>();
}

platform::ITimerService& StreamService::timers() {
    return *timerService_;
}

// The listeners are emptied before close, so closing on purpose raises no error notice. A caller
// that still holds the pointer from getNc keeps the object alive, but the service no longer hears
// it.
void StreamService::shut(IMediaConnection& connection) {
    connection.setStatusListener({});
    connection.setErrorListener({});
    connection.setCallReceiver({});
    connection.close();
}

void StreamService::connect(const QString& uri, const QString& name, std::function<void()> onComplete) {
    if (_ncDict.contains(name)) distory(name);
    // Looked up when connecting, not in resolve(): a session without media binds no media layer.
    std::shared_ptr<IMediaConnection> connection = inject<IMediaFactory>()->createConnection();
    // Held weakly: a notice of a connection that is gone names nobody, even if a new connection
    // now lives at its address.
    const std::weak_ptr<IMediaConnection> weak = connection;
    connection->setStatusListener(
        [this, weak](const ConnectionNotice& n) { onStatus(weak.lock().get(), n); });
    connection->setErrorListener([this, weak](const MediaError& e) { onError(weak.lock().get(), e); });
    // The server's bandwidth-check completion ("onBWDone") and any other call need no answer.
    connection->setCallReceiver([](const QString&, const QVariantList&) {});
    // Registered, with its timer running, before connecting starts: a notice that arrives during
    // the connect call can then be matched to its name and can stop the timer.
    _ncDict.insert(name, connection);
    _onCompleteDic.emplace(name, std::move(onComplete));
    clearTimer(name);
    timers_.insert(name, timers().setTimeout(kConnectTimeoutMs, [this, name] { onTimeout(name); }));
    connection->connect(uri);
    Logger::log_fc(kMedia, name + QStringLiteral(" connect->") + uri);
}

void StreamService::reTryConnect(const QString& name) {
    const auto connection = _ncDict.value(name);
    if (!connection) return;
    // One retry is allowed between successes. The first call reconnects to the same address; a
    // second call before a success removes the connection and raises ERROR. A success sets the
    // flag back to false.
    if (!_retryDict.value(name)) {
        connect(connection->uri(), name);
        // Must follow connect, which removes the existing entry through distory and the flag with
        // it. Set earlier, the flag would be lost and retries would never run out.
        _retryDict.insert(name, true);
    } else {
        distory(name);
        raise(NetConnectEvent::ERROR, name);
        Logger::log_fc(kMedia, QStringLiteral("FMS retry failed:") + name);
    }
}

std::shared_ptr<IMediaConnection> StreamService::getNc(const QString& name) const {
    return _ncDict.value(name);
}

// False for an unknown name and also for a connection that is still being made or has failed,
// although getNc returns the latter two.
bool StreamService::hasConnected(const QString& name) const {
    const auto connection = _ncDict.value(name);
    return connection && connection->connected();
}

void StreamService::distory(const QString& name) {
    // Taken out of the dictionary first, so nameOf no longer finds it, while the local pointer
    // keeps it alive until its streams are released. An unknown name still has its timer and retry
    // flag cleared.
    if (const auto connection = _ncDict.take(name)) {
        shut(*connection);
        // Streams made on it would otherwise keep their own sessions and decoders.
        if (hasContext() && injector().hasMapping<IStreamModel>())
            inject<IStreamModel>()->releaseStreamsOf(connection.get());
    }
    clearTimer(name);
    _retryDict.remove(name);
}

void StreamService::disConnectAll() {
    // The names are copied because distory removes entries from the dictionary being walked.
    const QStringList names = _ncDict.keys();
    for (const QString& name : names)
        distory(name);
    _ncDict.clear();
    _retryDict.clear();
    _onCompleteDic.clear();
    for (const QString& name : timers_.keys())
        clearTimer(name);
}

// Matches by identity, not by name: a replaced connection finds nothing even when its successor
// uses the same name. The result is then a null string, which callers test with isNull before
// acting.
QString StreamService::nameOf(const IMediaConnection* connection) const {
    if (!connection) return {};
    for (auto it = _ncDict.cbegin(); it != _ncDict.cend(); ++it)
        if (it.value().get() == connection) return it.key();
    return {};
}

void StreamService::onStatus(const IMediaConnection* connection, const ConnectionNotice& notice) {
    const QString name = nameOf(connection);
    Logger::log_fc(kMedia, name + QStringLiteral(" ") + notice.code);
    if (name.isNull()) return;
    switch (notice.kind) {
    case ConnectionStatus::Succeeded: {
        clearTimer(name);
        // Gives the name a fresh retry for the next loss.
        _retryDict.insert(name, false);
        raise(NetConnectEvent::SUCCESS, name);
        // Looked up after the notice, so a handler that calls disConnectAll also prevents the
        // callback. The copy stays valid if the callback changes the dictionary.
        const auto callback = _onCompleteDic.value(name);
        if (callback) callback();
        break;
    }
    case ConnectionStatus::BufferTimeReset:
        // The notice's description travels in the event's streamFarId field.
        raise(NetConnectEvent::BUFFER_TIME_RESET, name, notice.description);
        break;
    case ConnectionStatus::Closed:
    case ConnectionStatus::AppShutdown:
    case ConnectionStatus::Failed:
    case ConnectionStatus::IdleTimeout:
    case ConnectionStatus::InvalidApp:
    case ConnectionStatus::Rejected:
        // The failure is final for this connect, so its timer must not report it a second time.
        // The retry flag keeps its value, which lets reTryConnect tell a first failure from a
        // repeated one.
        clearTimer(name);
        raise(NetConnectEvent::ERROR, name);
        break;
    case ConnectionStatus::NetworkChange:
    case ConnectionStatus::Other:
        break;
    }
}

void StreamService::onError(const IMediaConnection* connection, const MediaError& error) {
    const QString name = nameOf(connection);
    Logger::error(kMedia, name + QStringLiteral(" ") + error.text);
    // Other kinds of error are only logged; they neither stop the connect timer nor reach the bus.
    if (name.isNull() || error.kind != MediaErrorKind::IoError) return;
    clearTimer(name);
    raise(NetConnectEvent::ERROR, name);
}

void StreamService::onTimeout(const QString& name) {
    // This timer has already fired, so its id is just forgotten, not cleared at the timer service.
    timers_.remove(name);
    const auto connection = _ncDict.value(name);
    if (!connection || connection->connected()) return;
    Logger::error(kMedia, name + QStringLiteral(" connect time out"));
    // Stays registered as a failed connection; a late answer is not heard behind the alert.
    shut(*connection);
    raise(NetConnectEvent::ERROR, name);
}

void StreamService::clearTimer(const QString& name) {
    const auto it = timers_.find(name);
    if (it == timers_.end()) return;
    // The entry must go together with the timer, or a later call would clear an id that is no
    // longer this connection's.
    timers().clear(it.value());
    timers_.erase(it);
}

void StreamService::raise(const QString& type, const QString& name, const QString& streamFarId) {
    NetConnectEvent event(type, name);
    event.streamFarId = streamFarId;
    dispatch(event);
}

} // namespace vexa::lib
