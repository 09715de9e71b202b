/*
 * Turns the record's start and end into a position, a length and an angle for a single bitmap
 * arrow.
 */
#include "lib/paint/DrawOutArrow.h"
#include "lib/paint/ArrowBitmap.h"
#include "lib/utils/NumberCast.h"

#include <cmath>
#include <numbers>

namespace vexa::lib {

int DrawOutArrow::juli(double x1, double y1, double x2, double y2) {
    return NumberCast::toInt(std::hypot(x2 - x1, y2 - y1));
}

// From (0, 0) to (0, 10) gives 90; with y growing downwards, positive angles turn clockwise.
double DrawOutArrow::jiaodu(double x1, double y1, double x2, double y2) {
    return std::atan2(y2 - y1, x2 - x1) * 180 / std::numbers::pi;
}

void DrawOutArrow::draw() {
    // Looked up by name so that a later draw on the same sprite adjusts its arrow instead of
    // adding a second.
    auto arrow = std::dynamic_pointer_cast<ArrowBitmap>(sprite_->getChildByName(QStringLiteral("arrow")));
    if (!arrow) {
        arrow = std::make_shared<ArrowBitmap>();
        arrow->name = QStringLiteral("arrow");
        arrow->mouseEnabled = false;
        sprite_->addChild(arrow);
    }
    arrow->arrowAlpha(style_.alpha);
    arrow->setColor(style_.color);
    arrow->x = record_->startX;
    arrow->y = record_->startY;
    arrow->setWidth(juli(record_->startX, record_->startY, record_->endX, record_->endY));
    arrow->rotation = jiaodu(record_->startX, record_->startY, record_->endX, record_->endY);
}

} // namespace vexa::lib
