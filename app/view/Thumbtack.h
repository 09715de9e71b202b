#pragma once

#include <QImage>

namespace vexa::app {

// The pointer icon of both panels: a red pin 20 wide and 50 tall whose needle ends at its bottom
// centre (the pointer's point, which the layer places at (10, 50) of the icon).
class Thumbtack {
public:
    static QImage picture();
};

} // namespace vexa::app
