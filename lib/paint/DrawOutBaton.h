#pragma once

#include "lib/paint/BaseDrawOut.h"

namespace vexa::lib {

// Replays the pointer: one display object holding the pointer icon, moved to the top of the layer.
class DrawOutBaton final : public BaseDrawOut {
public:
    void setData(const PaintVOPtr& record) override;
};

} // namespace vexa::lib
