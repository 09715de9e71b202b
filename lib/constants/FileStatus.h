#pragma once

namespace vexa::lib {

// Document states (`FileVO.status`). There is no 5.
class FileStatus {
public:
    static constexpr int OPEN = 1;
    static constexpr int PLAY = 2;
    static constexpr int PAUSE = 3;
    static constexpr int SYNC = 4;
    static constexpr int CLOSE = 6;
};

} // namespace vexa::lib
