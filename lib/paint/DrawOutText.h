#pragma once

#include "lib/paint/BaseDrawOut.h"

namespace vexa::lib {

// Replays a text element into a field named "text_label": the style's thickness as size on a document,
// three times it on the whiteboard. A record without text is ignored.
class DrawOutText final : public BaseDrawOut {
public:
    void setData(const PaintVOPtr& record) override;

protected:
    void draw() override;
};

} // namespace vexa::lib
