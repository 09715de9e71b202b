#pragma once

#include "framework/Command.h"

namespace vexa::lib {

// The server's whole group layout: resets the room when the own participant moves (otherwise only
// the streams and the focused document close), takes the class mode, rooms, settings, users and the
// own room's files, then sets up the room the participant is now in.
class ReRoomGroupCommand final : public fw::Command {
public:
    void execute() override;

private:
    void closeStreamsAndDocument(int roomId);

    int nextRoomId = 0;
};

} // namespace vexa::lib
