#pragma once

namespace vexa::platform {

// Keeps the device awake while the client runs. A phone build asks its power manager here; the
// desktop has nothing to hold and only says so in the log.
class KeepAwake {
public:
    static void request();
    static bool requested();
};

} // namespace vexa::platform
