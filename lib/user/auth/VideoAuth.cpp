/*
 * Derives the camera right from role and auth bits. The camera state is passed on even when the
 * right is refused.
 */
#include "lib/user/auth/VideoAuth.h"

#include "lib/constants/UserAuthType.h"
#include "lib/user/auth/AuthRoles.h"

namespace vexa::lib {

VideoAuthVO VideoAuth::getAuth(const UserVO& vo) {
    const bool granted =
        AuthRoles::groupOf(vo.role) != AuthRoles::Group::Trial && (vo.auth & UserAuthType::CAMERA);
    return VideoAuthVO(granted, vo.isVideoOn);
}

} // namespace vexa::lib
