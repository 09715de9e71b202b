#pragma once

namespace vexa::lib {

// Command numbers of the meeting module.
struct PackMeetingType {
    static constexpr int USER_CONNECT = 1;    // the login, and its answer
    static constexpr int MEETING_CLOSED = 2;  // the session has ended
    static constexpr int USER_DISCONNECT = 3; // a participant dropped out
};

} // namespace vexa::lib
