/*
 * Fills the command map that ties events to the command classes answering them. It runs no command
 * itself: the library's bindings go in first, one is taken out again, and then the application's
 * own and some more library commands are added, grouped by feature. In each group the same pattern
 * returns: a packet event from the server, events raised inside the application, and a request
 * event towards the server have separate classes and separate commands. The function keeps no
 * state of its own, so the result lives wholly in the map it is given. No event constant is mapped
 * twice by the application's part.
 */
#include "app/controller/BootstrapCommands.h"
#include "app/controller/StartUpCompleteCommand.h"
#include "app/controller/chat/ReChatReceive4MobCommand.h"
#include "app/controller/error/ReSystemError4Mob.h"
#include "app/controller/file/CloseFile4Mob.h"
#include "app/controller/file/FileContentAddFileViewComplete.h"
#include "app/controller/file/FilePlayerChangePageAndFrame.h"
#include "app/controller/file/OpenFile4Mob.h"
#include "app/controller/file/PPTLoadComplete4Mob.h"
#include "app/controller/file/ReFileSyncFileStatus4Mob.h"
#include "app/controller/file/SwipeDownCommand.h"
#include "app/controller/file/SwipeLeftCommand.h"
#include "app/controller/file/SwipeRightCommand.h"
#include "app/controller/file/SwipeUpCommand.h"
#include "app/controller/file/SyncFile4Mob.h"
#include "app/controller/group/InItGroup4Mob.h"
#include "app/controller/link/NetConnectError4Mob.h"
#include "app/controller/link/ReMeetingClosed4Mob.h"
#include "app/controller/link/SocketClose4Mob.h"
#include "app/controller/link/SocketError4Mob.h"
#include "app/controller/login/InitWebParamsCommand.h"
#include "app/controller/login/LoginWebCompletedCommand.h"
#include "app/controller/media/CloseUserVideo4Mob.h"
#include "app/controller/media/OpenUserVideo4Mob.h"
#include "app/controller/media/VideoViewShowTeacherCommand.h"
#include "app/controller/menu/MenuHandsUpBtnClick.h"
#include "app/controller/menu/MenuSoundBtnClick.h"
#include "app/controller/menu/MenuTabBtnClick.h"
#include "app/controller/menu/MenuTeacherCamBtnClick.h"
#include "app/controller/room/KeyBoardCommand.h"
#include "app/controller/room/SoftKeyboardOpenOrClose.h"
#include "app/controller/session/FMSNetConnectSuccessed4Mob.h"
#include "app/controller/session/ReMeetingConnect4Mob.h"
#include "app/controller/session/ReRoomGetInitData4Mob.h"
#include "app/controller/session/ReRoomGetRoomList4Mob.h"
#include "app/controller/session/ReSystemSyncNavTab4Mob.h"
#include "app/controller/session/ReUserJoinRoom4Mob.h"
#include "app/controller/session/SeMeetingConnect4Mob.h"
#include "app/controller/system/ReSystemChanageAllSetting4Mob.h"
#include "app/controller/system/ReSystemModifyVoiceSetting4Mob.h"
#include "app/controller/system/ReSystemSyncSetting4Mob.h"
#include "app/controller/top/TopStatusChangeRoomClick.h"
#include "app/controller/top/TopViewLogoutBtnClick.h"
#include "app/controller/user/ReUserLeaveRoom4Mob.h"
#include "app/controller/user/ReUserSyncAudio4Mob.h"
#include "app/controller/user/ReUserSyncAuth4Mob.h"
#include "app/controller/user/ReUserSyncVideo4Mob.h"
#include "app/controller/vote/TheSyncVoteCommand.h"
#include "app/event/FileViewEvent.h"
#include "app/event/TheVoteViewEvent.h"
#include "app/event/TopViewEvent.h"
#include "lib/controller/LibBootstrapCommands.h"
#include "lib/controller/chat/ChatInputPanelSubmitCommand.h"
#include "lib/controller/chat/ChatToolBarClickLuathBtnCommand.h"
#include "lib/controller/chat/ChatToolBarClickRostBtnCommand.h"
#include "lib/controller/chat/ChatToolBarClickSearchBtnCommand.h"
#include "lib/controller/chat/SeChatSendCommand.h"
#include "lib/controller/file/CloseFileCommand.h"
#include "lib/controller/file/ReFileAddFileCommand.h"
#include "lib/controller/group/ResetCommand.h"
#include "lib/controller/group/SelfJoinMainRoomCommand.h"
#include "lib/controller/http/GetUserPhotoFromHttp.h"
#include "lib/controller/http/GetUserProfileFromHttp.h"
#include "lib/controller/http/PhotoLoadFailedCommand.h"
#include "lib/controller/http/RetUserPhotoCommand.h"
#include "lib/controller/http/RetUserProfileCommand.h"
#include "lib/controller/link/ReMeetingDisconnectCommand.h"
#include "lib/controller/load/LoadingCompleteCommand.h"
#include "lib/controller/load/LoadingErrorCommand.h"
#include "lib/controller/media/CheckUserSteamsCommand.h"
#include "lib/controller/media/CloseUserAudioCommand.h"
#include "lib/controller/media/InitLeaderCommand.h"
#include "lib/controller/media/MediaErrorCommand.h"
#include "lib/controller/media/MediaLoadedCommand.h"
#include "lib/controller/media/MediaTimeCommand.h"
#include "lib/controller/media/MediaTotalTimeCommand.h"
#include "lib/controller/media/OpenUserAudioCommand.h"
#include "lib/controller/media/ReFileSyncMediaStateCommand.h"
#include "lib/controller/media/ReceiveUserVideoCommand.h"
#include "lib/controller/meeting/ConnectServiceCommand.h"
#include "lib/controller/meeting/SeMeetingConnectCommand.h"
#include "lib/controller/paint/PaintCheckPageDataCommand.h"
#include "lib/controller/paint/PaintClearAllCommand.h"
#include "lib/controller/paint/PaintGetCommand.h"
#include "lib/controller/paint/PaintSetPageCommand.h"
#include "lib/controller/paint/RePaintClearDocCommand.h"
#include "lib/controller/paint/RePaintGetCmdsCommand.h"
#include "lib/controller/paint/RePaintGetObjsCommand.h"
#include "lib/controller/paint/RePaintLiveCommand.h"
#include "lib/controller/paint/SePaintClearDocCommand.h"
#include "lib/controller/paint/SePaintGetCmdsCommand.h"
#include "lib/controller/paint/SePaintGetObjsCommand.h"
#include "lib/controller/paint/SePaintLiveCommand.h"
#include "lib/controller/paint/SetPaintIndexCommand.h"
#include "lib/controller/paint/UpdtePaintCommand.h"
#include "lib/controller/room/ReRoomCreateRoomCommand.h"
#include "lib/controller/room/ReRoomDeleteRoomCommand.h"
#include "lib/controller/room/ReRoomGroupCommand.h"
#include "lib/controller/session/ReSystemChangeSessionMode.h"
#include "lib/controller/session/ReUserGetRoomUsersCommand.h"
#include "lib/controller/session/UpdateSessionStatusCommand.h"
#include "lib/controller/session/UpdateUserListCommand.h"
#include "lib/controller/system/ReSystemCountDownCommand.h"
#include "lib/controller/system/ReSystemEndTheVoteCommand.h"
#include "lib/controller/system/ReSystemStartTheVoteCommand.h"
#include "lib/controller/system/ReSystemSyncScreenShareCommand.h"
#include "lib/controller/system/SeSystemGetVoiceSettingCommand.h"
#include "lib/controller/system/SeSystemSetVoiceSettingCommand.h"
#include "lib/controller/system/SeSystemSyncScreenShareCommand.h"
#include "lib/controller/system/SesystemSyncTheVoteCommand.h"
#include "lib/controller/system/SyncScrrenShareCommand.h"
#include "lib/controller/user/ReUserSyncHandsUpCommand.h"
#include "lib/events/ChatInputPanelEvent.h"
#include "lib/events/ChatToolBarViewEvent.h"
#include "lib/events/CheckUserStreamsEvent.h"
#include "lib/events/ConnectServiceEvent.h"
#include "lib/events/FileEvent.h"
#include "lib/events/FileLoadEvent.h"
#include "lib/events/FilePlayerEvent.h"
#include "lib/events/GroupEvent.h"
#include "lib/events/LoadEvent.h"
#include "lib/events/LoginEvent.h"
#include "lib/events/MainViewEvent.h"
#include "lib/events/MaintTeacherEvent.h"
#include "lib/events/MediaStreamEvent.h"
#include "lib/events/MeetingEvent.h"
#include "lib/events/MenuViewEvent.h"
#include "lib/events/NetConnectEvent.h"
#include "lib/events/NetStreamEvent.h"
#include "lib/events/PaintCheckPageDataEvent.h"
#include "lib/events/PaintEvent.h"
#include "lib/events/PaintGetCommandEvent.h"
#include "lib/events/ResetEvent.h"
#include "lib/events/RoomEvent.h"
#include "lib/events/RootEvent.h"
#include "lib/events/ScreenShareEvent.h"
#include "lib/events/SetPaintIndexEvent.h"
#include "lib/events/TopStatusContainerEvent.h"
#include "lib/events/UserAudioEvent.h"
#include "lib/events/UserListEvent.h"
#include "lib/events/UserVideoEvent.h"
#include "lib/events/VideoViewEvent.h"
#include "lib/events/http/HttpEvent.h"
#include "lib/events/http/HttpUserGetPhotoEvent.h"
#include "lib/events/http/HttpUserGetProfileEvent.h"
#include "lib/events/http/HttpUserRetPhotoEvent.h"
#include "lib/events/http/HttpUserRetProfileEvent.h"
#include "lib/events/packer/chat/PackChatEvent.h"
#include "lib/events/packer/chat/PackChatToServerEvent.h"
#include "lib/events/packer/file/PackFileAddFileEvent.h"
#include "lib/events/packer/file/PackFileSyncFileStateEvent.h"
#include "lib/events/packer/file/PackFileSyncMediaStateEvent.h"
#include "lib/events/packer/meeting/PackMeetingEvent.h"
#include "lib/events/packer/meeting/PackMeetingToServerEvent.h"
#include "lib/events/packer/paint/PackPaintGetClearEvent.h"
#include "lib/events/packer/paint/PackPaintGetCmdsEvent.h"
#include "lib/events/packer/paint/PackPaintGetObjsEvent.h"
#include "lib/events/packer/paint/PackPaintLiveEvent.h"
#include "lib/events/packer/paint/PackPaintToServerClearCmdEvent.h"
#include "lib/events/packer/paint/PackPaintToServerGetCmdsEvent.h"
#include "lib/events/packer/paint/PackPaintToServerGetObjsEvent.h"
#include "lib/events/packer/paint/PackPaintToServerLiveEvent.h"
#include "lib/events/packer/room/PackRoomCreateRoomEvent.h"
#include "lib/events/packer/room/PackRoomEvent.h"
#include "lib/events/packer/room/PackRoomGetInitDataEvent.h"
#include "lib/events/packer/room/PackRoomGetRoomListEvent.h"
#include "lib/events/packer/system/PackSystemCountDownEvent.h"
#include "lib/events/packer/system/PackSystemEvent.h"
#include "lib/events/packer/system/PackSystemGetVoiceSettingEvent.h"
#include "lib/events/packer/system/PackSystemSyncSettingEvent.h"
#include "lib/events/packer/system/PackSystemToServerEvent.h"
#include "lib/events/packer/system/PackSystemToServerGetVoiceSettingEvent.h"
#include "lib/events/packer/system/PackSystemToServerSetVoiceSettingEvent.h"
#include "lib/events/packer/system/PackSystemToServerTheVotetEvent.h"
#include "lib/events/packer/system/PackSystemVoteEndEvent.h"
#include "lib/events/packer/system/PackSystemVoteStartEvent.h"
#include "lib/events/packer/user/PackUserEvent.h"
#include "lib/events/packer/user/PackUserGetRoomUsersEvent.h"
#include "lib/events/packer/user/PackUserJoinRoomEvent.h"
#include "lib/events/packer/user/PackUserSynAudioEvent.h"
#include "lib/events/packer/user/PackUserSynAuthEvent.h"
#include "lib/events/packer/user/PackUserSynVideoEvent.h"
#include "lib/service/socket/PackErrorMessageEvent.h"
#include "lib/service/socket/SocketEvent.h"

