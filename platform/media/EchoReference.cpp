/*
 * Mixes played sound into a ring of time slots that the microphone side empties as it records.
 * feed adds at each feeder's own cursor, take reads and zeroes slots while moving read_ on, and
 * one mutex guards both.
 */
#include "platform/media/EchoReference.h"

#include <algorithm>
#include <cstdlib>

namespace vexa::platform::media {

void EchoReference::setActive(bool on) {
    if (on)
        ++listeners_;
    else if (--listeners_ <= 0) {
        listeners_ = 0;
        clear();
    }
}

void EchoReference::feed(qint64& cursor, const qint16* samples, int count, int aheadSamples) {
    QMutexLocker lock(&mutex_);
    const qint64 heardAt = read_ + std::max(0, aheadSamples);
    if (cursor < read_ || std::llabs(cursor - heardAt) > kResyncSamples) cursor = heardAt;
    // Stops one full ring past read_, where a slot would still hold unread sound.
    const qint64 end = std::min(cursor + count, read_ + kSlots);
    for (qint64 p = cursor; p < end; ++p)
        slots_[size_t(p % kSlots)] += samples[p - cursor];
    // Moves by the full count even when the tail was dropped, so later sound keeps its time.
    cursor += count;
}

void EchoReference::take(qint16* out, int count) {
    QMutexLocker lock(&mutex_);
    for (int i = 0; i < count; ++i, ++read_) {
        qint32& slot = slots_[size_t(read_ % kSlots)];
        out[i] = qint16(std::clamp<qint32>(slot, -32768, 32767));
        slot = 0;
    }
}

void EchoReference::clear() {
    QMutexLocker lock(&mutex_);
    slots_.fill(0);
}

} // namespace vexa::platform::media
