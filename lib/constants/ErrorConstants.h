#pragma once

#include "lib/utils/NumberCast.h"

namespace vexa::lib {

// Negative codes are the server's result codes, positive ones the client's. An alert shows the
// language text whose id is the code's absolute value.
class ErrorConstants {
public:
    static constexpr int SESSION_IS_NOT_READY = -100001;
    static constexpr int SESSION_IS_NOT_READY2 = -1000011;
    static constexpr int SESSION_IS_CLOSE = -100002;
    static constexpr int SESSION_USER_ANOTHER_LOGIN = -100005;
    static constexpr int SESSION_IS_OUTOFTIME = -100006;
    static constexpr int SESSION_IS_OUTOFTIME_ALL = -100007;
    static constexpr int SESSION_MAX_CLIENTS = -100009;
    static constexpr int SESSION_ILLEGAL_USER = -100010;

    static constexpr int ERROR_DISCONNECTED = 111111;
    static constexpr int ERROR_SOCKET_CONNECT = 111112;
    static constexpr int ERROR_SESSION_IS_OVER = 111113;
    static constexpr int ERROR_NOT_HAVE_CAMERA = 111114;
    static constexpr int ERROR_NOT_REMOVE_INGROUP = 111115;
    static constexpr int ERROR_VIDEO_CONNECT = 111116;

    static constexpr int ALERT_CLOSE_ALL = 311113;
    static constexpr int SESSION_END_NEED_CLOSE = 311114;
    static constexpr int ALERT_CLOSE_SELF = 311115;
    static constexpr int GET_REMOTE_FILE_FAILED = 311116;
    static constexpr int UPLOAD_FILE_FAILED = 311117;
    static constexpr int GET_COURSE_FAILED = 311118;
    static constexpr int OUTNUMBER_VIDEOON = 311119;
    static constexpr int ADD_FILE_FAILED = 311120;

    // The language text id for a code.
    static constexpr int textId(int code) { return NumberCast::magnitude(code); }
};

} // namespace vexa::lib
