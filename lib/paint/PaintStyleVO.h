#pragma once

#include <QtGlobal>

namespace vexa::lib {

// The whiteboard's style of one element; alpha is 0 to 1 here (the wire carries percent).
struct PaintStyleVO {
    double thickness = 1;
    quint32 color = 0;
    double alpha = 1;
    double fillAlpha = 0;
    quint32 fillColor = 0;
    int lineSytle = 1;
    double solidLength = 10;
    double brokenLength = 5;
    quint32 externalFillColor = 0xCCCCCC;
    double externalAlpha = 0;

    PaintStyleVO clone() const { return *this; }
};

} // namespace vexa::lib
