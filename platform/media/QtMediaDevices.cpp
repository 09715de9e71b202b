/*
 * Turns device indexes into lasting microphone and camera objects, and takes audio outputs from
 * one shared mixer. The device list is read afresh on each request, but objects are kept by device
 * id, so a device whose index has moved still gives the object made for it earlier. Callers
 * receive plain pointers owned by this class, or null when no device fits.
 */
#include "platform/media/QtMediaDevices.h"

#include <QMediaDevices>

namespace vexa::platform::media {

QtMediaDevices::QtMediaDevices()
    : mixer_([] { return QMediaDevices::defaultAudioOutput(); }) {}

QtMediaDevices::~QtMediaDevices() = default;

QStringList QtMediaDevices::microphoneNames() const {
    QStringList names;
    for (const QAudioDevice& d : QMediaDevices::audioInputs())
        names << d.description();
    return names;
}

IMicrophone* QtMediaDevices::acquire(int index, bool enhanced) {
    const QList<QAudioDevice> inputs = QMediaDevices::audioInputs();
    QAudioDevice device;
    int position = index;
    if (index < 0) {
        device = QMediaDevices::defaultAudioInput();
        // The default device may be absent from the list, which gives -1 here; the qMax() below
        // turns that into 0.
        position = int(inputs.indexOf(device));
    } else if (index < inputs.size()) {
        device = inputs.at(index);
    }
    if (device.isNull()) return nullptr;
    // The enhanced flag is part of the key, so one device can have a plain and an enhanced
    // microphone side by side, each with its own settings and capture.
    auto& slot = microphones_[{device.id(), enhanced}];
    if (!slot) slot = std::make_unique<QtMicrophone>(device, qMax(0, position), enhanced);
    return slot.get();
}

IMicrophone* QtMediaDevices::microphone(int index) {
    return acquire(index, false);
}

IMicrophone* QtMediaDevices::enhancedMicrophone(int index) {
    return acquire(index, true);
}

QStringList QtMediaDevices::cameraNames() const {
    QStringList names;
    for (const QCameraDevice& d : QMediaDevices::videoInputs())
        names << d.description();
    return names;
}

ICamera* QtMediaDevices::camera(const QString& position) {
    const QList<QCameraDevice> inputs = QMediaDevices::videoInputs();
    QCameraDevice device;
    int index = 0;
    if (position.isEmpty()) {
        device = QMediaDevices::defaultVideoInput();
        index = int(qMax<qsizetype>(0, inputs.indexOf(device)));
    } else {
        bool ok = false;
        index = position.toInt(&ok);
        // The position is a list index written as text: "1" picks the second camera, while "abc"
        // or an index past the end leaves the device null and the result is nullptr.
        if (ok && index >= 0 && index < inputs.size()) device = inputs.at(index);
    }
    if (device.isNull()) return nullptr;
    auto& slot = cameras_[device.id()];
    if (!slot) slot = std::make_unique<QtCamera>(device, index);
    return slot.get();
}

std::unique_ptr<IAudioOutput> QtMediaDevices::createAudioOutput() {
    return mixer_.createOutput();
}

} // namespace vexa::platform::media
