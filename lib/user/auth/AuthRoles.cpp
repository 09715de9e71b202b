/*
 * Sorts roles into the groups that the rights checks branch on, and answers two questions about
 * the user's current room.
 */
#include "lib/user/auth/AuthRoles.h"

#include "lib/constants/RoomConstants.h"
#include "lib/constants/UserRoleType.h"

namespace vexa::lib {

AuthRoles::Group AuthRoles::groupOf(int role) {
    switch (role) {
    case UserRoleType::TEACHER:
    case UserRoleType::TECH_SUPPORT:
        return Group::Admin;
    case UserRoleType::MEMBER:
    case UserRoleType::VIP_GUEST:
    case UserRoleType::TRIAL_MEMBER:
        return Group::Regular;
    case UserRoleType::TRIAL:
    case UserRoleType::TRIAL_ALL:
    case UserRoleType::EMBED_GUEST:
        return Group::Trial;
    default:
        return Group::Other;
    }
}

bool AuthRoles::inMainRoom(const UserVO& vo) {
    return vo.roomId == RoomConstants::MAIN_ROOM_ID;
}

// Follows the current room: with hostIds holding 3, the result is true in room 3 and false in room
// 5.
bool AuthRoles::isHost(const UserVO& vo) {
    return vo.hostIds.contains(vo.roomId);
}

} // namespace vexa::lib
