#pragma once

namespace vexa::lib {

// System command 16 from the server: speak, camera and drawing switches. allMember is true when only the
// regular student roles are meant (a first byte of 0).
struct PackSystemOut_16 {
    bool allMember = false;
    int audioType = 0;
    int vedioType = 0;
    int paintType = 0;
};

} // namespace vexa::lib
