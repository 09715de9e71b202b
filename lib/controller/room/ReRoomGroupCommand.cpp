/*
 * Replaces the local picture of the class with the group layout the server sent. The own
 * participant's old and new room ids decide how much of the current room is closed, and that
 * closing runs first because it needs the old rooms and files. The models are then filled in a
 * fixed order, and the closing event lets the rest of the client set up from them.
 */
#include "lib/controller/room/ReRoomGroupCommand.h"

#include "lib/constants/MeetingStatus.h"
#include "lib/controller/group/FocusedFiles.h"
#include "lib/events/FileEvent.h"
#include "lib/events/GroupEvent.h"
#include "lib/events/ResetEvent.h"
#include "lib/events/packer/room/PackRoomEvent.h"
#include "lib/file/IFileModel.h"
#include "lib/model/IMeetingModel.h"
#include "lib/model/IRoomModel.h"
#include "lib/model/IRoomSettingModel.h"
#include "lib/model/IStreamModel.h"
#include "lib/model/IUserModel.h"
#include "lib/utils/Logger.h"

namespace vexa::lib {

namespace {
const QString kGroup = QStringLiteral("group");
}

void ReRoomGroupCommand::resolve() {
    userModel_ = inject<IUserModel>();
    meetingModel_ = inject<IMeetingModel>();
    roomModel_ = inject<IRoomModel>();
    roomSettingModel_ = inject<IRoomSettingModel>();
    fileModel_ = inject<IFileModel>();
    streamModel_ = inject<IStreamModel>();
}

void ReRoomGroupCommand::execute() {
    const auto* layout = std::get_if<PackRoomOt_12>(&event<PackRoomEvent>().result);
    const auto users = userModel_;
    const IUserPtr self = users->userself();
    if (!layout || !self) {
        Logger::log_fc(kGroup, QStringLiteral("ReRoomGroupCommand: no layout or no own user"));
        return;
    }
    // Finds the own record in the new user list. With old room 3 and a record saying room 5 the
    // ids differ and the room is reset; with 3 and 3 only streams and the focused document close.
    for (const UserVOPtr& record : layout->userList) {
        if (record && record->userId == self->userId()) {
            nextRoomId = record->roomId;
            break;
        }
    }
    // Kept as a copy, since the own room id may change with addUsers while resetUIds still needs
    // the old one.
    const int oldRoomId = self->roomId();
    Logger::log_fc(kGroup, QStringLiteral("ReRoomGroupCommand mode=%1 room %2 -> %3")
                               .arg(layout->mode)
                               .arg(oldRoomId)
                               .arg(nextRoomId));
    if (oldRoomId != nextRoomId)
        dispatch(ResetEvent(ResetEvent::RESET));
    else
        closeStreamsAndDocument(oldRoomId);

    if (const MeetingVOPtr meeting = meetingModel_->meetingVO()) meeting->status = layout->mode;
    const auto rooms = roomModel_;
    // Small rooms go before initRooms, otherwise the rooms just taken from the layout would be
    // deleted again.
    if (layout->mode == MeetingStatus::MAIN_STATUS) rooms->deleteSmallRooms();
    rooms->initRooms(layout->roomList);
    roomSettingModel_->initRoomsSetting(layout->roomSettings);
    users->resetUIds(oldRoomId);
    users->addUsers(layout->userList);

    const int roomNow = self->roomId();
    // A missing entry is told apart from an empty list: value() alone would return an empty list
    // for an unknown room and wipe the file table.
    if (layout->filesDic.contains(roomNow))
        fileModel_->initFiles(layout->filesDic.value(roomNow));
    else
        Logger::log_fc(kGroup,
                       QStringLiteral("ReRoomGroupCommand: no files for own room %1, the file table is kept")
                           .arg(roomNow));
    dispatch(GroupEvent(GroupEvent::INIT_GROUP));
}

// Staying in the room: the chat lines, the media player and the focused media stay.
void ReRoomGroupCommand::closeStreamsAndDocument(int roomId) {
    streamModel_->closeAll();
    const RoomVOPtr room = roomModel_->getRoomById(roomId);
    if (!room) return;
    // Looked up in the models as they were before the new layout. A null result means no document
    // to close.
    if (const FileVOPtr document = FocusedFiles::document(*fileModel_, room->focusDocumentId,
                                                          QStringLiteral("ReRoomGroupCommand"))) {
        FileEvent close(FileEvent::CLOSE);
        close.fileId = document->id;
        close.file = document;
        dispatch(close);
    }
}

} // namespace vexa::lib
