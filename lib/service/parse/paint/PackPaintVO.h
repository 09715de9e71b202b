#pragma once

#include "lib/service/parse/paint/PackPaintStyleVO.h"
#include "lib/service/parse/paint/PackPaintVoIdentity.h"

#include <QList>
#include <QString>
#include <limits>
#include <optional>

namespace vexa::lib {

// A drawing element as it travels. Which fields cross the wire depends on paintObjectType: shapes
// carry their two points, the free line its track, the text element its text; the rest keep these
// defaults on reading. Identity and style are held by value, so a copy is a deep one.
struct PackPaintVO {
    static constexpr double unset = std::numeric_limits<double>::quiet_NaN();

    int roomId = 0;
    int fileId = 0;
    int pageId = 0;
    int paintObjectType = 0;
    double startX = unset;
    double startY = unset;
    double endX = unset;
    double endY = unset;
    int index = 0;
    double x = 0;
    double y = 0;
    int cmdType = 0; // 1 add, 2 delete, 3 edit
    double width = 0;
    double height = 0;
    double rotation = 0;
    bool visible = false;
    QString text; // null until set
    bool isLocked = false;
    bool selected = false;
    int creatorId = 0;
    std::optional<QList<double>> track; // flat x, y pairs of the free line
    double lastX = 0;
    double lastY = 0;
    quint32 lastColor = 0;
    int lastThickness = 0;
    double lastAlpha = unset;
    double alphaChangeBefore = unset;
    PackPaintVoIdentity paintId;
    PackPaintStyleVO style;

    PackPaintVO clone() const { return *this; }
};

} // namespace vexa::lib
