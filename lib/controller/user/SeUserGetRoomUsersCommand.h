#pragma once

#include "lib/controller/user/SePacketCommand.h"

namespace vexa::lib {

// Asks the server for the users of a room (user command 5); the header carries the asked room, 9999 for the
// whole session.
class SeUserGetRoomUsersCommand final : public SePacketCommand {
public:
    void execute() override;
};

} // namespace vexa::lib
