#pragma once

#include <QString>

namespace vexa::lib {

// Focus kinds, class modes and grouping rules of the classroom. Nothing reads them by name; the room
// model compares the focus kinds as texts.
class ClassroomConst {
public:
    static inline const QString FOCUS_FILE_TYPE_MEDIA = QStringLiteral("media");
    static inline const QString FOCUS_FILE_TYPE_DOCUMENT = QStringLiteral("document");
    static inline const QString FOCUS_FILE_TYPE_BLACKBOARD = QStringLiteral("blackBoard");

    static constexpr int ONLY_MAIN_CLASSROOM_TEACHING = 1;
    static constexpr int CLASSROOMS_DISCUSSION = 2;
    static constexpr int TEMP_BACK_TO_MAIN_CLASSROOMSTATUS = 3;
    static constexpr int QUICKINITIALGROUPS = 4;

    static constexpr int BY_MEMBER_NUM = 1;
    static constexpr int BY_GROUP_NUM = 2;
};

} // namespace vexa::lib
