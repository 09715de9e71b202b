/*
 * Brings the registry in line with a join notice and then branches on whose notice it is. execute
 * unpacks the event into the public fields, replaces the registered participant if he is unknown
 * or has changed rooms, and writes the notice's record into the registry. The own id leads to the
 * initial data command and a mode change; other ids go to otherJoin, which a subclass may override
 * and which relies on the fields filled before.
 */
#include "lib/controller/session/ReUserJoinRoomCommand.h"
#include "framework/CommandMap.h"
#include "lib/controller/session/GetSelfRoomInitData.h"
#include "lib/events/CheckUserStreamsEvent.h"
#include "lib/events/MeetingEvent.h"
#include "lib/events/UserListEvent.h"
#include "lib/events/UserVideoEvent.h"
#include "lib/events/packer/user/PackUserJoinRoomEvent.h"
#include "lib/model/IMessageModel.h"
#include "lib/model/IRoomModel.h"
#include "lib/model/IUserModel.h"
#include "lib/utils/Logger.h"

namespace vexa::lib {

namespace {
const int ARRIVAL_TEXT = 535;
}

void ReUserJoinRoomCommand::resolve() {
    userModel_ = inject<IUserModel>();
    roomModel_ = inject<IRoomModel>();
    messageModel_ = inject<IMessageModel>();
}

void ReUserJoinRoomCommand::execute() {
    result = event<PackUserJoinRoomEvent>().result;
    roomId = result.roomId;
    uservo = result.uservo;
    timestamp = result.timestamp;
    auto users = userModel_;
    userself = users->userself();
    // announceOtherJoin dereferences uservo without a test of its own, so a notice without a
    // record must end here.
    if (!uservo) {
        Logger::error(QStringLiteral("error"),
                      QStringLiteral("ReUserJoinRoomCommand notice without a record"));
        return;
    }
    Logger::log(QStringLiteral("user 用户加入房间通知! ReUserJoinRoomCommand ") +
                QString::number(uservo->userId) + QStringLiteral("加入房间") +
                QString::number(uservo->roomId));

    user = users->getUser(uservo->userId);
    // A participant registered in room 3 whose notice says room 5 is built anew; one already in
    // room 5 keeps his object and just has his record updated below.
    if (!user || user->roomId() != uservo->roomId) {
        IUserPtr made = users->createUser(uservo->role);
        if (!made) {
            // No participant kind for that role: such a participant cannot be shown or heard.
            Logger::error(QStringLiteral("error"),
                          QStringLiteral("ReUserJoinRoomCommand unknown role %1 of user %2")
                              .arg(uservo->role)
                              .arg(uservo->userId));
            return;
        }
        // A copy: the notice's record stays the notice's, later changes reach the registry through it.
        made->setUservo(std::make_shared<UserVO>(*uservo));
        // The new object takes the old one's place in the registry; its id must leave the old room's list.
        if (user && user->uservo())
            users->removeRoomUId(user->roomId(), uservo->userId, user->uservo()->role);
        user = users->addUser(made);
    }
    // Runs for new and kept participants alike, and ahead of the branch, so that handlers started
    // there find the fresh record.
    users->updateUserVO(uservo->userId, *uservo);

    if (userself && uservo->userId == userself->userId()) {
        commandMap().execute<GetSelfRoomInitData>();
        dispatch(MeetingEvent(MeetingEvent::MEETING_MODE_CHANGE));
    } else {
        otherJoin();
    }
}

void ReUserJoinRoomCommand::otherJoin() {
    announceOtherJoin();
    auto users = userModel_;
    if (const IUserPtr self = users->userself()) {
        users->updateRoomVideoUserNum(self->roomId());
        dispatch(UserVideoEvent(UserVideoEvent::CHECK_CAMERA_WH, self->userId()));
    }
}

void ReUserJoinRoomCommand::announceOtherJoin() {
    dispatch(UserListEvent(UserListEvent::UPDATE));
    auto users = userModel_;
    const IUserPtr self = users->userself();
    const int selfRoomId = self ? self->roomId() : 0;
    if (user) user->updateJoinRoom(user->roomId(), selfRoomId);

    // The registered record carries the host mark, so lists built from the registry show it.
    if (const RoomVOPtr room = roomModel_->getRoomById(uservo->roomId)) {
        // With hosterId 7 in room 3, user 7 gets {3} and user 8 an empty list, which also replaces
        // an earlier mark. The notice's record and the registered one are separate objects, so
        // both are written.
        const QList<int> hosts = room->hosterId == uservo->userId ? QList<int>{room->roomId} : QList<int>{};
        uservo->hostIds = hosts;
        if (user) users->setHostIds(uservo->userId, hosts);
    }

    // selfRoomId is 0 without an own user, so self is tested too; otherwise a notice for room 0
    // would pass as an arrival here.
    if (self && uservo->roomId == selfRoomId) {
        messageModel_->sendMarqueeMsg(*uservo, ARRIVAL_TEXT);
        dispatch(
            CheckUserStreamsEvent(CheckUserStreamsEvent::CHECK_AUDIO_VIDEO, uservo->roomId, uservo->userId));
    }
}

} // namespace vexa::lib
