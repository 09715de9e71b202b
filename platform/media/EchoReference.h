#pragma once

#include <QByteArray>

namespace vexa::platform::media {

// What the application plays, as 16 kHz mono, for the echo canceller of a publishing microphone.
// Playing streams feed it only while a canceller listens. Bounded: the oldest sound is dropped.
class EchoReference {
public:
    static bool active();
    static void setActive(bool on);
    static void feed(const qint16* samples, int count);
    // Fills `count` samples, silence where nothing was played.
    static void take(qint16* out, int count);
    static void clear();
};

} // namespace vexa::platform::media
