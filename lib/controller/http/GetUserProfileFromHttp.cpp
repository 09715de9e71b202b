#include "lib/controller/http/GetUserProfileFromHttp.h"

#include "lib/events/LoadEvent.h"
#include "lib/events/http/HttpUserGetProfileEvent.h"
#include "lib/events/http/HttpUserRetProfileEvent.h"
#include "lib/model/IImageCacheModel.h"
#include "lib/service/http/IHttpService.h"
#include "lib/utils/ClientConfig.h"
#include "lib/utils/Logger.h"

#include <QStringBuilder>

namespace vexa::lib {

void GetUserProfileFromHttp::resolve() {
    imageCacheModel_ = inject<IImageCacheModel>();
    httpService_ = inject<IHttpService>();
}

void GetUserProfileFromHttp::execute() {
    if (ClientConfig::userprofileLoad.isEmpty()) return;
    const int userId = event<HttpUserGetProfileEvent>().userId;
    // A class's list asks once per participant: each text is built in one piece.
    const QString id = QString::number(userId);
    const QString url = ClientConfig::userprofileLoad % id % QLatin1Char('/');
    auto request = std::make_shared<HttpVO>();
    request->url = url;
    request->completeEvent = std::make_shared<HttpUserRetProfileEvent>();
    // Only to end the wait of this participant's later requests; the profile names its own user.
    request->sendData = userId;
    dispatch(LoadEvent(LoadEvent::START, QString(), {url}, QStringLiteral("用户头像HeadIcon")));
    Logger::log(QStringLiteral("GetUserProfileFromHttp 获取用户信息 userId=") % id);
    Logger::log(QStringLiteral("GetUserProfileFromHttp 获取用户信息 url=") % url);
    imageCacheModel_->setProfileLoading(userId, true);
    httpService_->load(request);
}

} // namespace vexa::lib
