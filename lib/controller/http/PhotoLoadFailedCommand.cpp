/*
 * Clears the loading flag of a failed download. The failed request arrives as the event's
 * sendData, and the type of its completeEvent tells whether the photo or the profile flag is
 * meant; other requests change nothing.
 */
#include "lib/controller/http/PhotoLoadFailedCommand.h"

#include "lib/events/http/HttpEvent.h"
#include "lib/events/http/HttpUserRetPhotoEvent.h"
#include "lib/events/http/HttpUserRetProfileEvent.h"
#include "lib/model/IImageCacheModel.h"
#include "lib/service/http/HttpVO.h"

namespace vexa::lib {

void PhotoLoadFailedCommand::resolve() {
    imageCacheModel_ = inject<IImageCacheModel>();
}

void PhotoLoadFailedCommand::execute() {
    const auto request = event<HttpEvent>().sendData.value<HttpVOPtr>();
    // Without the validity check, a missing id would turn into 0 and clear the flag of user 0.
    if (!request || !request->completeEvent || !request->sendData.isValid()) return;
    const int userId = request->sendData.toInt();
    const auto cache = imageCacheModel_;
    if (fw::eventAs<HttpUserRetPhotoEvent>(*request->completeEvent))
        cache->setPhotoLoading(userId, false);
    else if (fw::eventAs<HttpUserRetProfileEvent>(*request->completeEvent))
        cache->setProfileLoading(userId, false);
}

} // namespace vexa::lib
