#pragma once

namespace vexa::lib {

// Command numbers of the file module.
struct PackFileType {
    static constexpr int ASSIGN_FILE = 1;
    static constexpr int ADD_FILE = 2;
    static constexpr int SYNC_DOC_FILE_STATE = 3;
    static constexpr int SYNC_MEDIA_FILE_STATE = 4;
    static constexpr int REMOVE_FILE = 5;
    static constexpr int GET_FILES = 6; // request only
    static constexpr int UPDATE_MEDIA_FILE_STATE = 7;
    static constexpr int FILE_ID_CREATE = 8;
};

} // namespace vexa::lib
