/*
 * Numbers the two room kinds from 1, so zero matches neither.
 */
#pragma once

namespace vexa::lib {

// `RoomVO.roomType`.
class RoomType {
public:
    static constexpr int MEMBER_ROOM = 1;
    static constexpr int TRIAL_ROOM = 2;
};

} // namespace vexa::lib
