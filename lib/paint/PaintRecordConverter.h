#pragma once

#include "lib/paint/PaintVO.h"
#include "lib/service/parse/paint/CommandVo.h"
#include "lib/service/parse/paint/PackPaintVO.h"
#include "lib/service/parse/paint/PackPaintWithCommandVO.h"

#include <QJsonObject>

namespace vexa::lib {

// Between the whiteboard's element records and the records that travel: the element id rides in the
// identity's first number, and opacity is 0 to 1 here but a whole percent on the wire.
class PaintRecordConverter {
public:
    static PackPaintVO toPack(const PaintVO& element);
    static PaintVOPtr fromPack(const PackPaintVO& element);
    // The packet's operation is not taken over: the command keeps operation 1.
    static CommandVoPtr toCommand(const PackPaintWithCommandVO& command);
    static QJsonObject toJson(const CommandVo& command);
};

} // namespace vexa::lib
