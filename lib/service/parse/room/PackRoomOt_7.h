#pragma once

namespace vexa::lib {

// A room setting switched (room command 7); nothing handles it.
struct PackRoomOt_7 {
    int auth = 0;
    bool isOn = false;
};

} // namespace vexa::lib