namespace vexa::app {

// Works only on the caller's map and keeps no reference to it. The position of a line says nothing
// about when its command runs, because that waits for the event; position matters for the library
// call and the unmapping at the top.
void BootstrapCommands::run(fw::CommandMap& map) {
    // Has to come before the unmapping below, which takes out the library's close command. Run
    // after it, this call could put that command back next to the mobile one.
    lib::LibBootstrapCommands::run(map);

    // Shared documents: the mobile open, close, slide-image and sync commands in place of the
    // library's; the teacher's document state, files added, the swipes and the player actions.
    map.unmapEvent<lib::CloseFileCommand, lib::FileEvent>(lib::FileEvent::CLOSE);
    // Of the mobile file commands only the close needs an unmapping first; open, slide images and
    // sync are simply added.
    map.mapEvent<OpenFile4Mob, lib::FileEvent>(lib::FileEvent::OPEN);
    // The unmapping above names the library's command class as well as the event, so it does not
    // touch this binding. Without it, one CLOSE could be answered by both the library's command
    // and this one.
    map.mapEvent<CloseFile4Mob, lib::FileEvent>(lib::FileEvent::CLOSE);
    // Slide images report on FileLoadEvent, which is not the LoadEvent whose COMPLETE and ERROR
    // are bound further down.
    map.mapEvent<PPTLoadComplete4Mob, lib::FileLoadEvent>(lib::FileLoadEvent::LOAD_PPT_COMPLETE);
    // SYNC is raised on the application's FileEvent. The document state that arrives from the
    // server has its own packet class and command, bound next, so a change to one direction leaves
    // the other alone.
    map.mapEvent<SyncFile4Mob, lib::FileEvent>(lib::FileEvent::SYNC);
    map.mapEvent<ReFileSyncFileStatus4Mob, lib::PackFileSyncFileStateEvent>(
        lib::PackFileSyncFileStateEvent::SYNC_FILE_STATE);
    // A library command used as it is: an added file needs no mobile variant, unlike the open and
    // close above.
    map.mapEvent<lib::ReFileAddFileCommand, lib::PackFileAddFileEvent>(lib::PackFileAddFileEvent::ADD_FILE);
    // The names are crossed on all four swipe lines: SWIPE_RIGHT runs SwipeLeftCommand, SWIPE_LEFT
    // runs SwipeRightCommand, SWIPE_UP runs SwipeDownCommand and SWIPE_DOWN runs SwipeUpCommand.
    // To find what a gesture does, start from the event here and not from a command of the same
    // name.
    map.mapEvent<SwipeLeftCommand, lib::MainViewEvent>(lib::MainViewEvent::SWIPE_RIGHT);
    map.mapEvent<SwipeRightCommand, lib::MainViewEvent>(lib::MainViewEvent::SWIPE_LEFT);
    map.mapEvent<SwipeDownCommand, lib::MainViewEvent>(lib::MainViewEvent::SWIPE_UP);
    map.mapEvent<SwipeUpCommand, lib::MainViewEvent>(lib::MainViewEvent::SWIPE_DOWN);
    // Six player actions share one command, and the binding hands over nothing but the type, so
    // the command has to tell the next page from the previous frame by the event itself. A new
    // action needs an entry here and a case there. The braced list must hold values of one type,
    // or the loop does not compile.
    for (const QString& type :
         {lib::FilePlayerEvent::NEXT_PAGE, lib::FilePlayerEvent::PREV_PAGE, lib::FilePlayerEvent::NEXT_FRAME,
          lib::FilePlayerEvent::UP_FRAME, lib::FilePlayerEvent::CLICK_COMBOBOX,
          lib::FilePlayerEvent::TEACHER_BTN_CLICK})
        map.mapEvent<FilePlayerChangePageAndFrame, lib::FilePlayerEvent>(type);

    // Document panel: the fit once the panel's size is current.
    map.mapEvent<FileContentAddFileViewComplete, FileViewEvent>(FileViewEvent::UPDATE_W_H_INIT);

    // Screen share: the server's notice, the sync of the own room's share, the share request.
    map.mapEvent<lib::ReSystemSyncScreenShareCommand, lib::PackSystemEvent>(
        lib::PackSystemEvent::SYNC_SCREEN_SHARE_ON);
    // This is the step inside the application, on ScreenShareEvent, between the server's notice
    // above and the request below. It can be raised without a packet having arrived.
    map.mapEvent<lib::SyncScrrenShareCommand, lib::ScreenShareEvent>(
        lib::ScreenShareEvent::SYNC_SCREEN_SHARE);
    // SYNC_SCREEN_SHARE_ON exists in both PackSystemEvent and PackSystemToServerEvent. The first
    // is the notice that comes in, this one the request that goes out, so the class in front of
    // the constant decides the direction.
    map.mapEvent<lib::SeSystemSyncScreenShareCommand, lib::PackSystemToServerEvent>(
        lib::PackSystemToServerEvent::SYNC_SCREEN_SHARE_ON);

    // Application core, rows 1 to 4.
    map.mapEvent<StartUpCompleteCommand>(fw::ContextEvent::STARTUP_COMPLETE);
    // Shares LoginEvent with the next line and differs only in the type: the finished web login
    // and the web parameters are two separate events with a command each.
    map.mapEvent<LoginWebCompletedCommand, lib::LoginEvent>(lib::LoginEvent::LOGIN_WEB_COMPLETE);
    map.mapEvent<InitWebParamsCommand, lib::LoginEvent>(lib::LoginEvent::INIT_WEB_PARAMS);
    // Only the successful end of loading is bound here. LoadEvent::ERROR follows near the end of
    // the function, just ahead of the session errors.
    map.mapEvent<lib::LoadingCompleteCommand, lib::LoadEvent>(lib::LoadEvent::COMPLETE);

    // Classroom session: the join road, from the media connections to the room list.
    map.mapEvent<lib::ConnectServiceCommand>(lib::ConnectServiceEvent::CONNECT_SERVICES);
    // The good outcome of a media connection. Its counterpart, NetConnectEvent::ERROR, is bound
    // among the last lines, so a change to how connections report must look at both places.
    map.mapEvent<FMSNetConnectSuccessed4Mob, lib::NetConnectEvent>(lib::NetConnectEvent::SUCCESS);
    // The outgoing connect request. The server's answer is a different event,
    // PACK_MEETING_CONNECTED on the next line, so sending and being accepted stay two steps.
    map.mapEvent<SeMeetingConnect4Mob, lib::PackMeetingToServerEvent>(lib::PackMeetingToServerEvent::CONNECT);
    // PackMeetingEvent serves three bindings that differ in type alone: connected here, and
    // disconnected and closed further down.
    map.mapEvent<ReMeetingConnect4Mob, lib::PackMeetingEvent>(lib::PackMeetingEvent::PACK_MEETING_CONNECTED);
    // From here to the room list each answer has an event class of its own, so each command is
    // bound to the class that belongs to its packet rather than to a shared one.
    map.mapEvent<ReRoomGetInitData4Mob, lib::PackRoomGetInitDataEvent>(
        lib::PackRoomGetInitDataEvent::GET_INIT_DATA);
    map.mapEvent<ReUserJoinRoom4Mob, lib::PackUserJoinRoomEvent>(
        lib::PackUserJoinRoomEvent::PACK_USER_JION_ROOM);
    // The one library command among the packets of the join road; the init data, the joining user
    // and the room list go to mobile commands.
    map.mapEvent<lib::ReUserGetRoomUsersCommand, lib::PackUserGetRoomUsersEvent>(
        lib::PackUserGetRoomUsersEvent::PACK_USER_GET_USER_LIST);
    map.mapEvent<ReRoomGetRoomList4Mob, lib::PackRoomGetRoomListEvent>(
        lib::PackRoomGetRoomListEvent::GET_ROOM_LIST);

    // Classroom session: per-user live state (leave, rights, speaking, camera, hands).
    map.mapEvent<ReUserLeaveRoom4Mob, lib::PackUserEvent>(lib::PackUserEvent::PACK_USER_LEAVE_ROOM);
    // Rights, speaking and camera each arrive in their own packet class, while leaving and raised
    // hands share PackUserEvent and are told apart by type.
    map.mapEvent<ReUserSyncAuth4Mob, lib::PackUserSynAuthEvent>(
        lib::PackUserSynAuthEvent::PACK_USER_SYN_AUTH);
    map.mapEvent<ReUserSyncAudio4Mob, lib::PackUserSynAudioEvent>(
        lib::PackUserSynAudioEvent::PACK_USER_SYN_AUDIO);
    // Takes the server's word on a user's camera. Opening and closing the stream are other events,
    // UserVideoEvent::OPEN and CLOSE, with their own commands below.
    map.mapEvent<ReUserSyncVideo4Mob, lib::PackUserSynVideoEvent>(
        lib::PackUserSynVideoEvent::PACK_USER_SYN_VIDEO);
    map.mapEvent<lib::ReUserSyncHandsUpCommand, lib::PackUserEvent>(lib::PackUserEvent::SYNC_USER_HANDS_UP);

    // Classroom session: the server's link notices (another participant dropped, the session closed).
    map.mapEvent<lib::ReMeetingDisconnectCommand, lib::PackMeetingEvent>(
        lib::PackMeetingEvent::PACK_MEETING_DISCONNECT);
    // The session being closed by the server is not the socket closing: that is
    // SocketEvent::CLOSE, bound at the end to another command.
    map.mapEvent<ReMeetingClosed4Mob, lib::PackMeetingEvent>(lib::PackMeetingEvent::PACK_MEETING_CLOSED);

    // Classroom session: session phase, top bar status, visible user list.
    map.mapEvent<lib::ReSystemChangeSessionMode, lib::PackSystemEvent>(
        lib::PackSystemEvent::CHANGE_SESSION_MODE);
    // Bound to the application's own MeetingEvent and not to the server's packet above, so the
    // status is also updated when other code raises the mode change.
    map.mapEvent<lib::UpdateSessionStatusCommand, lib::MeetingEvent>(lib::MeetingEvent::MEETING_MODE_CHANGE);
    // Bound by type alone, with no event class named. The other bindings in this short form, such
    // as RESET and INIT_GROUP, work the same way; give the class as second argument if a command
    // comes to need the event's own data.
    map.mapEvent<lib::UpdateUserListCommand>(lib::UserListEvent::UPDATE);

    // Classroom session: regrouping, a deleted or new group room, the room reset and the group setup.
    map.mapEvent<lib::ReRoomGroupCommand, lib::PackRoomEvent>(lib::PackRoomEvent::UPDATE);
    // A regrouping and a deleted room share PackRoomEvent and differ by type; a created room comes
    // in its own class on the next line.
    map.mapEvent<lib::ReRoomDeleteRoomCommand, lib::PackRoomEvent>(lib::PackRoomEvent::DELETE_ROOM);
    map.mapEvent<lib::ReRoomCreateRoomCommand, lib::PackRoomCreateRoomEvent>(
        lib::PackRoomCreateRoomEvent::CREATE_ROOM);
    // This and the next two lines bind steps inside the application, not server packets. Code that
    // handles a packet has to raise these events for the steps to happen.
    map.mapEvent<InItGroup4Mob>(lib::GroupEvent::INIT_GROUP);
    map.mapEvent<lib::ResetCommand>(lib::ResetEvent::RESET);
    map.mapEvent<lib::SelfJoinMainRoomCommand>(lib::RoomEvent::SELF_JOIN_MAINROOM);

    // Media: per-user audio and video, and the main teacher's streams.
    map.mapEvent<lib::OpenUserAudioCommand, lib::UserAudioEvent>(lib::UserAudioEvent::OPEN);
    // Audio uses the library's commands for both ends of a stream.
    map.mapEvent<lib::CloseUserAudioCommand, lib::UserAudioEvent>(lib::UserAudioEvent::CLOSE);
    // Video uses mobile commands for both OPEN and CLOSE. Treat the two as a pair: what one sets
    // up the other has to be able to take down, so replacing only one of them is risky.
    map.mapEvent<OpenUserVideo4Mob, lib::UserVideoEvent>(lib::UserVideoEvent::OPEN);
    map.mapEvent<CloseUserVideo4Mob, lib::UserVideoEvent>(lib::UserVideoEvent::CLOSE);
    // RECEIVE stays with the library although OPEN and CLOSE beside it are mobile commands, so the
    // library's command and the mobile ones have to agree on the state of a user's video.
    map.mapEvent<lib::ReceiveUserVideoCommand, lib::UserVideoEvent>(lib::UserVideoEvent::RECEIVE);
    map.mapEvent<lib::CheckUserSteamsCommand, lib::CheckUserStreamsEvent>(
        lib::CheckUserStreamsEvent::CHECK_AUDIO_VIDEO);
    map.mapEvent<lib::InitLeaderCommand>(lib::MaintTeacherEvent::INIT);

    // Classroom session: the meeting's setting word, bulk rights and voice settings from the server.
    map.mapEvent<ReSystemSyncSetting4Mob, lib::PackSystemSyncSettingEvent>(
        lib::PackSystemSyncSettingEvent::PACK_SYSTEM_SYNC_SETTING);
    // CHANGE_ALL_SETTING is one of four PackSystemEvent types bound here; the others are the
    // screen share notice, the session mode and the navigation tab.
    map.mapEvent<ReSystemChanageAllSetting4Mob, lib::PackSystemEvent>(
        lib::PackSystemEvent::CHANGE_ALL_SETTING);
    // The voice setting as it arrives. The request for it is
    // PackSystemToServerGetVoiceSettingEvent, bound below, a name that differs only by ToServer.
    map.mapEvent<ReSystemModifyVoiceSetting4Mob, lib::PackSystemGetVoiceSettingEvent>(
        lib::PackSystemGetVoiceSettingEvent::PACK_SYSTEM_GET_VOICE_SETTING);

    // Media: the shared media file's state from the server and the player's notices.
    map.mapEvent<lib::ReFileSyncMediaStateCommand, lib::PackFileSyncMediaStateEvent>(
        lib::PackFileSyncMediaStateEvent::SYNC_MEDIA_STATE);
    // The total length comes on NetStreamEvent, while loaded, time and error come on
    // MediaStreamEvent, so a player has to raise both classes to drive all four commands.
    map.mapEvent<lib::MediaTotalTimeCommand, lib::NetStreamEvent>(lib::NetStreamEvent::DURATION);
    map.mapEvent<lib::MediaLoadedCommand, lib::MediaStreamEvent>(lib::MediaStreamEvent::LOADED);
    map.mapEvent<lib::MediaTimeCommand, lib::MediaStreamEvent>(lib::MediaStreamEvent::TIME);
    // Five classes bound here have an ERROR constant: media stream, HTTP, load, media connection
    // and socket. The class in front picks the failure. ERROR is also a macro in the Windows
    // headers, so pulling in their GDI part ahead of these lines would stop them compiling.
    map.mapEvent<lib::MediaErrorCommand, lib::MediaStreamEvent>(lib::MediaStreamEvent::ERROR);

    // Media: the teacher notice completed before the video area hears it.
    map.mapEvent<VideoViewShowTeacherCommand, lib::VideoViewEvent>(lib::VideoViewEvent::SHOW_TEACHER);

    // Classroom session: the voice-setting requests.
    map.mapEvent<lib::SeSystemSetVoiceSettingCommand, lib::PackSystemToServerSetVoiceSettingEvent>(
        lib::PackSystemToServerSetVoiceSettingEvent::SET_VOICE_SETTING);
    // Asking and setting are separate requests with separate commands. The answer to asking is
    // handled by ReSystemModifyVoiceSetting4Mob, bound above.
    map.mapEvent<lib::SeSystemGetVoiceSettingCommand, lib::PackSystemToServerGetVoiceSettingEvent>(
        lib::PackSystemToServerGetVoiceSettingEvent::GET_VOICE_SETTING);

    // Classroom session: web profiles and photos (a failed download lets the next request try again).
    map.mapEvent<lib::GetUserPhotoFromHttp, lib::HttpUserGetPhotoEvent>(
        lib::HttpUserGetPhotoEvent::GET_PHOTO);
    // Profiles and photos follow the same two steps: a GET event starts the download and a RET
    // event hands over what came back. The command that asks is therefore not the one that uses
    // the result.
    map.mapEvent<lib::GetUserProfileFromHttp, lib::HttpUserGetProfileEvent>(
        lib::HttpUserGetProfileEvent::GET_PROFILE);
    map.mapEvent<lib::RetUserProfileCommand, lib::HttpUserRetProfileEvent>(
        lib::HttpUserRetProfileEvent::RET_PROFILE);
    map.mapEvent<lib::RetUserPhotoCommand, lib::HttpUserRetPhotoEvent>(lib::HttpUserRetPhotoEvent::RET_PHOTO);
    // A failure does not pass through RET_PHOTO. It has this separate event, on the general
    // HttpEvent class, so the command that takes a finished photo is not run for it.
    map.mapEvent<lib::PhotoLoadFailedCommand, lib::HttpEvent>(lib::HttpEvent::ERROR);

    // Classroom session: the navigation tab.
    map.mapEvent<ReSystemSyncNavTab4Mob, lib::PackSystemEvent>(lib::PackSystemEvent::SYNC_NAV_TAB);

    // Whiteboard: the paint requests.
    map.mapEvent<lib::SePaintLiveCommand, lib::PackPaintToServerLiveEvent>(
        lib::PackPaintToServerLiveEvent::PAINT_LIVE);
    // Commands and objects are asked for separately and answered separately, by
    // PACK_PAINT_GET_CMDS and PACK_PAINT_GET_OBJS. Nothing in these bindings sets which answer is
    // handled first.
    map.mapEvent<lib::SePaintGetCmdsCommand, lib::PackPaintToServerGetCmdsEvent>(
        lib::PackPaintToServerGetCmdsEvent::GET_CMDS);
    map.mapEvent<lib::SePaintGetObjsCommand, lib::PackPaintToServerGetObjsEvent>(
        lib::PackPaintToServerGetObjsEvent::GET_OBJS);
    // The last of four requests: live drawing, commands, objects and clearing. Each has a matching
    // packet from the server in the next group.
    map.mapEvent<lib::SePaintClearDocCommand, lib::PackPaintToServerClearCmdEvent>(
        lib::PackPaintToServerClearCmdEvent::CLEAR_PAINT_CMD);

    // Whiteboard: the paint packets from the server and the page flows.
    map.mapEvent<lib::RePaintLiveCommand, lib::PackPaintLiveEvent>(lib::PackPaintLiveEvent::PACK_PAINT_LIVE);
    map.mapEvent<lib::RePaintGetCmdsCommand, lib::PackPaintGetCmdsEvent>(
        lib::PackPaintGetCmdsEvent::PACK_PAINT_GET_CMDS);
    map.mapEvent<lib::RePaintGetObjsCommand, lib::PackPaintGetObjsEvent>(
        lib::PackPaintGetObjsEvent::PACK_PAINT_GET_OBJS);
    // Despite its name, PACK_CLEAR_GET_CMDS belongs to the clear packet and runs the clearing
    // command; the packet with the page's commands is PACK_PAINT_GET_CMDS above.
    map.mapEvent<lib::RePaintClearDocCommand, lib::PackPaintGetClearEvent>(
        lib::PackPaintGetClearEvent::PACK_CLEAR_GET_CMDS);
    // The page flows from here on are events inside the application. PaintEvent carries three of
    // them, told apart by type: setting the page, updating an element and clearing.
    map.mapEvent<lib::PaintSetPageCommand, lib::PaintEvent>(lib::PaintEvent::PAINT_SET_PAGE);
    map.mapEvent<lib::SetPaintIndexCommand, lib::SetPaintIndexEvent>(lib::SetPaintIndexEvent::TYPE);
    // Not to be confused with SePaintGetCmdsCommand above: that one answers the request event to
    // the server, this one the application's own wish for a page's commands.
    map.mapEvent<lib::PaintGetCommand, lib::PaintGetCommandEvent>(
        lib::PaintGetCommandEvent::PAINT_GET_COMMAND);
    map.mapEvent<lib::PaintCheckPageDataCommand, lib::PaintCheckPageDataEvent>(
        lib::PaintCheckPageDataEvent::PAINT_CHECK_PAGE_DATA);
    map.mapEvent<lib::UpdtePaintCommand, lib::PaintEvent>(lib::PaintEvent::UPDATE_PAINT_ELEMENT);
    // The third of three clearing events. This one is raised inside the application,
    // CLEAR_PAINT_CMD is the request to the server, and PACK_CLEAR_GET_CMDS is the server's
    // packet.
    map.mapEvent<lib::PaintClearAllCommand, lib::PaintEvent>(lib::PaintEvent::CLEAR_PAINT_COMMAND);

    // Chat: receiving, submitting, the send request, the flower and grin buttons, and the chat bar's
    // only-teacher search.
    map.mapEvent<ReChatReceive4MobCommand, lib::PackChatEvent>(lib::PackChatEvent::PACK_CHAT_RECEIVE);
    // Submitting the input panel and sending to the server are two events. Other code can
    // therefore send a message through the next binding without going through the panel.
    map.mapEvent<lib::ChatInputPanelSubmitCommand, lib::ChatInputPanelEvent>(
        lib::ChatInputPanelEvent::SUBMIT);
    map.mapEvent<lib::SeChatSendCommand, lib::PackChatToServerEvent>(
        lib::PackChatToServerEvent::TO_SERVER_SEND_CHAT);
    // The flower button; the grin button follows. Event and command spell the names differently,
    // as with CLICK_LAUGH_BTN and ChatToolBarClickLuathBtnCommand, so search for both spellings.
    map.mapEvent<lib::ChatToolBarClickRostBtnCommand, lib::ChatToolBarViewEvent>(
        lib::ChatToolBarViewEvent::CLICK_ROST_BTN);
    map.mapEvent<lib::ChatToolBarClickLuathBtnCommand, lib::ChatToolBarViewEvent>(
        lib::ChatToolBarViewEvent::CLICK_LAUGH_BTN);
    map.mapEvent<lib::ChatToolBarClickSearchBtnCommand, lib::ChatToolBarViewEvent>(
        lib::ChatToolBarViewEvent::CLICK_SEARCHBTN);

    // Countdown and votes: the server's countdown, vote start and results.
    map.mapEvent<lib::ReSystemCountDownCommand, lib::PackSystemCountDownEvent>(
        lib::PackSystemCountDownEvent::PACK_SYSTEM_COUNT_DOWN);
    // Vote start and vote end come from the server in two classes with a command each, whereas the
    // outgoing requests below share one class and one command.
    map.mapEvent<lib::ReSystemStartTheVoteCommand, lib::PackSystemVoteStartEvent>(
        lib::PackSystemVoteStartEvent::PACK_SYSTEM_VOTE_START);
    map.mapEvent<lib::ReSystemEndTheVoteCommand, lib::PackSystemVoteEndEvent>(
        lib::PackSystemVoteEndEvent::PACK_SYSTEM_VOTE_END);

    // Votes: the four vote requests to one sender (the panel-opened request stays unbound).
    for (const QString& type :
         {lib::PackSystemToServerTheVotetEvent::START_THE_VOTE,
          lib::PackSystemToServerTheVotetEvent::STUDENT_VOTE, lib::PackSystemToServerTheVotetEvent::STOP_VOTE,
          lib::PackSystemToServerTheVotetEvent::END_VOTE})
        map.mapEvent<lib::SesystemSyncTheVoteCommand, lib::PackSystemToServerTheVotetEvent>(type);

    // Room screens: the keys and the soft keyboard, the menu bar's taps.
    map.mapEvent<KeyBoardCommand, lib::RootEvent>(lib::RootEvent::KEYBOARD_UP);
    // Keys and the soft keyboard both arrive on RootEvent, but as different types with different
    // commands, so a key released does not run the soft keyboard's handling.
    map.mapEvent<SoftKeyboardOpenOrClose, lib::RootEvent>(lib::RootEvent::SOFTKEYBOARD);
    map.mapEvent<MenuSoundBtnClick, lib::MenuViewEvent>(lib::MenuViewEvent::SOUNDBTN_CLICK);
    map.mapEvent<MenuHandsUpBtnClick, lib::MenuViewEvent>(lib::MenuViewEvent::HANDERUPBTN_CLICK);
    // The three tab buttons share one command, which has to read the event's type to know which
    // tab was tapped: MOVIE_BTN_CLICK and BLACKBORD_CLICK both end in MenuTabBtnClick. The sound,
    // hand and teacher camera buttons have a command each.
    for (const QString& type : {lib::MenuViewEvent::DOCUMENT_BTN_CLICK, lib::MenuViewEvent::MOVIE_BTN_CLICK,
                                lib::MenuViewEvent::BLACKBORD_CLICK})
        map.mapEvent<MenuTabBtnClick, lib::MenuViewEvent>(type);
    // The one menu binding without an event class: the command is tied to the type alone, unlike
    // its neighbours, which name MenuViewEvent.
    map.mapEvent<MenuTeacherCamBtnClick>(lib::MenuViewEvent::TEACHER_CAM_CLICK);

    // Room screens: the top bar's quit button and group choice, the vote pop-up's answer.
    map.mapEvent<TopViewLogoutBtnClick>(TopViewEvent::LOGOUT_BTN_CLICK);
    // The group choice comes on a library event but runs a mobile command; the quit button above
    // uses the application's own TopViewEvent.
    map.mapEvent<TopStatusChangeRoomClick, lib::TopStatusContainerEvent>(
        lib::TopStatusContainerEvent::CHANGE_ROOM_CLICK);
    // STUDENT_VOTE exists twice. Here it is the answer given in the pop-up; the constant of the
    // same name in PackSystemToServerTheVotetEvent is the request to the server, bound in the vote
    // loop above.
    map.mapEvent<TheSyncVoteCommand, TheVoteViewEvent>(TheVoteViewEvent::STUDENT_VOTE);

    // Application core, row 5 (before the session-error handlers).
    map.mapEvent<lib::LoadingErrorCommand, lib::LoadEvent>(lib::LoadEvent::ERROR);

    // Last: session errors, a failed media connection, the socket's close and error.
    map.mapEvent<ReSystemError4Mob, lib::PackErrorMessageEvent>(
        lib::PackErrorMessageEvent::PACK_ERROR_MESSAGE);
    // Concerns a media connection, as does NetConnectEvent::SUCCESS above; the two socket bindings
    // below are for the socket.
    map.mapEvent<NetConnectError4Mob, lib::NetConnectEvent>(lib::NetConnectEvent::ERROR);
    map.mapEvent<SocketClose4Mob, lib::SocketEvent>(lib::SocketEvent::CLOSE);
    // A close and an error of the socket run different commands. If one break raises both events,
    // both commands run, so each has to cope with the other having gone first.
    map.mapEvent<SocketError4Mob, lib::SocketEvent>(lib::SocketEvent::ERROR);
}

} // namespace vexa::app
