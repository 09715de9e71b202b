/*
 * Creates the capture tool for a tool number and hands its ownership to the caller.
 */
#include "lib/paint/DrawInBrushes.h"

#include "lib/paint/DrawInArrow.h"
#include "lib/paint/DrawInBaton.h"
#include "lib/paint/DrawInDashedRect.h"
#include "lib/paint/DrawInEllipse.h"
#include "lib/paint/DrawInFreeLine.h"
#include "lib/paint/DrawInRect.h"
#include "lib/paint/DrawInStraightLine.h"
#include "lib/paint/DrawInText.h"

namespace vexa::lib {

std::unique_ptr<IDrawLineInput> DrawInBrushes::getInBrush(int tool) {
    // The arrow and the pointer pass the same 8 and 16 to BaseDrawIn, which writes them into
    // records as paintObjectType, so change both places together.
    switch (tool) {
    case 1:
        return std::make_unique<DrawInStraightLine>();
    case 2:
        return std::make_unique<DrawInRect>();
    case 3:
        return std::make_unique<DrawInFreeLine>();
    case 5:
        return std::make_unique<DrawInEllipse>();
    case 8:
        return std::make_unique<DrawInArrow>();
    case 9:
        return std::make_unique<DrawInDashedRect>();
    case 11:
        return std::make_unique<DrawInText>();
    case 16:
        return std::make_unique<DrawInBaton>();
    default:
        // Callers have to check for null, for example with 4.
        return nullptr;
    }
}

} // namespace vexa::lib
