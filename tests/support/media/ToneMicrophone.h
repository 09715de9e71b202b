#pragma once

#include "platform/media/IMicrophone.h"

#include <QMap>
#include <QMutex>

namespace vexa::test {

// A microphone that "captures" a sine tone when the test pumps it; listeners are called on the
// pumping thread, as a capture thread would call them.
class ToneMicrophone final : public platform::media::IMicrophone {
public:
    explicit ToneMicrophone(QString name = QStringLiteral("Tone"), int index = 0, bool enhanced = false,
                            double frequency = 440, double amplitude = 0.5)
        : name_(std::move(name))
        , index_(index)
        , enhanced_(enhanced)
        , frequency_(frequency)
        , amplitude_(amplitude) {}

    QString name() const override { return name_; }
    int index() const override { return index_; }
    bool isEnhanced() const override { return enhanced_; }
    platform::media::MicrophoneSettings settings() const override;
    void setSettings(const platform::media::MicrophoneSettings& settings) override;
    int addFrameListener(FrameListener listener) override;
    void removeFrameListener(int id) override;
    int activityLevel() const override { return listenerCount() ? int(amplitude_ * 100) : 0; }

    // Delivers `ms` of tone in 20 ms frames.
    void pump(int ms);
    int listenerCount() const;
    int settingsChanges = 0;

private:
    QString name_;
    int index_;
    bool enhanced_;
    double frequency_, amplitude_;
    qint64 sample_ = 0;
    mutable QMutex mutex_;
    platform::media::MicrophoneSettings settings_;
    QMap<int, FrameListener> listeners_;
    int nextId_ = 1;
};

} // namespace vexa::test
