#pragma once

#include <QString>
#include <functional>
#include <memory>

namespace vexa::platform::media {
class IMediaConnection;
}

namespace vexa::lib {

// The named media-server connections ("audioFMS", "videoFMS", "screenFMS"). Outcomes arrive as
// connection notices on the bus carrying the name.
class IStreamService {
public:
    virtual ~IStreamService() = default;

    virtual void disConnectAll() = 0;
    virtual void connect(const QString& uri, const QString& name, std::function<void()> onComplete = {}) = 0;
    virtual void reTryConnect(const QString& name) = 0;
    virtual std::shared_ptr<platform::media::IMediaConnection> getNc(const QString& name) const = 0;
    virtual void distory(const QString& name) = 0;
    virtual bool hasConnected(const QString& name) const = 0;
};

} // namespace vexa::lib
