#pragma once

#include <QByteArray>

namespace vexa::platform::media {

// What the application plays, as 16 kHz mono, for the echo canceller of a publishing microphone.
// Playing streams feed it only while a canceller listens. It is a time line, not a queue: each
// stream mixes its sound in at the time slots where the output will play it, so two speakers add up
// (clipped) instead of following one another, and the reference keeps real-time length. The
// microphone takes it slot by slot as it records. Sound more than a second ahead is dropped.
class EchoReference {
public:
    static constexpr int kSlots = 16000;
    // A stream whose place on the time line is off by more than this (a gap, an output that dropped
    // its backlog) starts again where the output says its sound will be heard.
    static constexpr int kResyncSamples = 1600;

    static bool active();
    static void setActive(bool on);
    // Mixes one stream's samples in. `cursor` is that stream's place on the time line (-1 before its
    // first feed); `aheadSamples` is how long from now until the first of these samples is heard.
    static void feed(qint64& cursor, const qint16* samples, int count, int aheadSamples = 0);
    // Fills `count` samples and moves the time line on; silence where nothing was played.
    static void take(qint16* out, int count);
    static void clear();
};

} // namespace vexa::platform::media
