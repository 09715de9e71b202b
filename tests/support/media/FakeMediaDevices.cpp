/*
 * Serves microphones, cameras and audio outputs from lists the test fills through the add methods.
 * Lookups append their argument to `requests` before any checks, so a failed lookup is recorded
 * too. Microphones and cameras stay owned here and callers get plain pointers; an audio output
 * belongs to its caller.
 */
#include "support/media/FakeMediaDevices.h"

namespace vexa::test {

using namespace platform::media;

ToneMicrophone* FakeMediaDevices::addMicrophone(const QString& name, bool withEnhanced) {
    const int index = int(microphones_.size());
    microphones_.push_back(std::make_unique<ToneMicrophone>(name, index, false));
    // Pushes a null entry when there is no enhanced variant, so one index means the same
    // microphone in both lists and enhancedMicrophone() returns null for it.
    enhanced_.push_back(withEnhanced ? std::make_unique<ToneMicrophone>(name, index, true) : nullptr);
    return microphones_.back().get();
}

FakeCamera* FakeMediaDevices::addCamera(const QString& name, CameraPosition position) {
    cameras_.push_back(std::make_unique<FakeCamera>(name, int(cameras_.size()), position));
    return cameras_.back().get();
}

QStringList FakeMediaDevices::microphoneNames() const {
    QStringList names;
    for (const auto& m : microphones_)
        names << m->name();
    return names;
}

IMicrophone* FakeMediaDevices::microphone(int index) {
    requests << QStringLiteral("microphone:%1").arg(index);
    if (microphones_.empty()) return nullptr;
    // The default -1, like any negative index, means the first microphone; `requests` still shows
    // the number as asked.
    if (index < 0) index = 0;
    return index < int(microphones_.size()) ? microphones_[size_t(index)].get() : nullptr;
}

IMicrophone* FakeMediaDevices::enhancedMicrophone(int index) {
    requests << QStringLiteral("enhanced:%1").arg(index);
    if (enhanced_.empty()) return nullptr;
    if (index < 0) index = 0;
    return index < int(enhanced_.size()) ? enhanced_[size_t(index)].get() : nullptr;
}

QStringList FakeMediaDevices::cameraNames() const {
    QStringList names;
    for (const auto& c : cameras_)
        names << c->name();
    return names;
}

ICamera* FakeMediaDevices::camera(const QString& position) {
    requests << QStringLiteral("camera:%1").arg(position);
    if (cameras_.empty()) return nullptr;
    bool ok = true;
    // Here the position is a list index in text form: empty picks the first camera, "1" the
    // second, and text that is no number gives null.
    const int index = position.isEmpty() ? 0 : position.toInt(&ok);
    if (!ok || index < 0 || index >= int(cameras_.size())) return nullptr;
    return cameras_[size_t(index)].get();
}

std::unique_ptr<IAudioOutput> FakeMediaDevices::createAudioOutput() {
    auto out = std::make_unique<RecordingAudioOutput>();
    // Noted before ownership moves to the caller; the list doesn't keep the output alive.
    outputs.append(out.get());
    return out;
}

} // namespace vexa::test
