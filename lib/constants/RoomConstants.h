#pragma once

namespace vexa::lib {

class RoomConstants {
public:
    static constexpr int MAX_ROOMS = 26;
    static constexpr int BY_MEMBER_NUM = 1;
    static constexpr int BY_GROUP_NUM = 2;
    // Pseudo room id for the whole session (user-list request and reply).
    static constexpr int MEETING_ROOM_USERS = 9999;
    static constexpr int MAIN_ROOM_ID = 1;
};

} // namespace vexa::lib
