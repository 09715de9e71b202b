/*
 * Resolves the own participant through the injected user model on every call and caches nothing,
 * so a result follows a login or a change of room.
 */
#include "lib/file/OwnRoom.h"

#include "lib/model/IRoomModel.h"
#include "lib/model/IUserModel.h"

namespace vexa::lib {

RoomVOPtr OwnRoom::of(const fw::Actor& actor) {
    const IUserPtr self = actor.inject<IUserModel>()->userself();
    return self ? actor.inject<IRoomModel>()->getRoomById(self->roomId()) : nullptr;
}

int OwnRoom::userId(const fw::Actor& actor) {
    const IUserPtr self = actor.inject<IUserModel>()->userself();
    // 0 is the answer while there is no own participant yet.
    return self ? self->userId() : 0;
}

int OwnRoom::roomId(const fw::Actor& actor) {
    const IUserPtr self = actor.inject<IUserModel>()->userself();
    return self ? self->roomId() : 0;
}

void OwnRoom::setFocus(const fw::Actor& actor, int fileId) {
    if (const RoomVOPtr room = of(actor)) room->focusDocumentId = fileId;
}

} // namespace vexa::lib
