#pragma once

#include "lib/constants/FilePaintConstant.h"

#include <algorithm>

namespace vexa::lib {

class IFileModel;

// The whiteboard has six pages, each with its own background: a page the server names outside them
// is shown as the nearest one.
class WhiteboardPages {
public:
    static bool isWhiteboard(int fileId) { return fileId == FilePaintConstant::BLACKBOARD_FILE_ID; }
    static int clamp(int page) { return std::clamp(page, 0, FilePaintConstant::TOTAL_DRAFT_PAGE - 1); }
    // The page a file shows: the whiteboard's clamped, a document's as given.
    static int shown(int fileId, int page) { return isWhiteboard(fileId) ? clamp(page) : page; }
    // Brings the whiteboard record's current page into range, so that drawings for the page shown
    // are drawn; gives that page, or -1 when the table holds no whiteboard record.
    static int keepRecordInRange(IFileModel& files);
};

} // namespace vexa::lib
