#pragma once

namespace vexa::lib {

class FilePaintConstant {
public:
    static constexpr int TOTAL_DRAFT_PAGE = 6;
    // File id of the whiteboard pseudo-file.
    static constexpr int BLACKBOARD_FILE_ID = 9999999;
};

} // namespace vexa::lib
