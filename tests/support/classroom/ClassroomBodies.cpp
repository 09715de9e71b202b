/*
 * Turns scenario structs into the byte bodies of server messages by chaining writes on a fresh
 * ClassroomFrameWriter. The small records (participant, room, setting, file) have their own
 * functions, and the larger bodies append the results unchanged with raw(), so a change to one
 * record reaches each message that embeds it. Lists go out as a 32-bit count followed by the
 * items. No state is kept between calls, and the result is a bare body that still needs a base
 * header and a frame around it.
 */
#include "support/classroom/ClassroomBodies.h"

#include "support/classroom/ClassroomFrameWriter.h"

namespace vexa::test {

QByteArray ClassroomBodies::participant(const ClassroomUser& u) {
    ClassroomFrameWriter w;
    w.i32(u.roomId).i32(u.lastRoomId).i32(u.userId).i8(u.role).utf(u.userName).utf(u.nickName);
    w.i32(u.fromType).i32(u.currentMarkNum).i8(u.mainTeacher);
    w.i8(0).i8(0).i8(0); // three bytes the client skips
    w.i32(u.auth);
    w.i32(0); // four bytes the client skips
    w.boolean(u.isSpeakOn).boolean(u.isVideoOn).u64(u.joinTime);
    return w.bytes();
}

// The short record carries no room id, so a reader has to take the room from the entry it is
// nested in, as in roomList().
QByteArray ClassroomBodies::shortParticipant(const ClassroomUser& u) {
    ClassroomFrameWriter w;
    w.i32(u.userId).i8(u.role).utf(u.userName).utf(u.nickName).i32(u.fromType).i32(u.currentMarkNum);
    w.i8(u.mainTeacher);
    return w.bytes();
}

QByteArray ClassroomBodies::room(const ClassroomRoom& r) {
    ClassroomFrameWriter w;
    w.i32(r.roomId).i8(r.roomType).utf(r.roomName).i32(r.hosterId);
    return w.bytes();
}

QByteArray ClassroomBodies::roomSetting(const ClassroomRoomSetting& s) {
    ClassroomFrameWriter w;
    w.boolean(s.isGrabMic).boolean(s.isRandomSelect).boolean(s.isCountdown).boolean(s.isVote);
    w.boolean(s.isBgMusic).boolean(s.onlyDeleteFiles).boolean(s.isVedioLive).utf(s.liveStreamName);
    w.boolean(s.isScreenShare).utf(s.screenShareStreamName).i32(s.screenWidth).i32(s.screenHeight);
    return w.bytes();
}

QByteArray ClassroomBodies::file(const ClassroomFile& f) {
    ClassroomFrameWriter w;
    // The part shared by the kinds takes 45 bytes plus its texts: 16 up to size, 17 up to
    // remoteUrl and 12 for the rest. The fileType written here tells a reader which tail follows.
    w.i32(f.id).utf(f.fileName).utf(f.relativePath).utf(f.pictureUrl).i16(f.fileType).i32(f.size);
    w.i8(f.status).i32(f.creatorId).utf(f.createUser).f32(f.createTime).i32(f.remoteId).utf(f.remoteUrl);
    w.i32(f.openUserId).utf(f.pathUrl).utf(f.ext).utf(f.tempFileId).utf(f.slideStr);
    switch (f.fileType) {
    case 3:
    case 4:
        w.f32(f.seekTime).utf(f.subtitleFile).i32(f.sequence).i32(f.mediaFileProps.size());
        for (const auto& [bitrate, url] : f.mediaFileProps)
            w.i32(bitrate).utf(url);
        break;
    case 0:
        w.raw(f.data);
        break;
    default:
        w.i16(f.totalPageNum).i16(f.currentPage).i16(f.currentFrame).f32(f.currentPosition);
        // The two cases exclude each other: kind 2 ends with its version, kinds 6, 8 and 9 with a
        // counted list of page pictures, and a kind such as 5 stops after the 10 bytes above.
        if (f.fileType == 2) w.i32(f.version);
        if (f.fileType == 6 || f.fileType == 8 || f.fileType == 9) {
            w.i32(f.pagePicUrls.size());
            for (const QString& url : f.pagePicUrls)
                w.utf(url);
        }
    }
    return w.bytes();
}

QByteArray ClassroomBodies::loginAnswer(const ClassroomUser& self, const ClassroomScenario& s) {
    ClassroomFrameWriter w;
    w.i32(self.roomId).i32(self.userId).i8(self.role).utf(self.userName).utf(self.nickName);
    w.i32(self.fromType).i32(self.currentMarkNum).i8(self.mainTeacher);
    w.i8(s.mode).i32(s.allowedSessionAuthority).i8(s.classStatus).i32(s.setting).i8(s.sessionMode);
    return w.bytes();
}

QByteArray ClassroomBodies::initialData(const ClassroomRoom& r) {
    ClassroomFrameWriter w;
    w.raw(room(r)).raw(roomSetting(r.setting));
    w.i8(r.currentTab).i32(r.musicId).i8(r.musicStatus).i8(r.musicVolume);
    // The order here is document, media, draft, while roomList(), groupLayout() and roomDeleted()
    // write document, draft, media. A swap would not change the length, since all are 32-bit ids.
    w.i32(r.focusDocument).i32(r.focusMedia).i32(r.focusDraft).i32(r.focusUserId);
    w.i32(r.files.size());
    // Here the roomIds text follows each file record; groupLayout() and roomDeleted() write the
    // bare record.
    for (const ClassroomFile& f : r.files)
        w.raw(file(f)).utf(f.roomIds);
    return w.bytes();
}

QByteArray ClassroomBodies::userList(int roomId, const QList<ClassroomUser>& users) {
    ClassroomFrameWriter w;
    w.i32(roomId).i32(users.size());
    for (const ClassroomUser& u : users)
        w.raw(participant(u));
    return w.bytes();
}

QByteArray ClassroomBodies::roomList(const ClassroomScenario& s) {
    ClassroomFrameWriter w;
    w.i32(s.rooms.size());
    for (const ClassroomRoom& r : s.rooms) {
        w.raw(room(r)).raw(roomSetting(r.setting));
        w.i32(r.focusDocument).i32(r.focusDraft).i32(r.focusMedia); // document, draft, media
        const QList<ClassroomUser> inRoom = s.usersIn(r.roomId);
        w.i32(inRoom.size());
        for (const ClassroomUser& u : inRoom)
            w.raw(shortParticipant(u));
    }
    return w.bytes();
}

QByteArray ClassroomBodies::groupLayout(const ClassroomScenario& s, int mode) {
    ClassroomFrameWriter w;
    w.i32(s.rooms.size());
    for (const ClassroomRoom& r : s.rooms) {
        w.raw(room(r)).raw(roomSetting(r.setting));
        w.i32(r.focusDocument).i32(r.focusDraft).i32(r.focusMedia).i8(r.currentTab);
        w.i32(r.files.size());
        for (const ClassroomFile& f : r.files)
            w.raw(file(f));
    }
    // Participants follow once for the whole class, in full records with their own roomId, not
    // nested under each room as in roomList().
    w.i8(mode).i32(s.users.size());
    for (const ClassroomUser& u : s.users)
        w.raw(participant(u));
    return w.bytes();
}

QByteArray ClassroomBodies::roomDeleted(const ClassroomScenario& s, int deletedRoomId, int mode) {
    ClassroomFrameWriter w;
    w.i32(deletedRoomId).i8(mode);
    const ClassroomRoom* main = s.room(1);
    // Without a room 1 a default room stands in, so the layout stays complete. The scenario is
    // only read: users are listed with whatever roomId the caller left them.
    const ClassroomRoom focus = main ? *main : ClassroomRoom{};
    w.i8(focus.currentTab).i32(focus.focusDocument).i32(focus.focusDraft).i32(focus.focusMedia);
    w.i32(focus.focusUserId).i32(focus.files.size());
    for (const ClassroomFile& f : focus.files)
        w.raw(file(f));
    w.i32(s.users.size());
    for (const ClassroomUser& u : s.users)
        w.raw(participant(u));
    return w.bytes();
}

QByteArray ClassroomBodies::screenShare(const QString& streamName, bool on, int width, int height) {
    ClassroomFrameWriter w;
    w.utf(streamName).boolean(on).i32(width).i32(height);
    return w.bytes();
}

} // namespace vexa::test
