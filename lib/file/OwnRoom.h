#pragma once

#include "framework/Injector.h"
#include "lib/model/vo/RoomVO.h"

namespace vexa::lib {

// The own participant's room record and id, as the document commands need them; nothing before
// the login has made the own participant.
class OwnRoom {
public:
    static RoomVOPtr of(const fw::Actor& actor);
    static int userId(const fw::Actor& actor);
    static int roomId(const fw::Actor& actor);
    // Sets the room's focus document; a no-op without a room.
    static void setFocus(const fw::Actor& actor, int fileId);
};

} // namespace vexa::lib
