/*
 * Stores a user's photo in place of any earlier one, then announces it if there is a context.
 */
#include "lib/model/ImageCacheModel.h"
#include "lib/events/ImageCacheModelEvent.h"

namespace vexa::lib {

void ImageCacheModel::setUserPhoto(int userId, const QImage& bitmap) {
    photos_.insert(userId, bitmap);
    if (hasContext()) dispatch(ImageCacheModelEvent(ImageCacheModelEvent::USER_PHOTO, userId, bitmap));
}

} // namespace vexa::lib
