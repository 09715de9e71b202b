#pragma once

#include <QList>

namespace vexa::lib {

// The configured tab and cabinet kinds of the main room, as numbers in their configured order.
class ConfiguredKinds {
public:
    ConfiguredKinds() = delete;
    static QList<int> topTabs();
    static QList<int> fileCabinet();
};

} // namespace vexa::lib
