#pragma once

#include "framework/EventDispatcher.h"
#include "lib/paint/DisplayNode.h"
#include "lib/paint/PaintVO.h"

#include <QImage>
#include <QRectF>

namespace vexa::lib {

// The display object of one drawing element, named by the decimal text of its element id. The tools
// draw on its inner shape (graphics()); its own surface carries only the selection highlight. The
// selection and the delete button serve the drawing side; the replay only forgets the highlight.
class PaintSprite : public DisplayNode {
public:
    PaintSprite();

    // The element's name: whole ids in decimal, as the packets carry them.
    static QString nameOf(double paintId);

    const PaintVOPtr& paint() const { return paint_; }
    void setPaint(const PaintVOPtr& record);

    PaintGraphics& graphics() override;
    const DisplayNodePtr& shape() const { return shape_; }

    void resetRect() { rect_ = QRectF(); }
    QRectF rectangle() const { return rect_; }
    void setRectangle();
    void clear();
    void drawBg();
    void freshBg();
    void setDeleteBtn(const QImage& icon);
    const DisplayNodePtr& deleteBtn() const { return deleteBtn_; }
    void showDeleteBtn();
    void removeDeleteBtn();
    // A tap on the delete button: a delete copy of the record is raised on events(), then destroy().
    void deletePaintVO();
    void paintVOselect(const DisplayNode* target);
    void unselect();
    void destroy();

    bool selected() const { return selected_; }
    void setSelected(bool value) { selected_ = value; }
    double minWidth = 60;
    double minHight = 60;

    // Notices raised on the display object itself ("delete_paint_vo").
    fw::EventDispatcher& events() { return events_; }

    // Set by the layer: its scales, so that the delete button keeps its icon's size on screen.
    double layerScaleX = 1;
    double layerScaleY = 1;

private:
    PaintVOPtr paint_;
    DisplayNodePtr shape_;
    DisplayNodePtr deleteBtn_;
    QImage deleteIcon_;
    double btnWidth_ = 20;
    double btnHeight_ = 20;
    QRectF rect_;
    bool selected_ = false;
    fw::EventDispatcher events_;
};

using PaintSpritePtr = std::shared_ptr<PaintSprite>;

} // namespace vexa::lib
