/*
 * Applies a record to the layer: the sprite is looked up by id, taken off for a delete, or else
 * reused or created before the subclass draws.
 */
#include "lib/paint/BaseDrawOut.h"

namespace vexa::lib {

void BaseDrawOut::setData(const PaintVOPtr& record) {
    if (place(record) && sprite_) draw();
}

PaintSpritePtr BaseDrawOut::findSprite(double paintId) const {
    if (!stage_) return nullptr;
    return std::dynamic_pointer_cast<PaintSprite>(stage_->getChildByName(PaintSprite::nameOf(paintId)));
}

bool BaseDrawOut::place(const PaintVOPtr& record) {
    if (!record || !stage_) return false;
    record_ = record;
    style_ = record->style;
    sprite_ = findSprite(record->paintId);
    if (sprite_) sprite_->resetRect();
    if (record->cmdType == 2) {
        if (sprite_) stage_->removeChild(sprite_);
        sprite_.reset();
        // Skips draw() even when the deleted id had no sprite on the layer.
        return false;
    }
    if (!sprite_) {
        sprite_ = std::make_shared<PaintSprite>();
        stage_->addChild(sprite_);
    }
    sprite_->setPaint(record);
    sprite_->x = record->x;
    sprite_->y = record->y;
    return true;
}

} // namespace vexa::lib
