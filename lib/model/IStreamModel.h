#pragma once

#include <QString>
#include <memory>

namespace vexa::platform {
class NetConnection;
class Microphone;
class Camera;
} // namespace vexa::platform

namespace vexa::lib {

class Stream;
struct StreamSettingVO;

// The registry of live streams by stream id, with a pool of closed streams kept for reuse.
class IStreamModel {
public:
    virtual ~IStreamModel() = default;

    virtual void openStream(std::shared_ptr<platform::NetConnection> connection,
                            std::shared_ptr<StreamSettingVO> settings) = 0;
    virtual void closeStream(const QString& streamId, bool flag = false) = 0;
    virtual void closeAll(bool clearPool = false) = 0;
    virtual void reset() = 0;
    virtual void togglePause(const QString& streamId) = 0;
    virtual void receiveVideo(const QString& streamId, bool on) = 0;
    // "ns.volume" and "ns.bufferTime"; other properties change nothing.
    virtual void streamSetting(const QString& streamId, const QString& property, const QString& value) = 0;
    virtual std::shared_ptr<Stream> getStream(const QString& streamId) const = 0;
    virtual std::shared_ptr<Stream> attachAudio(const QString& streamId,
                                                std::shared_ptr<platform::Microphone> microphone) = 0;
    virtual std::shared_ptr<Stream> attachCamera(const QString& streamId,
                                                 std::shared_ptr<platform::Camera> camera) = 0;
};

} // namespace vexa::lib
