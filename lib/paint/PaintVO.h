#pragma once

#include "lib/paint/PaintStyleVO.h"

#include <QList>
#include <QMetaType>
#include <QString>
#include <limits>
#include <memory>

namespace vexa::lib {

// One whiteboard drawing element. The style and the track are held by value, so a copy is a deep
// one.
struct PaintVO {
    static constexpr double unset = std::numeric_limits<double>::quiet_NaN();

    int roomId = 0;
    int fileId = 0;
    int pageId = 0;
    int cmdType = 0; // 1 add, 2 delete, 3 edit
    double paintId = unset;
    int paintObjectType = 0;
    double startX = unset;
    double startY = unset;
    double endX = unset;
    double endY = unset;
    int index = 0;
    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0;
    double rotation = 0;
    bool visible = false;
    QString text;
    bool isLocked = false;
    bool selected = false;
    int creatorId = 0;
    double lastX = 0;
    double lastY = 0;
    quint32 lastColor = 0;
    int lastThickness = 0;
    double lastAlpha = 0;
    double alphaChangeBefore = 0;
    PaintStyleVO style;
    QList<double> track; // flat x, y pairs of a free line

    // Turns the record into its opposite for undo and redo: add and delete swap, edit stays.
    void setStatus() {
        if (cmdType == 1)
            cmdType = 2;
        else if (cmdType == 2)
            cmdType = 1;
    }
    PaintVO clone() const { return *this; }
};

using PaintVOPtr = std::shared_ptr<PaintVO>;

} // namespace vexa::lib

Q_DECLARE_METATYPE(vexa::lib::PaintVOPtr)
