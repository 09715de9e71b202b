#pragma once

#include "platform/media/IMicrophone.h"

namespace vexa::test {

// Settings under which a test tone comes out of the voice encoder at its own level: no voice
// detection, no noise suppression, no silence gate.
inline platform::media::MicrophoneSettings plainMicrophone() {
    platform::media::MicrophoneSettings plain;
    plain.enableVAD = false;
    plain.noiseSuppressionLevel = 0;
    plain.silenceLevel = 0;
    return plain;
}

} // namespace vexa::test
