#pragma once

#include "lib/paint/BaseDrawIn.h"

namespace vexa::lib {

// The pointer: one element named "-1" on the layer, moved to each press; its records always
// carry id -1.
class DrawInBaton : public BaseDrawIn {
public:
    static constexpr int NAME = -1;

    DrawInBaton()
        : BaseDrawIn(16) {}

protected:
    void onInput(CaptureLayer::Input input, QPointF at) override;
    int newId() const override { return NAME; }
};

} // namespace vexa::lib
