/*
 * Names the room module's command numbers, by which RoomPacker picks the body to write and the
 * decoder for a received frame.
 */
#pragma once

namespace vexa::lib {

// Command numbers of the room module (the misspellings are the constants' own).
struct PackRoomType {
    static constexpr int GET_CLASSROOM_INITIAL_DATA = 3;
    static constexpr int GET_ROOM_LIST = 4;
    static constexpr int CHANGE_HOSTER = 5;
    static constexpr int CHNAGE_SEETING = 7;
    // Decoded by readGroupData into PackRoomOt_12; CREATE_ROOMS, number 12, has a body to write
    // and no decoder.
    static constexpr int QUICK_CREATE_CLASSROOM = 10;
    static constexpr int CREATE_ROOMS = 12;
    static constexpr int CREATE_ROOM = 13;
    static constexpr int DELETE_ROOMS_THAN_MAINROOM = 14;
    static constexpr int DELETE_CLASSROOM = 15;
    static constexpr int CHANGE_HOSTER_NOTIFY = 16;
    static constexpr int TEMP_BACK_TO_MAINROOM = 19;
    static constexpr int BACK_TO_GROUP = 20;
    static constexpr int NEW_ROOM_NOTIFY = 21;
};

} // namespace vexa::lib
