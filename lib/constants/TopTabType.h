#pragma once

namespace vexa::lib {

// The top tabs (`RoomVO.focusNavigationTab`).
class TopTabType {
public:
    static constexpr int TAB_DOCUMENT = 0;
    static constexpr int TAB_MEIDA = 1;
    static constexpr int TAB_BLACKBOARD = 2;
    static constexpr int TAB_FACETIME = 3;
};

} // namespace vexa::lib
