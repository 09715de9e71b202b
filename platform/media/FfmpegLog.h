#pragma once

namespace vexa::platform::media {

// FFmpeg writes its own lines to standard error unless told otherwise; this hands them to the one
// message handler, in the media category: errors and warnings as error lines, informative lines as
// trace lines (verbose and debug chatter is dropped). Safe to call more than once.
void installFfmpegLog();

} // namespace vexa::platform::media
