#pragma once

#include "platform/media/IMicrophone.h"

#include <QAudioDevice>
#include <QMap>
#include <QMutex>
#include <QThread>

#include <atomic>

class QAudioSource;

namespace vexa::platform::media {

// A Qt Multimedia input device captured as 16 kHz mono on a thread of its own while anyone listens.
// The echo-cancelling variant is the same device with echo suppression on: the cancelling itself
// runs in the voice encoder against what the application plays.
class QtMicrophone final : public IMicrophone {
public:
    QtMicrophone(QAudioDevice device, int index, bool enhanced);
    ~QtMicrophone() override;

    QString name() const override { return device_.description(); }
    int index() const override { return index_; }
    bool isEnhanced() const override { return enhanced_; }
    MicrophoneSettings settings() const override;
    void setSettings(const MicrophoneSettings& settings) override;
    int addFrameListener(FrameListener listener) override;
    void removeFrameListener(int id) override;
    int activityLevel() const override { return level_; }

private:
    void startCapture();
    void stopCapture();
    void deliver(const QByteArray& pcm16k);

    QAudioDevice device_;
    int index_;
    bool enhanced_;
    mutable QMutex mutex_; // settings and listeners; held while listeners run
    MicrophoneSettings settings_;
    QMap<int, FrameListener> listeners_;
    int nextId_ = 1;
    std::atomic<int> level_{0};
    QThread thread_;
    QObject* worker_ = nullptr;
};

} // namespace vexa::platform::media
