#pragma once

#include "lib/paint/DisplayNode.h"

namespace vexa::lib {

// The arrow shape of both arrow tools: a shaft widening from its tail to the head, and a head 20
// long and 24 wide, pointing along +x. Setting the length draws it anew with the kept colour and
// alpha.
class ArrowBitmap : public DisplayNode {
public:
    static constexpr double line = 5;
    static constexpr double arrow = 12;
    static constexpr double arrowW = 20;

    void arrowAlpha(double value) { alpha_ = value; }
    void setColor(quint32 value) { color_ = value; }
    void setWidth(double length);
    double length() const { return length_; }

private:
    quint32 color_ = 0;
    double alpha_ = 1;
    double length_ = 0;
};

} // namespace vexa::lib
