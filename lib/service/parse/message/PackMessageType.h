#pragma once

namespace vexa::lib {

// Command numbers of the message module (module 8).
struct PackMessageType {
    static constexpr int NOTIFY = 1;
};

} // namespace vexa::lib
