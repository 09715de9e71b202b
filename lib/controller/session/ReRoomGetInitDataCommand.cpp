/*
 * Takes the reply apart into public fields, stores the room, its setting and its files in the
 * models, and then opens what the room has in focus. The order matters: the role check reads the
 * stored room, and the focus checks look up the stored files. The steps for tab, document and
 * media are virtual, so a derived command can change one of them and keep the sequence.
 */
#include "lib/controller/session/ReRoomGetInitDataCommand.h"
#include "framework/CommandMap.h"
#include "lib/constants/FilePaintConstant.h"
#include "lib/controller/paint/PaintInitCommand.h"
#include "lib/controller/session/CheckSelfRoomRoleCommand.h"
#include "lib/controller/session/GetMeetingUsers.h"
#include "lib/controller/session/RecordJson.h"
#include "lib/events/FileEvent.h"
#include "lib/events/MediaEvent.h"
#include "lib/events/packer/room/PackRoomGetInitDataEvent.h"
#include "lib/file/IFileModel.h"
#include "lib/model/IRoomModel.h"
#include "lib/model/IRoomSettingModel.h"
#include "lib/service/parse/file/DocumentVO.h"
#include "lib/service/parse/file/MediaVO.h"
#include "lib/utils/Logger.h"

namespace vexa::lib {

void ReRoomGetInitDataCommand::resolve() {
    roomModel_ = inject<IRoomModel>();
    roomSettingModel_ = inject<IRoomSettingModel>();
    fileModel_ = inject<IFileModel>();
}

void ReRoomGetInitDataCommand::execute() {
    // Copied out of the event, so derived commands can still read the reply after execute.
    result = event<PackRoomGetInitDataEvent>().result;
    Logger::log(QStringLiteral("[登录] [lib] ReRoomGetInitDataCommand + result:") +
                RecordJson::text(RecordJson::initData(result)));
    room = result.room;
    files = result.files;
    roomSetting = result.roomSetting;
    focusNavigationTab = result.currentTab;
    focusDocument = result.focusDocument;
    focusMedia = result.focusMedia;

    // The user list request leaves before anything of the reply is applied.
    commandMap().execute<GetMeetingUsers>();

    if (!room) {
        Logger::error(QStringLiteral("error"),
                      QStringLiteral("ReRoomGetInitDataCommand reply without a room"));
        return;
    }
    // The focus values come beside the room record, not in it, and are written in before
    // updateRoom hands the record to the model.
    room->focusNavigationTab = focusNavigationTab;
    room->focusDocumentId = focusDocument;
    room->focusMediaId = focusMedia;
    roomModel_->updateRoom(room);
    if (roomSetting) roomSettingModel_->addRoomSetting(room->roomId, roomSetting);
    // Has to precede both focus checks, which find files by id in this table.
    fileModel_->initFiles(files);
    commandMap().execute<CheckSelfRoomRoleCommand>();
    updateTopTab();
    if (const FileVOPtr document = checkFocuseDocument()) openFile(document);
    commandMap().execute<PaintInitCommand>();
    if (const FileVOPtr media = checkFocuseMedia()) openMedia(media);
    applied_ = true;
}

FileVOPtr ReRoomGetInitDataCommand::checkFocuseDocument() {
    // Neither 0 nor the blackboard id leads to an open event.
    if (focusDocument == 0 || focusDocument == FilePaintConstant::BLACKBOARD_FILE_ID) return nullptr;
    const FileVOPtr file = fileModel_->getFile(focusDocument);
    // An id missing from the file table is passed over quietly, while a file of the wrong kind is
    // logged below.
    if (!file) return nullptr;
    auto document = std::dynamic_pointer_cast<DocumentVO>(file);
    if (!document) {
        Logger::error(QStringLiteral("error"),
                      QStringLiteral("ReRoomGetInitDataCommand focused document %1 is not a document")
                          .arg(focusDocument));
        return nullptr;
    }
    // The teacher's position starts at the document's current one: at page 4, frame 2, both
    // teacher ids become 4 and 2.
    document->teacherPageId = document->currentPage;
    document->teacherFrameId = document->currentFrame;
    return document;
}

// Expects a non-null document, which execute ensures by calling it only when the check returned
// one.
void ReRoomGetInitDataCommand::openFile(const FileVOPtr& document) {
    FileEvent open(FileEvent::OPEN);
    open.fileId = document->id;
    open.file = document;
    dispatch(open);
}

FileVOPtr ReRoomGetInitDataCommand::checkFocuseMedia() {
    if (focusMedia == 0) return nullptr;
    // The cast gives null for an unknown id as well as for a file that is not media, so neither is
    // opened.
    return std::dynamic_pointer_cast<MediaVO>(fileModel_->getFile(focusMedia));
}

void ReRoomGetInitDataCommand::openMedia(const FileVOPtr& media) {
    MediaEvent open(MediaEvent::OPEN);
    open.fileId = media->id;
    open.file = media;
    dispatch(open);
}

} // namespace vexa::lib
