/*
 * Command numbers that the system codec switches on in both directions. One table serves both,
 * though a number may have a body layout in one direction only: 14 is written but never read, 12
 * is read but never written. Changing a value changes which layout a frame gets.
 */
#pragma once

namespace vexa::lib {

// Command numbers of the system module (module 7).
struct PackSystemType {
    static constexpr int SYNC_SETTING = 1;
    static constexpr int COUNT_DOWN = 3;
    static constexpr int START_VOTE = 4;
    static constexpr int VOTE = 5;
    static constexpr int END_VOTE = 6;
    static constexpr int RANDOM_SELECT = 7;
    static constexpr int RANDOM_START = 77;
    static constexpr int SYNC_MUSIC = 8;
    static constexpr int SYNC_NAVIGATION = 9;
    static constexpr int SYNC_VIDEO_LIVE_ON = 10;
    static constexpr int SYNC_SCREEN_SHARE_ON = 11;
    static constexpr int SYNC_FOLLOW = 12;
    static constexpr int GET_VOICE_SETTING = 13;
    static constexpr int SET_VOICE_SETTING = 14;
    static constexpr int MODIFY_VOICE_SETTING = 15;
    static constexpr int CHANGE_ALL_SETTING = 16;
    static constexpr int STOP_VOTE = 18;
    static constexpr int CHANGE_SESSION_MODE = 22;
    static constexpr int CLICK_VOTE = 31;
};

} // namespace vexa::lib
