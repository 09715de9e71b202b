/*
 * Decides from the role group alone; room, host status and auth bits play no part.
 */
#include "lib/user/auth/EditUserAuth.h"

#include "lib/user/auth/AuthRoles.h"

namespace vexa::lib {

EditUserAuthVO EditUserAuth::getAuth(const UserVO& vo) {
    return EditUserAuthVO(AuthRoles::groupOf(vo.role) == AuthRoles::Group::Admin);
}

} // namespace vexa::lib
