/*
 * Reads the own participant's room id at the time of the call and raises the initial data request
 * for it; without an own user nothing is sent.
 */
#include "lib/controller/session/GetSelfRoomInitData.h"
#include "lib/events/packer/room/PackRoomToServerGetInitDataEvent.h"
#include "lib/model/IUserModel.h"

namespace vexa::lib {

void GetSelfRoomInitData::resolve() {
    userModel_ = inject<IUserModel>();
}

void GetSelfRoomInitData::execute() {
    const IUserPtr self = userModel_->userself();
    if (!self) return;
    PackRoomToServerGetInitDataEvent request(PackRoomToServerGetInitDataEvent::GET_INIT_DATA);
    request.roomId = self->roomId();
    dispatch(request);
}

} // namespace vexa::lib
