/*
 * Picks the roles that a bulk change of rights reaches.
 */
#include "app/controller/system/ReSystemChanageAllSetting4Mob.h"
#include "lib/constants/UserConstants.h"
#include "lib/constants/UserRoleType.h"

namespace vexa::app {

QList<int> ReSystemChanageAllSetting4Mob::roles(bool allMember) const {
    using lib::UserRoleType;
    // With allMember set, the list is spelled out here and takes in auditors and VIP guests;
    // otherwise the shared student list applies.
    if (allMember)
        return {UserRoleType::MEMBER, UserRoleType::TRIAL_MEMBER, UserRoleType::AUDITOR,
                UserRoleType::VIP_GUEST};
    return lib::UserConstants::ALL_STUDENT;
}

} // namespace vexa::app
