#pragma once

#include "lib/model/vo/FileVO.h"

#include <QStringList>
#include <QVariantList>
#include <limits>
#include <memory>
#include <optional>

namespace vexa::lib {

// A shared paged document. Its cursor: pages and steps count from 0; a record no document state
// has reached yet stands at step -1.
class DocumentVO : public FileVO {
public:
    int teacherPageId = 0;
    int teacherFrameId = 0;
    bool loadCompleted = false;
    // Unset until first given; once set it is kept.
    std::optional<QVariantList> labels;
    std::optional<QVariantList> labelNames;
    bool isKids = false;
    bool isPPT = false;
    int totalPageNum = 0;
    int totalFrames = 0;
    int currentPage = 0;
    int currentFrame = -1;
    double currentPosition = std::numeric_limits<double>::quiet_NaN();
    int version = -1;
    QStringList pagePicUrls;
};

using DocumentVOPtr = std::shared_ptr<DocumentVO>;

} // namespace vexa::lib
