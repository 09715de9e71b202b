#pragma once

#include "lib/paint/PaintStyleVO.h"
#include "lib/paint/PaintVO.h"

#include <QImage>
#include <memory>

namespace vexa::lib {

class CaptureLayer;

// A capture tool: turns a press, moves and a release on a drawing layer into one element record.
class IDrawLineInput {
public:
    virtual ~IDrawLineInput() = default;
    virtual PaintVO getData() const = 0;
    // The pen itself is shared, not copied; getStyleVo gives a copy.
    virtual void setStyleVo(std::shared_ptr<PaintStyleVO> style) = 0;
    virtual PaintStyleVO getStyleVo() const = 0;
    virtual void remove() = 0;
    virtual void setStage(CaptureLayer* layer, double width, double height) = 0;
    virtual void setMouseIcon(const QImage& icon) = 0;
    virtual void setIsDoc(bool isDoc) = 0;
    virtual void completeHandler() = 0;
};

} // namespace vexa::lib
