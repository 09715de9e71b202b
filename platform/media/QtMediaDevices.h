#pragma once

#include "platform/media/AudioMixer.h"
#include "platform/media/IMediaDevices.h"
#include "platform/media/QtCamera.h"
#include "platform/media/QtMicrophone.h"

#include <map>

namespace vexa::platform::media {

// The device's Qt Multimedia inputs and outputs. Microphones and cameras are made on first request
// and kept for the life of this object. Every played stream's sound goes to one mixer on the default
// output device, which holds what all played sound shares: the global volume and the echo reference
// of what is played.
class QtMediaDevices final : public IMediaDevices {
public:
    QtMediaDevices();
    ~QtMediaDevices() override;

    QStringList microphoneNames() const override;
    IMicrophone* microphone(int index = -1) override;
    IMicrophone* enhancedMicrophone(int index = -1) override;
    QStringList cameraNames() const override;
    ICamera* camera(const QString& position = QString()) override;
    std::unique_ptr<IAudioOutput> createAudioOutput() override;
    EchoReference* echoReference() override { return &mixer_.echoReference(); }
    std::shared_ptr<GlobalVolume> globalVolume() override { return mixer_.globalVolume(); }

private:
    IMicrophone* acquire(int index, bool enhanced);
    AudioMixer mixer_;
    std::map<std::pair<QByteArray, bool>, std::unique_ptr<QtMicrophone>> microphones_;
    std::map<QByteArray, std::unique_ptr<QtCamera>> cameras_;
};

} // namespace vexa::platform::media
