/*
 * Serves a photo request from the first source that can answer it. A cached picture is sent out at
 * once. Without a profile, a profile request goes out instead, and RetUserProfileCommand asks for
 * the photo again once the profile is stored. With a profile, the address is adjusted and
 * downloaded, and RetUserPhotoCommand takes the bytes. The loading flags shared through the image
 * cache keep a second download from starting.
 */
#include "lib/controller/http/GetUserPhotoFromHttp.h"

#include "lib/events/HeadIconEvent.h"
#include "lib/events/LoadEvent.h"
#include "lib/events/http/HttpUserGetPhotoEvent.h"
#include "lib/events/http/HttpUserGetProfileEvent.h"
#include "lib/events/http/HttpUserRetPhotoEvent.h"
#include "lib/model/IImageCacheModel.h"
#include "lib/model/IUserModel.h"
#include "lib/service/http/IHttpService.h"
#include "lib/utils/ClientConfig.h"
#include "lib/utils/Logger.h"

#include <QRandomGenerator>

namespace vexa::lib {

void GetUserPhotoFromHttp::resolve() {
    userModel_ = inject<IUserModel>();
    imageCacheModel_ = inject<IImageCacheModel>();
    httpService_ = inject<IHttpService>();
}

void GetUserPhotoFromHttp::execute() {
    const int userId = event<HttpUserGetPhotoEvent>().userId;
    const IUserPtr user = userModel_->getUser(userId);
    if (!user) {
        Logger::error(QStringLiteral("user"), QStringLiteral("获取用户") + QString::number(userId) +
                                                  QStringLiteral("头像时，没有取到user"));
        return;
    }
    const auto cache = imageCacheModel_;
    const QImage cached = cache->getUserPhoto(userId);
    if (!cached.isNull()) {
        HeadIconEvent update(HeadIconEvent::UPDATE_PHOTO);
        update.userId = userId;
        update.bitmap = cached;
        dispatch(update);
        return;
    }
    const UserProfileVOPtr profile = user->userprofile();
    if (!profile) {
        // GetUserProfileFromHttp raises this flag; until it is cleared, asking again would start a
        // second download of the same profile.
        if (cache->profileLoading(userId)) return;
        HttpUserGetProfileEvent ask(HttpUserGetProfileEvent::GET_PROFILE);
        ask.userId = userId;
        dispatch(ask);
        return;
    }
    if (profile->photo_url.isEmpty()) return;
    if (cache->photoLoading(userId)) return;

    QString address = profile->photo_url;
    const QString& photoServer = ClientConfig::photoServerPrefix;
    if (!photoServer.isEmpty() && address.contains(photoServer)) {
        // Only the first occurrence is swapped: with "p/" as photo server and "m/" as main site,
        // "p/a.jpg" becomes "m/a.jpg". The result is stored on the profile, so later requests
        // start from it.
        address.replace(address.indexOf(photoServer), photoServer.size(), ClientConfig::mainSitePrefix);
        profile->photo_url = address;
    }
    // Compared after the rewrite, so a rewritten address is matched in its main-site form. An
    // empty setting turns the check off.
    if (!ClientConfig::oldDefaultPhoto.isEmpty() && address == ClientConfig::oldDefaultPhoto) {
        Logger::log_fc(QStringLiteral("user"), QStringLiteral("GetUserPhotoFromHttp 默认的旧头像") + address);
        return;
    }
    Logger::log(QStringLiteral("GetUserPhotoFromHttp 用户头像地址") + address);

    // A fresh copy every time: no cache on the way serves an old photo.
    const QString url = HttpVO::withQueryItem(address, QStringLiteral("ver"),
                                              QString::number(QRandomGenerator::global()->bounded(1000.0)));
    auto request = std::make_shared<HttpVO>();
    request->url = url;
    request->sendData = userId;
    request->dataFormat = QStringLiteral("binary");
    request->completeEvent = std::make_shared<HttpUserRetPhotoEvent>();
    dispatch(LoadEvent(LoadEvent::START, QString(), {url}, QStringLiteral("用户头像HeadIcon")));
    // Raised before load(): if the answer came during that call, raising it afterwards would leave
    // it up and block this participant's later requests.
    cache->setPhotoLoading(userId, true);
    httpService_->load(request);
}

} // namespace vexa::lib
