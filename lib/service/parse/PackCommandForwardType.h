#pragma once

namespace vexa::lib {

// Whom the server passes a request on to (the command base header's forwardType).
struct PackCommandForwardType {
    static constexpr int FORWARD_CALL = 0;
    static constexpr int FORWARD_ALL_SESSION = 1;
    static constexpr int FORWARD_IN_CLASSROOM = 2;
    static constexpr int FORWARD_IN_CLASSROOM_EXCEPT_SENDER = 3;
    // The only forward type that carries a user list in the header.
    static constexpr int FORWARD_SPECIFIC_USERS = 4;
    static constexpr int FORWARD_N0_USER = 5;
};

} // namespace vexa::lib
