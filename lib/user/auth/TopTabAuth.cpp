/*
 * Computes the right to switch and the tabs offered separately, so a refused user still receives
 * the list.
 */
#include "lib/user/auth/TopTabAuth.h"

#include "lib/constants/TopTabType.h"
#include "lib/user/auth/AuthRoles.h"
#include "lib/user/auth/ConfiguredKinds.h"

namespace vexa::lib {

TopTabAuthVO TopTabAuth::getAuth(const UserVO& vo) {
    const bool admin = AuthRoles::groupOf(vo.role) == AuthRoles::Group::Admin;
    // Host status is not consulted in the main room; only the admin group may switch there.
    if (AuthRoles::inMainRoom(vo)) return TopTabAuthVO(admin, ConfiguredKinds::topTabs());
    return TopTabAuthVO(admin || AuthRoles::isHost(vo),
                        {TopTabType::TAB_DOCUMENT, TopTabType::TAB_BLACKBOARD});
}

} // namespace vexa::lib
