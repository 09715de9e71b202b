/*
 * Decodes the bytes of a finished photo download and passes the outcome on as an UPDATE_PHOTO
 * event.
 */
#include "lib/controller/http/RetUserPhotoCommand.h"

#include "lib/events/HeadIconEvent.h"
#include "lib/events/http/HttpUserRetPhotoEvent.h"
#include "lib/model/IImageCacheModel.h"
#include "lib/utils/Logger.h"

#include <QImage>

namespace vexa::lib {

void RetUserPhotoCommand::resolve() {
    imageCacheModel_ = inject<IImageCacheModel>();
}

void RetUserPhotoCommand::execute() {
    const auto& result = event<HttpUserRetPhotoEvent>();
    const int userId = result.sendData.toInt();
    Logger::log(QStringLiteral("RetUserPhotoCommand ::") + QString::number(userId));
    const auto cache = imageCacheModel_;
    // Cleared before decoding, so bytes that are no picture do not block the next attempt.
    cache->setPhotoLoading(userId, false);

    QImage image;
    if (!image.loadFromData(result.content().toByteArray()) || image.isNull()) image = QImage();
    // Only a picture is kept, so a participant whose photo failed is tried again next time.
    if (!image.isNull()) cache->setUserPhoto(userId, image);
    HeadIconEvent update(HeadIconEvent::UPDATE_PHOTO);
    update.userId = userId;
    // Null after a failed decode; the event still goes out, so listeners must accept an empty
    // image.
    update.bitmap = image;
    dispatch(update);
}

} // namespace vexa::lib
