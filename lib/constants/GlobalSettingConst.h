/*
 * Gives each setting its own bit, so one int can carry several. MAGIC_SMILE with CAN_CHAT is 16 |
 * 64 = 80, and 80 & 16 is nonzero.
 */
#pragma once

namespace vexa::lib {

// Bits of the session setting word.
struct GlobalSettingConst {
    static constexpr int ISALLOWJOIN = 1;
    static constexpr int ISSCREENTALK = 2;
    static constexpr int MEMBER_CHANGE_CLASSROOM = 4;
    static constexpr int TRIAL_AVERAGE = 8;
    static constexpr int MAGIC_SMILE = 16;
    static constexpr int MICRO_SORT = 32;
    static constexpr int CAN_CHAT = 64;
    static constexpr int SPLIT_GROUP_BY_ROLES = 128;
    static constexpr int VIDEO_TEACHING = 256;
    static constexpr int AUDIO_TEACHING = 512;
};

} // namespace vexa::lib
