/*
 * Fills the command map with the library's fixed routes from events to commands. An entry ties a
 * command class to an event type string and, in nearly all cases, to an event class as well, so a
 * dispatched event has to agree on both to reach its command. The entries are grouped by area:
 * media streams, heartbeat, requests to the server about users and rooms, shared documents and the
 * shared media file. A command that reads its event by class relies on the class named here, so
 * the two have to change together.
 */
#include "lib/controller/LibBootstrapCommands.h"
#include "lib/controller/file/CloseFileCommand.h"
#include "lib/controller/file/DeleteFileCommand.h"
#include "lib/controller/file/ImageLoadCompleteCommand.h"
#include "lib/controller/file/NormalSwfLoadCompleteCommand.h"
#include "lib/controller/file/SwfChangeCommand.h"
#include "lib/controller/file/SwfReadyCommand.h"
#include "lib/controller/link/SeHeartBeatRequestCommand.h"
#include "lib/controller/media/CloseMediaCommand.h"
#include "lib/controller/media/MediaStreemCommand.h"
#include "lib/controller/media/OpenMediaCommand.h"
#include "lib/controller/media/SyncMediaCommand.h"
#include "lib/controller/room/SeRoomBackToGroupCommand.h"
#include "lib/controller/room/SeRoomChangeHosterCommand.h"
#include "lib/controller/room/SeRoomCreateRoomCommand.h"
#include "lib/controller/room/SeRoomCreateRoomsCommand.h"
#include "lib/controller/room/SeRoomDeleteRoomCommand.h"
#include "lib/controller/room/SeRoomDeleteRoomsThanMainroomCommand.h"
#include "lib/controller/room/SeRoomGetInitDataCommand.h"
#include "lib/controller/room/SeRoomGetRoomListCommand.h"
#include "lib/controller/room/SeRoomTempBackToMainRoomCommand.h"
#include "lib/controller/stream/CamSettingCommand.h"
#include "lib/controller/stream/NcConnectCommand.h"
#include "lib/controller/stream/StreamSettingCommand.h"
#include "lib/controller/user/SeUserGetRoomUsersCommand.h"
#include "lib/controller/user/SeUserJoinRoomCommand.h"
#include "lib/controller/user/SeUserLeaveRoomCommand.h"
#include "lib/controller/user/SeUserSetFocusUserCommand.h"
#include "lib/controller/user/SeUserSynAudioCommand.h"
#include "lib/controller/user/SeUserSynVideoCommand.h"
#include "lib/controller/user/SeUserSyncHandsUpCommand.h"
#include "lib/events/CamSettingEvent.h"
#include "lib/events/FileEvent.h"
#include "lib/events/FileLoadEvent.h"
#include "lib/events/MediaEvent.h"
#include "lib/events/MediaStreamEvent.h"
#include "lib/events/NetConnectEvent.h"
#include "lib/events/NetStreamSettingEvent.h"
#include "lib/events/PackSystemToServerHeartBeatEvent.h"
#include "lib/events/SwfFileEvent.h"
#include "lib/events/packer/room/PackRoomToServerChangeHostEvent.h"
#include "lib/events/packer/room/PackRoomToServerCreateRoomEvent.h"
#include "lib/events/packer/room/PackRoomToServerCreateRoomsEvent.h"
#include "lib/events/packer/room/PackRoomToServerDeleteRoomEvent.h"
#include "lib/events/packer/room/PackRoomToServerDeleteRoomsThanMainroomEvent.h"
#include "lib/events/packer/room/PackRoomToServerEvent.h"
#include "lib/events/packer/room/PackRoomToServerGetInitDataEvent.h"
#include "lib/events/packer/room/PackRoomToServerGetRoomListEvent.h"
#include "lib/events/packer/user/PackUserToServerEvent.h"
#include "lib/events/packer/user/PackUserToServerGetRoomUsersEvent.h"
#include "lib/events/packer/user/PackUserToServerJoinRoomEvent.h"
#include "lib/events/packer/user/PackUserToServerSynAudioEvent.h"
#include "lib/events/packer/user/PackUserToServerSynVideoEvent.h"

