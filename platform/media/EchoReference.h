#pragma once

#include <QMutex>

#include <array>
#include <atomic>

namespace vexa::platform::media {

// What the application plays, as 16 kHz mono, for the echo canceller of a publishing microphone.
// The sound output feeds it only while a canceller listens. It is a time line, not a queue: sound
// goes in at the time slots where the device will play it, so the reference keeps real-time length
// and lines up with what the microphone hears. The microphone takes it slot by slot as it records.
// Sound more than a second ahead is dropped.
class EchoReference {
public:
    static constexpr int kSlots = 16000;
    // A feeder whose place on the time line is off by more than this (a gap, an output that dropped
    // its backlog) starts again where the output says its sound will be heard.
    static constexpr int kResyncSamples = 1600;

    bool active() const { return listeners_.load() > 0; }
    void setActive(bool on);
    // Adds samples in. `cursor` is the feeder's place on the time line (-1 before its first feed);
    // `aheadSamples` is how long from now until the first of these samples is heard. Samples that
    // land on the same slots add up, clipped when taken.
    void feed(qint64& cursor, const qint16* samples, int count, int aheadSamples = 0);
    // Fills `count` samples and moves the time line on; silence where nothing was played.
    void take(qint16* out, int count);
    void clear();

private:
    std::atomic<int> listeners_{0};
    QMutex mutex_;
    // Slot p of the time line lives at p % kSlots while the microphone has not passed it.
    std::array<qint32, kSlots> slots_{};
    qint64 read_ = 0;
};

} // namespace vexa::platform::media
