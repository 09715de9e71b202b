/*
 * Applies element records to the layer's children and notes what the view must draw again.
 * editPaint passes a record to a fresh replay tool and looks up the child of that name before and
 * after: a new element goes to damage_.added, a change to one already drawn damages the whole
 * layer, and pointers are tracked apart. takeDamage hands this over and starts a new round.
 * addedSet_ mirrors damage_.added, so the two must be cleared together.
 */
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
    damageAll();
    displaySize = QSizeF(w, h);
    PaintGraphics& g = ownGraphics();
    g.clear();
    // Alpha 0 paints nothing visible, yet the box gives the layer's own surface bounds of w by h.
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
        // The record's position falls on the icon's point (10, 50).
        icon->x = -10;
        icon->y = -50;
        tool->mouseIcon(icon);
    } else {
        tool->mouseIcon(nullptr);
    }
    const QString name = PaintSprite::nameOf(element->paintId);
    // Must be read before setData, which may add or remove the child of this name.
    const DisplayNodePtr before = getChildByName(name);
    const bool wasPointer = before && isPointer(*before);
    tool->setData(element);
    if (element->paintObjectType == PaintToolType::BATON) {
        // Drops the old entry before the child is listed again, so no pointer appears twice.
        std::erase_if(pointers_, [this, &before](const DisplayNodePtr& p) {
            return p == before || p->parent() != this;
        });
        if (DisplayNodePtr now = getChildByName(name); now && isPointer(*now))
            pointers_.push_back(std::move(now));
        damage_.pointers = true;
        // A plain element turned pointer may already be in the view's picture and has to go from
        // it.
        if (before && !wasPointer) damageAll();
        return;
    }
    if (damage_.whole) return;
    if (before) {
        // Redrawn or removed: the picture under it has to be drawn again, unless it is new since the
        // view last drew and so not in its picture yet.
        if (!addedSinceDrawn(before.get())) damageAll();
    } else if (DisplayNodePtr added = getChildByName(name)) {
        if (addedIndexed_) addedSet_.insert(added.get());
        damage_.added.push_back(std::move(added));
    }
}

bool PaintLayer::addedSinceDrawn(const DisplayNode* child) {
    // Indexed only once a record meets an element it may have added: a page's history is mostly
    // new elements, and each would pay for the index.
    if (!addedIndexed_) {
        // Raw pointers suffice because damage_.added keeps these nodes alive.
        for (const DisplayNodePtr& n : damage_.added)
            addedSet_.insert(n.get());
        addedIndexed_ = true;
    }
    return addedSet_.contains(child);
}

PaintLayer::Damage PaintLayer::takeDamage() {
    Damage taken = std::move(damage_);
    // Assigned anew because the move alone would leave the flags as they were.
    damage_ = Damage();
    addedSet_.clear();
    addedIndexed_ = false;
    // An element added and then removed before the view drew is not drawn.
    std::erase_if(taken.added, [this](const DisplayNodePtr& n) { return n->parent() != this; });
    return taken;
}

void PaintLayer::damageAll() {
    damage_.whole = true;
    damage_.pointers = true;
    damage_.added.clear();
    addedSet_.clear();
    addedIndexed_ = false;
}

// Filters again because a listed child may since have left the layer or taken a record of another
// kind.
std::vector<DisplayNodePtr> PaintLayer::pointers() const {
    std::vector<DisplayNodePtr> shown;
    for (const DisplayNodePtr& p : pointers_)
        if (p->parent() == this && isPointer(*p)) shown.push_back(p);
    return shown;
}

bool PaintLayer::isPointer(const DisplayNode& child) {
    const auto* sprite = dynamic_cast<const PaintSprite*>(&child);
    return sprite && sprite->paint() && sprite->paint()->paintObjectType == PaintToolType::BATON;
}

void PaintLayer::paintPageChange(const QList<PaintVOPtr>& elements) {
    for (const PaintVOPtr& element : elements)
        editPaint(element);
}

// Removes the children, but gives back only the records of those that are sprites holding one.
QList<PaintVOPtr> PaintLayer::clearPaintSprite() {
    damageAll();
    pointers_.clear();
    QList<PaintVOPtr> removed;
    for (const DisplayNodePtr& child : removeChildren())
        if (auto sprite = std::dynamic_pointer_cast<PaintSprite>(child); sprite && sprite->paint())
            removed.append(sprite->paint());
    return removed;
}

} // namespace vexa::lib
