/*
 * Derives the right to speak from role and auth bits. The microphone state is passed on even when
 * the right is refused.
 */
#include "lib/user/auth/AudioAuth.h"

#include "lib/constants/UserAuthType.h"
#include "lib/user/auth/AuthRoles.h"

namespace vexa::lib {

AudioAuthVO AudioAuth::getAuth(const UserVO& vo) {
    const bool granted =
        AuthRoles::groupOf(vo.role) != AuthRoles::Group::Trial && (vo.auth & UserAuthType::SPEAK);
    return AudioAuthVO(granted, vo.isSpeakOn);
}

} // namespace vexa::lib
