/*
 * Announces the own room's state, read from the user, room, meeting and file models, mainly
 * through events. execute() first stores the own user and room as members, which openGroupAudio()
 * and openFocus() read without a null check, so neither helper may run before that. The main room
 * gets a join event, while another room gets the teacher's INIT and has its audio opened. The
 * focused files follow, and the meeting's status and mode go out last.
 */
#include "lib/controller/group/InitGroupCommand.h"

#include "framework/CommandMap.h"
#include "lib/constants/FilePaintConstant.h"
#include "lib/constants/RoomConstants.h"
#include "lib/controller/group/FocusedFiles.h"
#include "lib/controller/paint/PaintInitCommand.h"
#include "lib/events/FileEvent.h"
#include "lib/events/MaintTeacherEvent.h"
#include "lib/events/MediaEvent.h"
#include "lib/events/MeetingEvent.h"
#include "lib/events/RoomEvent.h"
#include "lib/events/UserAudioEvent.h"
#include "lib/events/UserListEvent.h"
#include "lib/file/IFileModel.h"
#include "lib/model/IMeetingModel.h"
#include "lib/model/IRoomModel.h"
#include "lib/model/IUserModel.h"
#include "lib/utils/Logger.h"

namespace vexa::lib {

namespace {
const QString kGroup = QStringLiteral("group");
}

void InitGroupCommand::resolve() {
    userModel_ = inject<IUserModel>();
    roomModel_ = inject<IRoomModel>();
    meetingModel_ = inject<IMeetingModel>();
    fileModel_ = inject<IFileModel>();
}

void InitGroupCommand::execute() {
    self = userModel_->userself();
    if (!self) {
        Logger::log_fc(kGroup, QStringLiteral("InitGroupCommand: no own user"));
        return;
    }
    const int roomId = self->roomId();
    room = roomModel_->getRoomById(roomId);
    // A missing room is only logged: the user list, audio and meeting steps work from the room id
    // or the other models and still run.
    if (!room)
        Logger::log_fc(kGroup,
                       QStringLiteral("InitGroupCommand: own room %1 is not in the room list, its focus "
                                      "is not opened")
                           .arg(roomId));

    dispatch(UserListEvent(UserListEvent::UPDATE));
    if (roomId == RoomConstants::MAIN_ROOM_ID) {
        dispatch(RoomEvent(RoomEvent::SELF_JOIN_MAINROOM));
    } else {
        dispatch(MaintTeacherEvent(MaintTeacherEvent::INIT));
        openGroupAudio(roomId);
    }
    if (room) openFocus();

    const MeetingVOPtr meeting = meetingModel_->meetingVO();
    // Without a meeting the status goes out as 0, so listeners get both meeting events either way.
    dispatch(MeetingEvent(MeetingEvent::MEETING_STATUS_CHANGE, meeting ? meeting->status : 0));
    dispatch(MeetingEvent(MeetingEvent::MEETING_MODE_CHANGE));
}

// In a group room everyone but the trial kinds speaks; the rights bits themselves stay as they are.
void InitGroupCommand::openGroupAudio(int roomId) {
    for (const IUserPtr& user : userModel_->getRoomUsers(roomId)) {
        // Skipped users keep their audio state and get no OPEN event.
        if (!user || user->isTrial()) continue;
        // With own id 7 in a room of 7 and 9, user 7 is updated with (true, true) and user 9 with
        // (true, false).
        const bool isSelf = user->userId() == self->userId();
        user->updateAudioAuth(true, isSelf);
        user->updateSpeakOn(true, isSelf);
        dispatch(UserAudioEvent(UserAudioEvent::OPEN, user->userId()));
    }
}

void InitGroupCommand::openFocus() {
    const auto files = fileModel_;
    const int documentId = room->focusDocumentId;
    // The blackboard's id is a focus value but is not opened as a file, so it is kept away from
    // the lookup.
    if (documentId != 0 && documentId != FilePaintConstant::BLACKBOARD_FILE_ID) {
        if (const FileVOPtr document =
                FocusedFiles::document(*files, documentId, QStringLiteral("InitGroupCommand"))) {
            FileEvent open(FileEvent::OPEN);
            open.fileId = document->id;
            open.file = document;
            dispatch(open);
            // The whiteboard starts only with a document on show.
            commandMap().execute<PaintInitCommand>();
        }
    }
    // Independent of the document step: media opens even if no document was focused or found. An
    // id of 0 gives null here without a log line.
    if (const FileVOPtr media =
            FocusedFiles::media(*files, room->focusMediaId, QStringLiteral("InitGroupCommand"))) {
        MediaEvent open(MediaEvent::OPEN);
        open.fileId = media->id;
        open.file = media;
        dispatch(open);
    }
}

} // namespace vexa::lib
