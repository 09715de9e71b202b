/*
 * Offers file cabinet kinds by room, once the role group has passed.
 */
#include "lib/user/auth/FileCabinetAuth.h"

#include "lib/constants/FileCabinetAuthType.h"
#include "lib/user/auth/AuthRoles.h"
#include "lib/user/auth/ConfiguredKinds.h"

namespace vexa::lib {

FileCabinetAuthVO FileCabinetAuth::getAuth(const UserVO& vo) {
    if (AuthRoles::groupOf(vo.role) != AuthRoles::Group::Admin) return FileCabinetAuthVO(false);
    // The configured kinds apply to the main room only; any other room gets the fixed pair below.
    if (AuthRoles::inMainRoom(vo)) return FileCabinetAuthVO(true, ConfiguredKinds::fileCabinet());
    return FileCabinetAuthVO(true, {FileCabinetAuthType::MEDIA_LIST, FileCabinetAuthType::FILE_LIST});
}

} // namespace vexa::lib
