#pragma once

#include <functional>

namespace vexa::platform {

// Runs job(0) .. job(count - 1) at once, each on a pool thread where one is free and the last on the
// caller's, and returns when all have ended. For work that only reads what the caller holds still
// meanwhile (a picture painted in bands): the classroom logic itself stays on the main thread.
void runSideBySide(int count, const std::function<void(int)>& job);

// How many jobs can run at once.
int sideBySideThreads();

} // namespace vexa::platform
