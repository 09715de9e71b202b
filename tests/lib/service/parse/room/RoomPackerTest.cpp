/*
 * Drives the room packer from both ends. Outgoing records are compared as whole frames with
 * expected hex; incoming frames are assembled from small builders for a room, a setting, a short
 * user and a full participant, plus shared file-record helpers, and the raised events are
 * inspected field by field. The commands reuse these blocks but place focus ids, tab, mode and
 * room-id texts differently, so the decode tests spell out their own layouts. The last group sends
 * damaged bodies, with a valid setting change behind them that must still arrive.
 */
#include "lib/service/parse/room/RoomPacker.h"
#include "../file/FileRecordBytes.h"
#include "lib/events/packer/room/PackRoomChangeHostNotfyEvent.h"
#include "lib/events/packer/room/PackRoomChangeSettingEvent.h"
#include "lib/events/packer/room/PackRoomCreateRoomEvent.h"
#include "lib/events/packer/room/PackRoomEvent.h"
#include "lib/events/packer/room/PackRoomGetInitDataEvent.h"
#include "lib/events/packer/room/PackRoomGetRoomListEvent.h"
#include "lib/service/parse/file/DocumentVO.h"
#include "lib/service/parse/file/MediaVO.h"
#include "lib/service/parse/room/PackRoomCmd_12.h"
#include "lib/service/parse/room/PackRoomCmd_15.h"
#include "lib/service/parse/room/PackRoomCmd_3.h"
#include "lib/service/parse/room/PackRoomCmd_4.h"
#include "lib/service/parse/room/PackRoomCmd_5.h"
#include "lib/service/socket/PackErrorMessageEvent.h"
#include "support/Hex.h"
#include "support/PacketRecorder.h"
#include "support/WireBytes.h"

#include <gtest/gtest.h>

#include <functional>

using namespace vexa;
using namespace vexa::lib;
using test::fromHex;
using test::WireBytes;

