#include "lib/user/auth/PaintAuth.h"

#include "lib/constants/UserAuthType.h"
#include "lib/user/auth/AuthRoles.h"

namespace vexa::lib {

PaintAuthVO PaintAuth::getAuth(const UserVO& vo) {
    if (AuthRoles::groupOf(vo.role) == AuthRoles::Group::Admin) return PaintAuthVO(true);
    // In a group the drawing bit counts for nothing: the host draws.
    if (AuthRoles::inMainRoom(vo)) return PaintAuthVO((vo.auth & UserAuthType::DRAWING) != 0);
    return PaintAuthVO(AuthRoles::isHost(vo));
}

} // namespace vexa::lib
