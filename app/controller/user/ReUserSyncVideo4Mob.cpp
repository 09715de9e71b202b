/*
 * Opens video for a user marked as main teacher; for others videoOn() does nothing.
 */
#include "app/controller/user/ReUserSyncVideo4Mob.h"
#include "lib/constants/UserConstants.h"

namespace vexa::app {

void ReUserSyncVideo4Mob::videoOn() {
    if (uservo->mainTeacher == lib::UserConstants::MAIN_TEACHER) mainTeacherVideoOn();
}

} // namespace vexa::app
