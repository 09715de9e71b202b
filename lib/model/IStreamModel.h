#pragma once

#include <QString>
#include <memory>

namespace vexa::platform::media {
class IMediaConnection;
class IMicrophone;
class ICamera;
} // namespace vexa::platform::media

namespace vexa::lib {

class Stream;
struct StreamSettingVO;

// The registry of live streams by stream id, with a pool of closed streams kept for reuse.
class IStreamModel {
public:
    virtual ~IStreamModel() = default;

    virtual void openStream(std::shared_ptr<platform::media::IMediaConnection> connection,
                            std::shared_ptr<StreamSettingVO> settings) = 0;
    virtual void closeStream(const QString& streamId, bool flag = false) = 0;
    virtual void closeAll(bool clearPool = false) = 0;
    // Closes and releases every stream, held or pooled, and forgets them.
    virtual void reset() = 0;
    virtual void togglePause(const QString& streamId) = 0;
    virtual void receiveVideo(const QString& streamId, bool on) = 0;
    // "ns.volume" and "ns.bufferTime"; other properties change nothing.
    virtual void streamSetting(const QString& streamId, const QString& property, const QString& value) = 0;
    virtual std::shared_ptr<Stream> getStream(const QString& streamId) const = 0;
    // The devices belong to the device registry; null detaches.
    virtual std::shared_ptr<Stream> attachAudio(const QString& streamId,
                                                platform::media::IMicrophone* microphone) = 0;
    virtual std::shared_ptr<Stream> attachCamera(const QString& streamId,
                                                 platform::media::ICamera* camera) = 0;
    // The connection is going away: every stream made on it, held or pooled, is closed, released and
    // forgotten, so none keeps a socket or a decoder of a connection that no longer exists.
    virtual void releaseStreamsOf(const platform::media::IMediaConnection* connection) = 0;
};

} // namespace vexa::lib
