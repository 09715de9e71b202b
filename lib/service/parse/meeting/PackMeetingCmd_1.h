#pragma once

#include "lib/model/vo/MeetingVO.h"
#include "lib/model/vo/UserVO.h"
#include "lib/service/parse/PackCmdInVO.h"

namespace vexa::lib {

// The meeting login: the own participant and the session. The sender sets appModule 1,
// commandType 1, forwardType 0, roomId 0 and the own userId; neither magic nor protocolType.
class PackMeetingCmd_1 : public PackCmdInVO {
public:
    UserVOPtr userVo;
    MeetingVOPtr meetingVo;
};

} // namespace vexa::lib
