#pragma once

#include "platform/media/ILiveStream.h"
#include "platform/media/MediaNotices.h"

#include <QVariantList>

#include <memory>

namespace vexa::platform::media {

// A named connection to a media server. connect() returns at once; success or failure arrives as a
// status notice on a later turn of the event loop. After close() nothing more is heard.
class IMediaConnection {
public:
    using StatusListener = std::function<void(const ConnectionNotice&)>;
    using ErrorListener = std::function<void(const MediaError&)>;
    // Calls the server makes on the client ("onBWDone", ...).
    using CallReceiver = std::function<void(const QString& method, const QVariantList& args)>;

    virtual ~IMediaConnection() = default;
    virtual void connect(const QString& uri) = 0;
    virtual bool connected() const = 0;
    virtual QString uri() const = 0;
    virtual void close() = 0;
    // An empty listener removes the one set.
    virtual void setStatusListener(StatusListener listener) = 0;
    virtual void setErrorListener(ErrorListener listener) = 0;
    virtual void setCallReceiver(CallReceiver receiver) = 0;
    // A stream on this connection. The stream may outlive the connection; it then only fails.
    virtual std::unique_ptr<ILiveStream> createStream() = 0;
};

} // namespace vexa::platform::media
