#pragma once

namespace vexa::lib {

// A file removed from a list (file command 5); nothing handles it.
struct PackFileCmdOt_5 {
    int listId = 0;
    int fileId = 0;
};

} // namespace vexa::lib
