/*
 * Rewrites the value of a VideoViewEvent in place, from a plain user id to a map with that id and
 * the user's record.
 */
#include "app/controller/media/VideoViewShowTeacherCommand.h"

#include "lib/events/VideoViewEvent.h"
#include "lib/model/IUserModel.h"
#include "lib/user/IUser.h"

namespace vexa::app {

void VideoViewShowTeacherCommand::resolve() {
    userModel_ = inject<lib::IUserModel>();
}

void VideoViewShowTeacherCommand::execute() {
    const auto& notice = event<lib::VideoViewEvent>();
    // The id is read out first, because the assignment below overwrites it.
    const int userId = notice.value.toInt();
    const lib::IUserPtr user = userModel_->getUser(userId);
    notice.value = QVariantMap{
        {QStringLiteral("userId"), userId},
        {QStringLiteral("uservo"), QVariant::fromValue(user ? user->uservo() : lib::UserVOPtr())}};
}

} // namespace vexa::app
