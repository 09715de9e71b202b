#pragma once

#include <QString>

namespace vexa::app {

// Settings of the client that are not in the shipped configuration file: the web service's base
// address (scheme and host, no trailing "/") and the start-up reachability probe's address. Each can
// be set from the environment, so a local classroom or a test points them at its own peers.
struct AppSettings {
    static QString webServiceBase();
    // Whether a web service is set for this client; a client started from a class link without one
    // has no login page to go back to.
    static bool webLoginConfigured();
    static QString probeUrl();
};

} // namespace vexa::app
