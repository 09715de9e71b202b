/*
 * Decides by role group first, then by room.
 */
#include "lib/user/auth/FilePlayAuth.h"

#include "lib/user/auth/AuthRoles.h"

namespace vexa::lib {

FilePlayAuthVO FilePlayAuth::getAuth(const UserVO& vo) {
    switch (AuthRoles::groupOf(vo.role)) {
    case AuthRoles::Group::Admin:
    case AuthRoles::Group::Regular:
        return FilePlayAuthVO(true);
    default:
        // Being listed as host of the main room gives no right here.
        return FilePlayAuthVO(!AuthRoles::inMainRoom(vo) && AuthRoles::isHost(vo));
    }
}

} // namespace vexa::lib
