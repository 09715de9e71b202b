#pragma once

#include "platform/media/IAudioOutput.h"
#include "platform/media/ICamera.h"
#include "platform/media/IMicrophone.h"

#include <QStringList>

#include <memory>

namespace vexa::platform::media {

class EchoReference;
class GlobalVolume;

// The device's capture and output devices. Microphones and cameras are owned by this object and
// live as long as it does.
class IMediaDevices {
public:
    virtual ~IMediaDevices() = default;
    virtual QStringList microphoneNames() const = 0;
    // index -1 is the default device; null when there is none.
    virtual IMicrophone* microphone(int index = -1) = 0;
    // The echo-cancelling variant of the same device, or null when it is not to be had.
    virtual IMicrophone* enhancedMicrophone(int index = -1) = 0;
    virtual QStringList cameraNames() const = 0;
    // The camera at the position in cameraNames() given as text ("0", "1", ...), or the default one for
    // an empty text; null when there is none.
    virtual ICamera* camera(const QString& position = QString()) = 0;
    // A new output for one stream.
    virtual std::unique_ptr<IAudioOutput> createAudioOutput() = 0;
    // What the outputs play, for a publishing microphone's echo canceller; null when nothing is played
    // through these devices.
    virtual EchoReference* echoReference() { return nullptr; }
    // The volume every played stream is under; null: none but each stream's own.
    virtual std::shared_ptr<GlobalVolume> globalVolume() { return nullptr; }
};

} // namespace vexa::platform::media
