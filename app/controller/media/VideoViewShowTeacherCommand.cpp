#include "app/controller/media/VideoViewShowTeacherCommand.h"

#include "lib/events/VideoViewEvent.h"
#include "lib/model/IUserModel.h"
#include "lib/user/IUser.h"

namespace vexa::app {

void VideoViewShowTeacherCommand::execute() {
    const auto& notice = event<lib::VideoViewEvent>();
    const int userId = notice.value.toInt();
    const lib::IUserPtr user = inject<lib::IUserModel>()->getUser(userId);
    notice.value = QVariantMap{
        {QStringLiteral("userId"), userId},
        {QStringLiteral("uservo"), QVariant::fromValue(user ? user->uservo() : lib::UserVOPtr())}};
}

} // namespace vexa::app
