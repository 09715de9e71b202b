#pragma once

#include <QtGlobal>

namespace vexa::lib {

// The style of a drawing element as it travels; only color, lineSytle, thickness, alpha (in
// percent) and fillColor cross the wire.
struct PackPaintStyleVO {
    double thickness = 1;
    quint32 color = 0;
    double alpha = 100;
    double fillAlpha = 0;
    quint32 fillColor = 0;
    int lineSytle = 1;
    double solidLength = 10;
    double brokenLength = 5;
    quint32 externalFillColor = 0xCCCCCC;
    double externalAlpha = 0;

    PackPaintStyleVO clone() const { return *this; }
};

} // namespace vexa::lib
