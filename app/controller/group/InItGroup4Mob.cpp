/*
 * Extends the library's group setup with the mobile screen's own state. The base execute() runs
 * first, and what follows works on the inherited self and room. The switches and rights are
 * refreshed in the main room only, while the join notice is sent in whichever room the user is.
 */
#include "app/controller/group/InItGroup4Mob.h"

#include "app/model/IUIModel.h"
#include "framework/CommandMap.h"
#include "lib/constants/RoomConstants.h"
#include "lib/controller/session/SettingBalloonCommand.h"
#include "lib/controller/session/SettingCanChatCommand.h"
#include "lib/controller/session/SettingChangeRoomCommand.h"
#include "lib/controller/session/SettingMagicSmileyCommand.h"
#include "lib/events/MainViewEvent.h"

namespace vexa::app {

void InItGroup4Mob::resolve() {
    lib::InitGroupCommand::resolve();
    uIModel_ = inject<IUIModel>();
}

void InItGroup4Mob::execute() {
    InitGroupCommand::execute();
    if (!self) return;
    // While the teacher camera is shown, the room's focus tab is not applied to the views.
    if (room && !uIModel_->showTeacherCamera())
        dispatch(lib::MainViewEvent(lib::MainViewEvent::CHANGE_VIEWS_VISIBLE, room->focusNavigationTab));

    const int roomId = self->roomId();
    if (roomId == lib::RoomConstants::MAIN_ROOM_ID) {
        commandMap().execute<lib::SettingCanChatCommand>();
        commandMap().execute<lib::SettingMagicSmileyCommand>();
        commandMap().execute<lib::SettingBalloonCommand>();
        commandMap().execute<lib::SettingChangeRoomCommand>();
        if (const auto rights = self->authController()) {
            self->updatePaintAuth(rights->checkPaintAuth().auth(), true);
            // A user without a uservo counts as not speaking.
            self->updateSpeakOn(self->uservo() && self->uservo()->isSpeakOn, true);
            self->updateAudioAuth(rights->checkAudioAuth().auth(), true);
        }
    }
    // Both arguments are the current room, so the notice names no change from one room to another.
    self->updateJoinRoom(roomId, roomId);
}

} // namespace vexa::app
