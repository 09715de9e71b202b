/*
 * Parses a downloaded profile, stores it on its user and dispatches a photo request that can then
 * use its address.
 */
#include "lib/controller/http/RetUserProfileCommand.h"

#include "lib/events/http/HttpUserGetPhotoEvent.h"
#include "lib/events/http/HttpUserRetProfileEvent.h"
#include "lib/model/IImageCacheModel.h"
#include "lib/model/IUserModel.h"
#include "lib/utils/Logger.h"

#include <QJsonDocument>
#include <QJsonObject>

namespace vexa::lib {

void RetUserProfileCommand::resolve() {
    imageCacheModel_ = inject<IImageCacheModel>();
    userModel_ = inject<IUserModel>();
}

void RetUserProfileCommand::execute() {
    const auto& result = event<HttpUserRetProfileEvent>();
    // Cleared ahead of the early returns, so an empty or malformed answer does not block the next
    // download. This id is the one asked for; the steps below go by the profile's user_id.
    if (result.sendData.isValid()) imageCacheModel_->setProfileLoading(result.sendData.toInt(), false);
    const QString text = result.content().toString();
    if (text.isEmpty()) {
        Logger::error(QStringLiteral("error"),
                      QStringLiteral("RetUserProfileCommand 没有取到用户的网站信息!"));
        return;
    }
    QJsonParseError error{};
    const QJsonDocument json = QJsonDocument::fromJson(text.toUtf8(), &error);
    // Only an object can be a profile; anything else (null, false, 0, "", a list) is dropped.
    if (error.error != QJsonParseError::NoError || !json.isObject()) return;
    auto profile = std::make_shared<UserProfileVO>();
    profile->decodeJson(json.object());
    // Stored before GET_PHOTO goes out, since GetUserPhotoFromHttp would otherwise find no profile
    // and request it again.
    if (const IUserPtr user = userModel_->getUser(profile->user_id)) user->setUserprofile(profile);
    HttpUserGetPhotoEvent ask(HttpUserGetPhotoEvent::GET_PHOTO);
    ask.userId = profile->user_id;
    dispatch(ask);
}

} // namespace vexa::lib