namespace {

const QStringList kRoomEvents = {PackRoomGetInitDataEvent::GET_INIT_DATA,
                                 PackRoomGetRoomListEvent::GET_ROOM_LIST,
                                 PackRoomChangeSettingEvent::CHANGE_SETTING,
                                 PackRoomEvent::UPDATE,
                                 PackRoomEvent::DELETE_ROOM,
                                 PackRoomChangeHostNotfyEvent::CHANGE_HOST_NOTIFY,
                                 PackRoomCreateRoomEvent::CREATE_ROOM,
                                 PackErrorMessageEvent::PACK_ERROR_MESSAGE};

// One request and the full frame it must produce. The record is made on demand by a factory,
// because gtest copies its parameters and a unique_ptr cannot be copied.
struct EncodeCase {
    const char* name;
    std::function<std::unique_ptr<PackCmdInVO>()> make;
    const char* expected;
};

// Sets the header values the expected frames share: module 2, user 56 (0x38) and room 3. The fill
// callback sets body fields on the concrete type, before the record is returned as a base pointer
// through which they can no longer be reached without a cast.
template <class R>
std::unique_ptr<PackCmdInVO> record(int command, int forward, std::function<void(R&)> fill = {}) {
    auto r = std::make_unique<R>();
    r->appModule = 2;
    r->commandType = command;
    r->forwardType = forward;
    r->userId = 56;
    r->roomId = 3;
    // Calling an empty std::function throws, and cases without body values pass none.
    if (fill) fill(*r);
    return r;
}

class RoomPackerEncode : public testing::TestWithParam<EncodeCase> {};

TEST_P(RoomPackerEncode, WritesTheFrameOfTheFieldTable) {
    const auto& c = GetParam();
    test::PacketRecorder wire;
    EXPECT_EQ(test::toHex(wire.send(*c.make())).toStdString(), test::toHex(fromHex(c.expected)).toStdString())
        << c.name;
}

// The length field counts the 17 header bytes after the ten-byte prefix plus the body: 21 (0x15)
// with one int32, 25 (0x19) with two, 26 (0x1a) with a mode byte and two int32, and 17 (0x11) with
// no body.
INSTANTIATE_TEST_SUITE_P(
    All, RoomPackerEncode,
    testing::Values(
        EncodeCase{"initial data: 31 bytes",
                   [] { return record<PackRoomCmd_3>(3, 0, [](auto& r) { r.targetRoomId = 3; }); },
                   "00000015 08 01 0002 0003 00000038 00000003 0000018bcfe56800 00 00000003"},
        EncodeCase{"room list: 35 bytes", [] { return record<PackRoomCmd_4>(4, 0); },
                   "00000019 08 01 0002 0004 00000038 00000003 0000018bcfe56800 00 00000000 00000000"},
        EncodeCase{"change host",
                   [] {
                       return record<PackRoomCmd_5>(5, 1, [](auto& r) {
                           r.hostId = 77;
                           r.targetRoomId = 4;
                       });
                   },
                   "00000019 08 01 0002 0005 00000038 00000003 0000018bcfe56800 01 0000004d 00000004"},
        EncodeCase{"create rooms: mode as one byte",
                   [] {
                       return record<PackRoomCmd_12>(12, 0, [](auto& r) {
                           r.mode = 2;
                           r.members = 5;
                           r.groups = 3;
                       });
                   },
                   "0000001a 08 01 0002 000c 00000038 00000003 0000018bcfe56800 00 02 00000005 00000003"},
        EncodeCase{"delete a room",
                   [] { return record<PackRoomCmd_15>(15, 1, [](auto& r) { r.targetRoomId = 4; }); },
                   "00000015 08 01 0002 000f 00000038 00000003 0000018bcfe56800 01 00000004"},
        EncodeCase{"back to the groups: no body", [] { return record<PackCmdInVO>(20, 1); },
                   "00000011 08 01 0002 0014 00000038 00000003 0000018bcfe56800 01"}));

// Room record as the server frames carry it: id, one-byte kind, name and host id. What follows the
// room and its setting differs by command, so callers append the focus fields themselves.
WireBytes room(int id, int kind, const QString& name, int host) {
    WireBytes w;
    w.i32(id).i8(kind).utf(name).i32(host);
    return w;
}

// grab, random, countdown, vote, music, only-delete, live; live name; share; share name; size
WireBytes setting(bool share, const QString& stream) {
    WireBytes w;
    w.hex("01 00 01 00 00 01 00")
        .utf(QStringLiteral("live"))
        .i8(share ? 1 : 0)
        .utf(stream)
        .i32(1280)
        .i32(720);
    return w;
}

// Short user record of the room list. It holds no room id, so the decoder has to take the room
// from the list entry around it. 21 is the value read back through fromType() and 4 the mark
// count.
WireBytes shortUser(int id, int role, const QString& name) {
    WireBytes w;
    w.i32(id).i8(role).utf(name).utf(name + QStringLiteral("-nick")).i32(21).i32(4).i8(0);
    return w;
}

// Full participant record, which starts with its own room id, unlike the short one. The int32 2
// further in is read back as auth.
WireBytes participant(int roomId, int userId) {
    WireBytes w;
    w.i32(roomId).i32(1).i32(userId).i8(1).utf({}).utf({}).i32(21).i32(0).i8(0);
    w.hex("000000").i32(2).hex("00000000").i8(1).i8(0).lng(1);
    return w;
}

// Lays out the body in wire order: room, setting, tab and music state, focus ids, then a counted
// file list with a room-id text after each of the four records. The records differ in kind, so one
// frame checks both the class a kind selects and the extra fields it reads.
TEST(RoomPackerDecode, InitialDataReadsRoomSettingFocusAndFilesOfEveryKind) {
    test::PacketRecorder wire(kRoomEvents);
    WireBytes p = test::commandHeader(0, 3);
    p.raw(room(3, 2, QStringLiteral("第一组"), 77).bytes)
        .raw(setting(true, QStringLiteral("screen_77")).bytes);
    p.i8(1).i32(40).i8(2).i8(80);          // tab, music id, status, volume
    p.i32(101).i32(102).i32(103).i32(104); // document, media, draft, focus user
    p.i32(4);
    // Kind 3 is a media record: seek time, a text, sequence, then a counted list of bitrate and
    // file address pairs. Its picture is empty, so the decoded one falls back to a default image.
    auto media = test::fileRecordHead(101, 3, {});
    media.f32(12.5f).utf(QStringLiteral("sub.srt")).i32(7).i32(2);
    media.i32(300).utf(QStringLiteral("low.m3u8")).i32(900).utf(QStringLiteral("high.m3u8"));
    p.raw(media.bytes).utf(QStringLiteral("3|5|"));
    // Kind 6 ends with a counted list of page pictures. As the record has no picture of its own,
    // the first page serves as one.
    auto pictures = test::fileRecordHead(102, 6, {});
    test::documentPart(pictures).i32(2).utf(QStringLiteral("pg1.jpg")).utf(QStringLiteral("pg2.jpg"));
    p.raw(pictures.bytes).utf(QStringLiteral("3|5"));
    // Kind 2 adds a version number after the document part and brings its own picture, which is
    // kept.
    auto slides = test::fileRecordHead(103, 2, QStringLiteral("thumb.jpg"));
    test::documentPart(slides).i32(4);
    p.raw(slides.bytes).utf(QStringLiteral("3"));
    auto pdf = test::fileRecordHead(104, 5, {}, QStringLiteral("docs/a.pdf"));
    test::documentPart(pdf);
    p.raw(pdf.bytes).utf(QString());
    wire.receive(p.frame(1, 2, 3));

    ASSERT_EQ(wire.types(), QStringList{PackRoomGetInitDataEvent::GET_INIT_DATA});
    const PackRoomOt_3& d = wire.event<PackRoomGetInitDataEvent>(0).result;
    EXPECT_EQ(d.room->roomId, 3);
    EXPECT_EQ(d.room->roomType, 2);
    EXPECT_EQ(d.room->roomName, QStringLiteral("第一组"));
    EXPECT_EQ(d.room->hosterId, 77);
    EXPECT_EQ(d.room->focusDocumentId, 0); // the handler copies the focus in
    // The setting of this command is not tied to its room: the id stays 0 here, whereas the room
    // list and the group layout fill it in.
    EXPECT_EQ(d.roomSetting->roomId, 0);
    EXPECT_TRUE(d.roomSetting->isGrabMic);
    EXPECT_FALSE(d.roomSetting->isRandomSelect);
    EXPECT_TRUE(d.roomSetting->isCountdown);
    EXPECT_TRUE(d.roomSetting->onlyDeleteFiles);
    EXPECT_FALSE(d.roomSetting->isVedioLive);
    EXPECT_EQ(d.roomSetting->liveStreamName, QStringLiteral("live"));
    EXPECT_TRUE(d.roomSetting->isScreenShare);
    EXPECT_EQ(d.roomSetting->screenShareStreamName, QStringLiteral("screen_77"));
    EXPECT_EQ(d.roomSetting->screenWidth, 1280);
    EXPECT_EQ(d.roomSetting->screenHeight, 720);
    EXPECT_EQ(d.currentTab, 1);
    EXPECT_EQ(d.musicId, 40);
    EXPECT_EQ(d.musicStatus, 2);
    EXPECT_EQ(d.musicVolume, 80);
    EXPECT_EQ(d.focusDocument, 101);
    // The wire order is document, media, draft here, while the room list, group layout and
    // deletion commands put draft before media. Four different values make a swap visible.
    EXPECT_EQ(d.focusMedia, 102);
    EXPECT_EQ(d.focusDraft, 103);
    EXPECT_EQ(d.focusUserId, 104);
    ASSERT_EQ(d.files.size(), 4);

    auto m = std::dynamic_pointer_cast<MediaVO>(d.files[0]);
    ASSERT_TRUE(m);
    EXPECT_EQ(m->roomIds, (QStringList{QStringLiteral("3"), QStringLiteral("5")}));
    EXPECT_EQ(m->pictureUrl, QStringLiteral("assets/paint/default.jpg"));
    EXPECT_EQ(m->seekTime, 12.5);
    EXPECT_EQ(m->sequence, 7);
    ASSERT_EQ(m->mediaFileProps.size(), 2);
    EXPECT_EQ(m->mediaFileProps[1].bitrate, 900);
    EXPECT_EQ(m->mediaFileProps[1].fileUrl, QStringLiteral("high.m3u8"));

    auto pics = std::dynamic_pointer_cast<DocumentVO>(d.files[1]);
    ASSERT_TRUE(pics);
    EXPECT_EQ(pics->roomIds, QStringList{QStringLiteral("3")}); // the last piece is dropped, bar or not
    EXPECT_EQ(pics->pagePicUrls, (QStringList{QStringLiteral("pg1.jpg"), QStringLiteral("pg2.jpg")}));
    EXPECT_EQ(pics->pictureUrl, QStringLiteral("pg1.jpg"));

    auto ppt = std::dynamic_pointer_cast<DocumentVO>(d.files[2]);
    ASSERT_TRUE(ppt);
    EXPECT_TRUE(ppt->roomIds.isEmpty());
    EXPECT_EQ(ppt->version, 4);
    EXPECT_EQ(ppt->pictureUrl, QStringLiteral("thumb.jpg"));
    EXPECT_EQ(ppt->totalPageNum, 12);
    EXPECT_EQ(ppt->currentPage, 3);
    EXPECT_EQ(ppt->currentFrame, 1);
    EXPECT_EQ(ppt->currentPosition, 0.5);

    auto doc = std::dynamic_pointer_cast<DocumentVO>(d.files[3]);
    ASSERT_TRUE(doc);
    EXPECT_TRUE(doc->roomIds.isEmpty());
    EXPECT_EQ(doc->pictureUrl, QStringLiteral("docs/a.pdf")); // no picture: the path
    EXPECT_TRUE(doc->pagePicUrls.isEmpty());
}

TEST(RoomPackerRoomIds, TheLastPieceIsAlwaysDropped) {
    // Splitting at the bars gives 3, 5 and an empty piece, and dropping the last removes the empty
    // one. Without a closing bar the last piece is an id and goes too, so 3|5 yields only 3.
    EXPECT_EQ(RoomPacker::roomIdsFromText(QStringLiteral("3|5|")),
              (QStringList{QStringLiteral("3"), QStringLiteral("5")}));
    EXPECT_EQ(RoomPacker::roomIdsFromText(QStringLiteral("3|5")), QStringList{QStringLiteral("3")});
    EXPECT_TRUE(RoomPacker::roomIdsFromText(QStringLiteral("3")).isEmpty());
    EXPECT_TRUE(RoomPacker::roomIdsFromText(QString()).isEmpty());
}

// Two rooms in one list, each with its setting, three focus ids and a counted run of short users.
// Rooms and settings stay at equal indexes, while the users of both rooms go into one flat list.
TEST(RoomPackerDecode, RoomListReadsFocusInItsOwnOrderAndFilesUsersUnderTheirRoom) {
    test::PacketRecorder wire(kRoomEvents);
    WireBytes p = test::commandHeader(0, 1);
    p.i32(2);
    p.raw(room(1, 1, QStringLiteral("main"), 10).bytes).raw(setting(false, {}).bytes);
    p.i32(201).i32(202).i32(203); // document, draft, media
    p.i32(2)
        .raw(shortUser(10, 0, QStringLiteral("t")).bytes)
        .raw(shortUser(11, 1, QStringLiteral("s")).bytes);
    p.raw(room(4, 1, QStringLiteral("g"), 12).bytes).raw(setting(false, {}).bytes);
    p.i32(0).i32(0).i32(0).i32(1).raw(shortUser(12, 1, QStringLiteral("u")).bytes);
    wire.receive(p.frame(1, 2, 4));

    ASSERT_EQ(wire.types(), QStringList{PackRoomGetRoomListEvent::GET_ROOM_LIST});
    const PackRoomOt_4& l = wire.event<PackRoomGetRoomListEvent>(0).result;
    ASSERT_EQ(l.roomList.size(), 2);
    EXPECT_EQ(l.roomList[0]->focusDocumentId, 201);
    EXPECT_EQ(l.roomList[0]->focusDraftId, 202);
    EXPECT_EQ(l.roomList[0]->focusMediaId, 203);
    EXPECT_EQ(l.roomList[1]->hosterId, 12);
    ASSERT_EQ(l.roomSettingList.size(), 2);
    EXPECT_EQ(l.roomSettingList[0]->roomId, 1);
    EXPECT_EQ(l.roomSettingList[1]->roomId, 4);
    ASSERT_EQ(l.userList.size(), 3);
    EXPECT_EQ(l.userList[1]->userId, 11);
    EXPECT_EQ(l.userList[1]->roomId, 1);
    EXPECT_EQ(l.userList[1]->nickName, QStringLiteral("s-nick"));
    EXPECT_EQ(l.userList[1]->fromType(), 21);
    EXPECT_EQ(l.userList[1]->currentMarkNum, 4);
    EXPECT_EQ(l.userList[1]->lastRoomId(), 0);
    EXPECT_EQ(l.userList[1]->auth, 0);
    EXPECT_FALSE(l.userList[1]->isSpeakOn);
    EXPECT_EQ(l.userList[2]->roomId, 4);
}

// Each room is followed by its setting, focus ids, tab and files; the mode and one list of full
// participants come once, after the last room. File records have no room-id text behind them here,
// and the room they sit in gives their key in filesDic.
TEST(RoomPackerDecode, GroupLayoutKeepsEachRoomsFilesAndTheFullUserRecords) {
    test::PacketRecorder wire(kRoomEvents);
    WireBytes p = test::commandHeader(0, 1);
    p.i32(2);
    p.raw(room(1, 1, QStringLiteral("main"), 10).bytes).raw(setting(false, {}).bytes);
    p.i32(301).i32(302).i32(303).i8(2).i32(1); // document, draft, media, tab; one file
    auto draft = test::fileRecordHead(302, 8, {});
    test::documentPart(draft).i32(1).utf(QStringLiteral("d1.png"));
    p.raw(draft.bytes);
    p.raw(room(4, 1, QStringLiteral("g"), 12).bytes).raw(setting(false, {}).bytes);
    p.i32(0).i32(0).i32(0).i8(0).i32(0);
    // Participants arrive in an order unlike that of the rooms, 4 before 1, so the room must come
    // from the participant's own record.
    p.i8(2).i32(2).raw(participant(4, 12).bytes).raw(participant(1, 10).bytes);
    WireBytes none = test::commandHeader(0, 1);
    // No rooms and no users is still a valid layout: the mode and the user count have to be
    // present, and the event is raised with empty containers.
    none.i32(0).i8(1).i32(0);
    wire.receive(p.frame(1, 2, 10) + none.frame(1, 2, 10));

    ASSERT_EQ(wire.types(), (QStringList{PackRoomEvent::UPDATE, PackRoomEvent::UPDATE}));
    const auto& g = std::get<PackRoomOt_12>(wire.event<PackRoomEvent>(0).result);
    EXPECT_EQ(g.mode, 2);
    ASSERT_EQ(g.roomList.size(), 2);
    EXPECT_EQ(g.roomList[0]->focusDocumentId, 301);
    EXPECT_EQ(g.roomList[0]->focusDraftId, 302);
    EXPECT_EQ(g.roomList[0]->focusMediaId, 303);
    EXPECT_EQ(g.roomList[0]->focusNavigationTab, 2);
    EXPECT_EQ(g.roomSettings[1]->roomId, 4);
    ASSERT_EQ(g.filesDic.value(1).size(), 1);
    EXPECT_EQ(std::dynamic_pointer_cast<DocumentVO>(g.filesDic.value(1)[0])->pagePicUrls,
              QStringList{QStringLiteral("d1.png")});
    // A room without files still gets its key, with an empty list. contains() is needed because
    // value() returns an empty list for a missing key too.
    EXPECT_TRUE(g.filesDic.contains(4));
    EXPECT_TRUE(g.filesDic.value(4).isEmpty());
    ASSERT_EQ(g.userList.size(), 2);
    EXPECT_EQ(g.userList[0]->roomId, 4);
    EXPECT_EQ(g.userList[0]->auth, 2);
    EXPECT_TRUE(g.userList[0]->isSpeakOn);

    const auto& empty = std::get<PackRoomOt_12>(wire.event<PackRoomEvent>(1).result);
    EXPECT_EQ(empty.mode, 1);
    EXPECT_TRUE(empty.roomList.isEmpty());
    EXPECT_TRUE(empty.filesDic.isEmpty());
    EXPECT_TRUE(empty.userList.isEmpty());
}

// The body names the deleted room but carries no room record for the main one, so the main room's
// id and host stay 0 while its focus fields are filled. The tab comes before the three focus ids
// here, and the focus user after them.
TEST(RoomPackerDecode, DeletedRoomCarriesTheMainRoomsFocus) {
    test::PacketRecorder wire(kRoomEvents);
    WireBytes p = test::commandHeader(0, 1);
    p.i32(4).i8(1);                             // deleted room, mode
    p.i8(2).i32(401).i32(402).i32(403).i32(10); // tab, document, draft, media, focus user
    auto picture = test::fileRecordHead(401, 7, {});
    p.i32(1).raw(test::documentPart(picture).bytes);
    p.i32(1).raw(participant(1, 12).bytes);
    wire.receive(p.frame(1, 2, 15));

    ASSERT_EQ(wire.types(), QStringList{PackRoomEvent::DELETE_ROOM});
    const auto& d = std::get<PackRoomOt_15>(wire.event<PackRoomEvent>(0).result);
    EXPECT_EQ(d.deleteRoomId, 4);
    EXPECT_EQ(d.mode, 1);
    EXPECT_EQ(d.mainRoom->roomId, 0);
    EXPECT_EQ(d.mainRoom->roomType, 1);
    EXPECT_EQ(d.mainRoom->hosterId, 0);
    EXPECT_EQ(d.mainRoom->focusNavigationTab, 2);
    EXPECT_EQ(d.mainRoom->focusDocumentId, 401);
    EXPECT_EQ(d.mainRoom->focusDraftId, 402);
    EXPECT_EQ(d.mainRoom->focusMediaId, 403);
    EXPECT_EQ(d.mainRoom->focusUserId, 10);
    ASSERT_EQ(d.files.size(), 1);
    EXPECT_EQ(d.files[0]->pictureUrl, QStringLiteral("p/x"));
    ASSERT_EQ(d.userList.size(), 1);
    EXPECT_EQ(d.userList[0]->userId, 12);
}

// Commands 14 and 19 are placed among the valid frames, so they must be skipped without an event
// and without disturbing the frames behind them.
TEST(RoomPackerDecode, SettingHostAndNewRoomRaiseTheirEventsAndTheIgnoredOnesNothing) {
    test::PacketRecorder wire(kRoomEvents);
    WireBytes change = test::commandHeader(0, 1);
    change.i8(4).i8(1);
    WireBytes host = test::commandHeader(0, 1);
    // Two full participants, the old host first and the new one second; only their order tells
    // them apart.
    host.raw(participant(4, 10).bytes).raw(participant(4, 11).bytes);
    WireBytes created = test::commandHeader(0, 1);
    created.raw(room(5, 1, QStringLiteral("new"), 11).bytes).raw(setting(false, {}).bytes);
    const QByteArray ignored = test::commandHeader(0, 1).hex("00000001").bytes;
    wire.receive(WireBytes().raw(ignored).frame(1, 2, 14) + change.frame(1, 2, 7) + host.frame(1, 2, 16) +
                 WireBytes().raw(ignored).frame(1, 2, 19) + created.frame(1, 2, 21));

    ASSERT_EQ(wire.types(), (QStringList{PackRoomChangeSettingEvent::CHANGE_SETTING,
                                         PackRoomChangeHostNotfyEvent::CHANGE_HOST_NOTIFY,
                                         PackRoomCreateRoomEvent::CREATE_ROOM}));
    EXPECT_EQ(wire.event<PackRoomChangeSettingEvent>(0).result.auth, 4);
    EXPECT_TRUE(wire.event<PackRoomChangeSettingEvent>(0).result.isOn);
    EXPECT_EQ(wire.event<PackRoomChangeHostNotfyEvent>(1).result.oldHoster->userId, 10);
    EXPECT_EQ(wire.event<PackRoomChangeHostNotfyEvent>(1).result.newHoster->userId, 11);
    const PackRoomOt_21& n = wire.event<PackRoomCreateRoomEvent>(2).result;
    EXPECT_EQ(n.room->roomId, 5);
    EXPECT_EQ(n.setting->roomId, 0);
}

// The zero after the code could be read as an empty room list, so the missing list event shows
// that a negative code keeps the body from being published.
TEST(RoomPackerDecode, ANegativeCodeRaisesOnlyTheError) {
    test::PacketRecorder wire(kRoomEvents);
    wire.receive(test::responseHeader(-100006).i32(0).frame(2, 2, 4));
    ASSERT_EQ(wire.types(), QStringList{PackErrorMessageEvent::PACK_ERROR_MESSAGE});
    EXPECT_EQ(wire.event<PackErrorMessageEvent>(0).obj, -100006);
}

// A damaged body for the given command; the test puts a valid header in front of it.
struct BrokenCase {
    const char* name;
    int command;
    QByteArray body;
};

class RoomPackerBroken : public testing::TestWithParam<BrokenCase> {};

// The setting change behind the damaged frame is the only event allowed, so a partly read result
// must not be published. Its auth value 7 confirms that reading resumed at the right byte.
TEST_P(RoomPackerBroken, FailsItsFrameAndTheNextDecodes) {
    const auto& c = GetParam();
    test::PacketRecorder wire(kRoomEvents);
    WireBytes broken = test::commandHeader(0, 1);
    broken.raw(c.body);
    WireBytes next = test::commandHeader(0, 1);
    next.i8(7).i8(0);
    wire.receive(broken.frame(1, 2, c.command) + next.frame(1, 2, 7));
    ASSERT_EQ(wire.types(), QStringList{PackRoomChangeSettingEvent::CHANGE_SETTING}) << c.name;
    EXPECT_EQ(wire.event<PackRoomChangeSettingEvent>(0).result.auth, 7) << c.name;
}

// An initial-data body that is valid up to the file count, with zero tab, music and focus values.
// The files argument is the announced count and tail the bytes put behind it, so a case can make
// the two disagree.
QByteArray initialData(int files, const QByteArray& tail) {
    WireBytes w;
    w.raw(room(3, 1, QStringLiteral("r"), 1).bytes).raw(setting(false, {}).bytes);
    w.i8(0).i32(0).i8(0).i8(0).i32(0).i32(0).i32(0).i32(0).i32(files).raw(tail);
    return w.bytes;
}

// Complete kind-5 record without the room-id text that the initial data expects after it; the
// caller decides whether to add that.
QByteArray pdfRecord() {
    auto w = test::fileRecordHead(9, 5, {});
    return test::documentPart(w).bytes;
}

// The cases stop the read at different depths: inside a setting, inside a file record, between
// records, or at a count larger than the body can fill. In the two-file case the empty room-id
// text completes the first file, so only the count is wrong. The kind-0 case ends with four zero
// bytes in the place of the user count, yet the frame must still fail.
INSTANTIATE_TEST_SUITE_P(
    All, RoomPackerBroken,
    testing::Values(
        BrokenCase{
            "room list cut inside a setting", 4,
            WireBytes().i32(1).raw(room(1, 1, {}, 1).bytes).raw(setting(false, {}).bytes.left(10)).bytes},
        BrokenCase{"room list counting more rooms than it holds", 4, WireBytes().i32(50).bytes},
        BrokenCase{"room list counting a million users", 4,
                   WireBytes()
                       .i32(1)
                       .raw(room(1, 1, {}, 1).bytes)
                       .raw(setting(false, {}).bytes)
                       .i32(0)
                       .i32(0)
                       .i32(0)
                       .i32(1'000'000)
                       .bytes},
        BrokenCase{"initial data whose file lacks its room-id text", 3, initialData(1, pdfRecord())},
        BrokenCase{"initial data whose file record is cut short", 3, initialData(1, pdfRecord().left(30))},
        BrokenCase{"initial data counting two files and holding one", 3,
                   initialData(2, pdfRecord() + WireBytes().utf(QString()).bytes)},
        BrokenCase{"a kind-0 file swallows what follows it", 15,
                   WireBytes()
                       .i32(4)
                       .i8(1)
                       .i8(0)
                       .i32(0)
                       .i32(0)
                       .i32(0)
                       .i32(0)
                       .i32(1)
                       .raw(test::fileRecordHead(9, 0, {}).bytes)
                       .i32(0)
                       .bytes},
        BrokenCase{"group layout without its mode", 10, WireBytes().i32(0).bytes},
        BrokenCase{"new room without its setting", 21, room(5, 1, {}, 1).bytes}));

} // namespace
