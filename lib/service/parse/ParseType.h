#pragma once

namespace vexa::lib {

// The wire format selector. Only the byte format exists; the value never changes.
struct ParseType {
    static constexpr int JSON = 1;
    static constexpr int BYTE = 2;
    static constexpr int ZIP_JSON = 3;
    static constexpr int type = BYTE;
};

} // namespace vexa::lib
