/*
 * Raises the user list request for the pseudo room, with 0 and 0 as the range.
 * ReUserGetRoomUsersCommand recognises the reply by that room id.
 */
#include "lib/controller/session/GetMeetingUsers.h"
#include "lib/constants/RoomConstants.h"
#include "lib/events/packer/user/PackUserToServerGetRoomUsersEvent.h"

namespace vexa::lib {

void GetMeetingUsers::execute() {
    PackUserToServerGetRoomUsersEvent request(PackUserToServerGetRoomUsersEvent::TO_SERVER_GET_ULIST);
    request.roomId = RoomConstants::MEETING_ROOM_USERS;
    request.startIndex = 0;
    request.endIndex = 0;
    dispatch(request);
}

} // namespace vexa::lib
