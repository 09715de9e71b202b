#pragma once

#include "framework/Injector.h"
#include "lib/service/stream/IStreamService.h"
#include "platform/ITimerService.h"

#include <QHash>
#include <QMap>

namespace vexa::platform {
class ITimerService;
}
namespace vexa::platform::media {
struct ConnectionNotice;
struct MediaError;
} // namespace vexa::platform::media

namespace vexa::lib {

// The registry of named media-server connections. Each connect arms a time-out: an attempt the
// server never answers counts as failed, with the same notice a failure raises.
class StreamService final : public fw::Actor, public IStreamService {
public:
    void resolve() override;
    static constexpr int kConnectTimeoutMs = 6000;

    ~StreamService() override;

    void disConnectAll() override;
    void connect(const QString& uri, const QString& name, std::function<void()> onComplete = {}) override;
    void reTryConnect(const QString& name) override;
    std::shared_ptr<platform::media::IMediaConnection> getNc(const QString& name) const override;
    void distory(const QString& name) override;
    bool hasConnected(const QString& name) const override;

private:
    QString nameOf(const platform::media::IMediaConnection* connection) const;
    void onStatus(const platform::media::IMediaConnection* connection,
                  const platform::media::ConnectionNotice& notice);
    void onError(const platform::media::IMediaConnection* connection,
                 const platform::media::MediaError& error);
    void onTimeout(const QString& name);
    void clearTimer(const QString& name);
    void raise(const QString& type, const QString& name, const QString& streamFarId = {});
    void shut(platform::media::IMediaConnection& connection);
    platform::ITimerService& timers();

    QMap<QString, std::shared_ptr<platform::media::IMediaConnection>> _ncDict;
    QHash<QString, bool> _retryDict;
    QHash<QString, std::function<void()>> _onCompleteDic;
    QHash<QString, int> timers_;
    // Held so the pending time-outs can still be cleared when this service goes.
    std::shared_ptr<platform::ITimerService> timerService_;
};

} // namespace vexa::lib
