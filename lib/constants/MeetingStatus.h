#pragma once

namespace vexa::lib {

// Three number ranges of the meeting record: teaching mode (`MeetingVO.mode`), class mode
// (`MeetingVO.status`) and lesson phase (`MeetingVO.currentSessionMode`). The first two share 1.
class MeetingStatus {
public:
    static constexpr int NORMAL_TEACHING = 0;
    static constexpr int VIDEO_TEACHING = 1;

    static constexpr int MAIN_STATUS = 1;
    static constexpr int GROUP_STATUS = 2;
    static constexpr int TEMP_MAIN_STATUS = 3;

    static constexpr int SESSION_BEGIN = 101;
    static constexpr int SESSION_ON = 102;
    static constexpr int SESSION_DISCUSSION = 103;
    static constexpr int SESSION_BREAK = 104;
    static constexpr int SESSION_END = 105;
};

} // namespace vexa::lib
