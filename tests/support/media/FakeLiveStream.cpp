/*
 * Holds the recording setters and the notice helpers of the fake stream; a notice is dropped when
 * no listener is set.
 */
#include "support/media/FakeLiveStream.h"

#include "platform/media/MediaNotices.h"

namespace vexa::test {

FakeLiveStream::~FakeLiveStream() {
    if (destroyed) *destroyed = true;
}

// The call is logged before the refusal is checked, so a refused value still shows in calls while
// the field keeps its old value.
bool FakeLiveStream::set(const char* what, double v, double& field, bool refuse) {
    calls << QStringLiteral("%1:%2").arg(QLatin1String(what)).arg(v);
    if (refuse) return false;
    field = v;
    return true;
}

bool FakeLiveStream::setFlag(const char* what, bool v, bool& field, bool refuse) {
    // A flag is logged as 1 or 0, for example "audioReliable:1".
    calls << QStringLiteral("%1:%2").arg(QLatin1String(what)).arg(v);
    if (refuse) return false;
    field = v;
    return true;
}

void FakeLiveStream::emitStatus(const QString& code, const QString& level) {
    if (statusListener) statusListener(platform::media::MediaNotices::streamNotice(code, level, QString()));
}

void FakeLiveStream::emitError(const QString& text) {
    if (errorListener) errorListener({platform::media::MediaErrorKind::IoError, text});
}

} // namespace vexa::test
