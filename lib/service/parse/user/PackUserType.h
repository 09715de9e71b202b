#pragma once

namespace vexa::lib {

// Command numbers of the user module. There is no command 3 and none from 11 to 14.
struct PackUserType {
    static constexpr int USER_JOIN_ROOM = 1;
    static constexpr int USER_LEAVE_ROOM = 2;
    static constexpr int USER_JOIN_NOTIFY = 4;
    static constexpr int USER_ROOM_USERS = 5;
    static constexpr int SYNC_SPEEK_ON = 6;
    static constexpr int SYNC_USER_AUTH = 7;
    static constexpr int SYNC_VIDEO_ON = 8;
    static constexpr int SYNC_AUDIO_ON_NOTIFY = 9;
    static constexpr int SYNC_VIDEO_ON_NOTIFY = 10;
    static constexpr int SYNC_USER_HANDS_UP = 15;
    static constexpr int SET_FOCUS_USER = 16;
};

} // namespace vexa::lib
