/*
 * Raises the room list request with start and end both 0, which stands for the whole list, not an
 * empty range.
 */
#include "lib/controller/session/GetMeetingRooms.h"
#include "lib/events/packer/room/PackRoomToServerGetRoomListEvent.h"

namespace vexa::lib {

void GetMeetingRooms::execute() {
    PackRoomToServerGetRoomListEvent request(PackRoomToServerGetRoomListEvent::GET_ROOM_LIST);
    request.startIndex = 0;
    request.endIndex = 0;
    dispatch(request);
}

} // namespace vexa::lib
