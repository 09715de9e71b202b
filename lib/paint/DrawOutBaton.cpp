/*
 * Moves the sprite of the record's paintId to the given position and rotation, making it when
 * absent, or takes it off when the command is a delete.
 */
#include "lib/paint/DrawOutBaton.h"

namespace vexa::lib {

void DrawOutBaton::setData(const PaintVOPtr& record) {
    if (!record || !stage_) return;
    record_ = record;
    sprite_ = findSprite(record->paintId);
    if (record->cmdType == 2) {
        if (sprite_) stage_->removeChild(sprite_);
        sprite_.reset();
        return;
    }
    if (!sprite_) {
        sprite_ = std::make_shared<PaintSprite>();
        // The icon is added only on creation; later records just move the sprite that holds it.
        if (mouseIcon_) sprite_->addChild(mouseIcon_);
        stage_->addChild(sprite_);
    }
    stage_->setChildIndex(sprite_, stage_->numChildren() - 1);
    sprite_->setPaint(record);
    sprite_->rotation = record->rotation;
    sprite_->x = record->x;
    sprite_->y = record->y;
}

} // namespace vexa::lib
