#pragma once

#include <QVariantMap>

#include <optional>

namespace vexa::lib {

// Calls into a hosting web page. This client has no host page, so every call does nothing and its
// callers work on without an answer.
class ExternalInterfaceUtils {
public:
    static bool available();
    static void closeTC4PC();
    static void reLoad();
    static void airOpenZamicTool();
    static void airCloseZamicTool();
    // A record whose "volume" holds the page's answer; nothing without a host page.
    static std::optional<QVariantMap> getJsCookie();
};

} // namespace vexa::lib
