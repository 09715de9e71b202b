#pragma once

#include "platform/media/GlobalVolume.h"
#include "platform/media/IMediaDevices.h"
#include "support/media/FakeCamera.h"
#include "support/media/RecordingAudioOutput.h"
#include "support/media/ToneMicrophone.h"

#include <QList>

#include <memory>
#include <vector>

namespace vexa::test {

// Devices made to order: tone microphones (each optionally with an echo-cancelling variant),
// fake cameras, and recording outputs that the test can inspect.
class FakeMediaDevices final : public platform::media::IMediaDevices {
public:
    ToneMicrophone* addMicrophone(const QString& name, bool withEnhanced = true);
    FakeCamera* addCamera(const QString& name,
                          platform::media::CameraPosition position = platform::media::CameraPosition::Front);

    QStringList microphoneNames() const override;
    platform::media::IMicrophone* microphone(int index = -1) override;
    platform::media::IMicrophone* enhancedMicrophone(int index = -1) override;
    QStringList cameraNames() const override;
    platform::media::ICamera* camera(const QString& position = QString()) override;
    std::unique_ptr<platform::media::IAudioOutput> createAudioOutput() override;
    std::shared_ptr<platform::media::GlobalVolume> globalVolume() override { return volume; }

    // Outputs handed out, in order; they stay valid while their stream keeps them.
    QList<RecordingAudioOutput*> outputs;
    std::shared_ptr<platform::media::GlobalVolume> volume = std::make_shared<platform::media::GlobalVolume>();
    // Asked for, in order: "microphone:<index>", "enhanced:<index>", "camera:<position>".
    QStringList requests;

private:
    std::vector<std::unique_ptr<ToneMicrophone>> microphones_;
    std::vector<std::unique_ptr<ToneMicrophone>> enhanced_;
    std::vector<std::unique_ptr<FakeCamera>> cameras_;
};

} // namespace vexa::test