namespace vexa::lib {

// Works on nothing but the map it is given and keeps no state of its own. A new command needs its
// header included above and an entry here; without the entry, no event reaches it through this
// table.
void LibBootstrapCommands::run(fw::CommandMap& commandMap) {
    // Media connection and stream control.
    commandMap.mapEvent<NcConnectCommand, NetConnectEvent>(NetConnectEvent::CONNECT);
    // The camera entry below also uses a constant called CHANGE, but it belongs to another event
    // class, so a stream change and a camera change start different commands even if their texts
    // were equal.
    commandMap.mapEvent<StreamSettingCommand, NetStreamSettingEvent>(NetStreamSettingEvent::CHANGE);
    commandMap.mapEvent<CamSettingCommand, CamSettingEvent>(CamSettingEvent::CHANGE);

    // The heartbeat request.
    commandMap.mapEvent<SeHeartBeatRequestCommand, PackSystemToServerHeartBeatEvent>(
        PackSystemToServerHeartBeatEvent::BEAT);

    // Shared media file: the four player requests to one command.
    for (const QString& type : {MediaStreamEvent::SEEK, MediaStreamEvent::PAUSE, MediaStreamEvent::REMUSE,
                                MediaStreamEvent::VOLUME})
        commandMap.mapEvent<MediaStreemCommand, MediaStreamEvent>(type);

    // Requests about users towards the server.
    commandMap.mapEvent<SeUserJoinRoomCommand, PackUserToServerJoinRoomEvent>(
        PackUserToServerJoinRoomEvent::TO_SERVER_JION_ROOM);
    // Leaving, raising a hand and focusing a user share PackUserToServerEvent, and just the type
    // string picks the command. Those three strings have to stay distinct, or one request would
    // also match another's entry.
    commandMap.mapEvent<SeUserLeaveRoomCommand, PackUserToServerEvent>(
        PackUserToServerEvent::TO_SERVER_LEAVE_ROOM);
    commandMap.mapEvent<SeUserSyncHandsUpCommand, PackUserToServerEvent>(
        PackUserToServerEvent::TO_SERVER_HANDS_UP);
    commandMap.mapEvent<SeUserSetFocusUserCommand, PackUserToServerEvent>(
        PackUserToServerEvent::TO_SERVER_FOCUS_USER);
    // The user list, audio and video requests go back to a dedicated class each. A sender has to
    // build that class; a plain PackUserToServerEvent with the same string would not match.
    commandMap.mapEvent<SeUserGetRoomUsersCommand, PackUserToServerGetRoomUsersEvent>(
        PackUserToServerGetRoomUsersEvent::TO_SERVER_GET_ULIST);
    commandMap.mapEvent<SeUserSynAudioCommand, PackUserToServerSynAudioEvent>(
        PackUserToServerSynAudioEvent::TO_SERVER_SYN_AUDIO);
    commandMap.mapEvent<SeUserSynVideoCommand, PackUserToServerSynVideoEvent>(
        PackUserToServerSynVideoEvent::TO_SERVER_SYN_VIDEO);

    // Requests about rooms towards the server. The first two share their type strings with the
    // server's replies: the event class keeps them apart.
    commandMap.mapEvent<SeRoomGetInitDataCommand, PackRoomToServerGetInitDataEvent>(
        PackRoomToServerGetInitDataEvent::GET_INIT_DATA);
    commandMap.mapEvent<SeRoomGetRoomListCommand, PackRoomToServerGetRoomListEvent>(
        PackRoomToServerGetRoomListEvent::GET_ROOM_LIST);
    commandMap.mapEvent<SeRoomChangeHosterCommand, PackRoomToServerChangeHostEvent>(
        PackRoomToServerChangeHostEvent::CHANGE_HOST);
    // Plural and singular differ by one letter here, in command, event class and constant alike. A
    // slip in the command name alone would route a request for several rooms to the command for
    // one.
    commandMap.mapEvent<SeRoomCreateRoomsCommand, PackRoomToServerCreateRoomsEvent>(
        PackRoomToServerCreateRoomsEvent::CREATE_ROOMS);
    commandMap.mapEvent<SeRoomCreateRoomCommand, PackRoomToServerCreateRoomEvent>(
        PackRoomToServerCreateRoomEvent::CREATE_ROOM);
    // The two delete requests differ in both class and type, so deleting a single room cannot
    // start the command that deletes several.
    commandMap.mapEvent<SeRoomDeleteRoomsThanMainroomCommand, PackRoomToServerDeleteRoomsThanMainroomEvent>(
        PackRoomToServerDeleteRoomsThanMainroomEvent::DELETE_ROOMS_THAN_MAINROOM);
    commandMap.mapEvent<SeRoomDeleteRoomCommand, PackRoomToServerDeleteRoomEvent>(
        PackRoomToServerDeleteRoomEvent::DELETE_ROOM);
    // The last two room entries give a type from PackRoomToServerEvent but no event class, which
    // leaves the class to the default of mapEvent. The lines above name theirs explicitly.
    commandMap.mapEvent<SeRoomTempBackToMainRoomCommand>(PackRoomToServerEvent::TEMP_BACK_TO_MAIN_ROOM);
    commandMap.mapEvent<SeRoomBackToGroupCommand>(PackRoomToServerEvent::BACK_TO_GROUP);

    // Shared documents: close, delete, the load completions and the paged containers' notices.
    commandMap.mapEvent<CloseFileCommand, FileEvent>(FileEvent::CLOSE);
    // Both load completions arrive as FileLoadEvent and are told apart by type, so swf and image
    // files share an event class but get separate follow-up commands.
    commandMap.mapEvent<NormalSwfLoadCompleteCommand, FileLoadEvent>(FileLoadEvent::LOAD_NORMAL_SWF_COMPLETE);
    commandMap.mapEvent<ImageLoadCompleteCommand, FileLoadEvent>(FileLoadEvent::LOAD_IMAGE_COMPLETE);
    commandMap.mapEvent<DeleteFileCommand, FileEvent>(FileEvent::DELETE);
    commandMap.mapEvent<SwfReadyCommand, SwfFileEvent>(SwfFileEvent::REDY);
    commandMap.mapEvent<SwfChangeCommand, SwfFileEvent>(SwfFileEvent::PAGE_CHANGE);

    // Shared media file: open, close and sync.
    commandMap.mapEvent<OpenMediaCommand, MediaEvent>(MediaEvent::OPEN);
    // FileEvent has a CLOSE too; the class named here keeps closing a media file from running
    // CloseFileCommand.
    commandMap.mapEvent<CloseMediaCommand, MediaEvent>(MediaEvent::CLOSE);
    commandMap.mapEvent<SyncMediaCommand, MediaEvent>(MediaEvent::SYNC);
}

} // namespace vexa::lib
