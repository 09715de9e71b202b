/*
 * Computes the loudness of the recorded 16-bit samples, holding the lock throughout because a
 * concurrent write() could move the buffer.
 */
#include "support/media/RecordingAudioOutput.h"

#include <cmath>

namespace vexa::test {

double RecordingAudioOutput::rms(qint64 skip) const {
    QMutexLocker lock(&mutex_);
    const auto* s = reinterpret_cast<const qint16*>(pcm_.constData());
    const qint64 n = pcm_.size() / 2;
    // Converts frames to samples: skipping 100 stereo frames starts at sample 200. Skipping past
    // the end gives 0.
    const qint64 from = qMin(n, skip * qMax(1, channels_));
    double sum = 0;
    for (qint64 i = from; i < n; ++i)
        sum += double(s[i]) * s[i];
    return n > from ? std::sqrt(sum / double(n - from)) / 32768.0 : 0;
}

} // namespace vexa::test
