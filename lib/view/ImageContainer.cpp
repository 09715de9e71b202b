/*
 * Holds one picture and raises a single ready event when first staged.
 */
#include "lib/view/ImageContainer.h"

#include "lib/events/ImageFileEvent.h"

namespace vexa::lib {

ImageContainer::ImageContainer(QImage picture, int id)
    : picture_(std::move(picture))
    , id_(id) {}

void ImageContainer::addedToStage() {
    if (added_) return;
    // Set before the null check: a first showing without a picture uses up the announcement.
    added_ = true;
    if (picture_.isNull()) return;
    shown_ = true;
    events_.dispatchEvent(ImageFileEvent(ImageFileEvent::REDY, id_));
}

void ImageContainer::dispose() {
    shown_ = false;
    picture_ = QImage();
}

} // namespace vexa::lib
