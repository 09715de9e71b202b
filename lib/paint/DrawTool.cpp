/*
 * Maps a tool number to a new replay object that the caller owns. The numbers are those of
 * PaintToolType, not the second numbering in PaintConst, so a record's paintObjectType can be
 * passed in directly. The object has no layer yet: PaintLayer::editPaint calls setStage, isDoc and
 * mouseIcon on it before setData.
 */
#include "lib/paint/DrawTool.h"
#include "lib/constants/PaintToolType.h"
#include "lib/paint/DrawOutArrow.h"
#include "lib/paint/DrawOutBaton.h"
#include "lib/paint/DrawOutDashedRect.h"
#include "lib/paint/DrawOutEllipse.h"
#include "lib/paint/DrawOutFreeLine.h"
#include "lib/paint/DrawOutRect.h"
#include "lib/paint/DrawOutStraightLine.h"
#include "lib/paint/DrawOutText.h"

namespace vexa::lib {

std::unique_ptr<IDrawLineOutput> DrawTool::getOutBrush(int toolNumber) {
    switch (toolNumber) {
    case PaintToolType::LINE:
        return std::make_unique<DrawOutStraightLine>();
    case PaintToolType::RECTANGE:
        return std::make_unique<DrawOutRect>();
    case PaintToolType::FREE_DRAW:
        return std::make_unique<DrawOutFreeLine>();
    case PaintToolType::CIRCLE:
        return std::make_unique<DrawOutEllipse>();
    case PaintToolType::ARROW:
        return std::make_unique<DrawOutArrow>();
    case PaintToolType::FOLLOW_FRAME:
        return std::make_unique<DrawOutDashedRect>();
    case PaintToolType::TEXT:
        return std::make_unique<DrawOutText>();
    case PaintToolType::BATON:
        return std::make_unique<DrawOutBaton>();
    default:
        // The caller has to test for this; PaintLayer::editPaint then leaves the layer untouched.
        return nullptr;
    }
}

} // namespace vexa::lib
