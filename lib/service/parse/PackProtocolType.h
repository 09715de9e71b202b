#pragma once

namespace vexa::lib {

// The frame header's protocolType.
struct PackProtocolType {
    // Every client request but the heartbeat; from the server, a command (command base header).
    static constexpr int COMMAND_PROTOCOL = 1;
    // From the server, the answer to a request (response base header).
    static constexpr int RESPONSE_PROTOCOL = 2;
    // From the server, a heartbeat answer: routed to the heartbeat codec whatever its module.
    static constexpr int HEART_RESPONSE = 3;
    // The client's heartbeat request.
    static constexpr int HEART_REQUEST = 4;
};

} // namespace vexa::lib
