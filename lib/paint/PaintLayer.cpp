#include "lib/paint/PaintLayer.h"
#include "lib/constants/FilePaintConstant.h"
#include "lib/constants/PaintToolType.h"
#include "lib/paint/DrawTool.h"
#include "lib/paint/PaintPicture.h"
#include "lib/paint/PaintSprite.h"

namespace vexa::lib {

PaintLayer::PaintLayer() {
    setSize(0, 0);
}

void PaintLayer::setSize(double w, double h) {
    displaySize = QSizeF(w, h);
    PaintGraphics& g = ownGraphics();
    g.clear();
    g.beginFill(0xFF00FF, 0);
    g.drawRect(0, 0, w, h);
    g.endFill();
}

void PaintLayer::editPaint(const PaintVOPtr& element) {
    if (!element) return;
    auto tool = DrawTool::getOutBrush(element->paintObjectType);
    if (!tool) return;
    tool->setStage(this);
    tool->isDoc(fileId_ != FilePaintConstant::BLACKBOARD_FILE_ID);
    if (element->paintObjectType == PaintToolType::BATON) {
        auto icon = std::make_shared<PaintPicture>(getBtack ? getBtack() : QImage());
        icon->x = -10;
        icon->y = -50;
        tool->mouseIcon(icon);
    } else {
        tool->mouseIcon(nullptr);
    }
    tool->setData(element);
}

void PaintLayer::paintPageChange(const QList<PaintVOPtr>& elements) {
    for (const PaintVOPtr& element : elements)
        editPaint(element);
}

QList<PaintVOPtr> PaintLayer::clearPaintSprite() {
    QList<PaintVOPtr> removed;
    while (numChildren() > 0) {
        const DisplayNodePtr child = removeChildAt(0);
        if (auto sprite = std::dynamic_pointer_cast<PaintSprite>(child); sprite && sprite->paint())
            removed.append(sprite->paint());
    }
    return removed;
}

} // namespace vexa::lib
