#pragma once

#include "lib/paint/PaintVO.h"

#include <memory>

namespace vexa::lib {

class DisplayNode;
using DisplayNodePtr = std::shared_ptr<DisplayNode>;

// A replay tool: puts one element record on a drawing layer as one display object.
class IDrawLineOutput {
public:
    virtual ~IDrawLineOutput() = default;
    virtual void setData(const PaintVOPtr& record) = 0;
    virtual void setStage(DisplayNode* layer) = 0;
    // The pointer's icon, already placed relative to the pointer's position; null for the other kinds.
    virtual void mouseIcon(const DisplayNodePtr& picture) = 0;
    virtual void isDoc(bool onDocument) = 0;
};

} // namespace vexa::lib
