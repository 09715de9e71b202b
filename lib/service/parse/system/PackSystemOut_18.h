#pragma once

namespace vexa::lib {

// System command 18 from the server: the teacher stopped the vote; carries nothing.
struct PackSystemOut_18 {};

} // namespace vexa::lib
