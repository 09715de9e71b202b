#pragma once

#include <QByteArray>
#include <QtGlobal>

namespace vexa::test {

// The client's outside addresses (the web service and the start-up probe) point at a closed port on
// the loopback, so no test ever reaches past this machine. Tests that serve a page of their own set
// these for a while and put them back with this.
inline void keepOutsideAddressesOnLoopback() {
    qputenv("VEXA_WEB_BASE", "http://127.0.0.1:9");
    qputenv("VEXA_PROBE_URL", "http://127.0.0.1:9/ping");
}

} // namespace vexa::test
