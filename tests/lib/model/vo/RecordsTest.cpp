/*
 * Checks the plain data records: what a new one holds, how their fields are filled from JSON or
 * from a key and value map, and how one user record is copied onto another. The previous-room
 * number gets the closest look, because its setter, the copy and the map reader all follow the
 * same rule for 0. Tables of small cases cover the rules with several branches, and longer tests
 * walk through the fields of one record at a time. One value, SystemModel::fromType, is shared by
 * the whole process and changes when a user record's kind is set.
 */
#include "lib/model/SystemModel.h"
#include "lib/model/vo/ChatVO.h"
#include "lib/model/vo/FileVO.h"
#include "lib/model/vo/MeetingVO.h"
#include "lib/model/vo/RoomVO.h"
#include "lib/model/vo/TopStatusVO.h"
#include "lib/model/vo/UserProfileVO.h"
#include "lib/model/vo/UserVO.h"
#include "lib/service/parse/file/DocumentVO.h"
#include "lib/service/parse/file/MediaVO.h"

#include <QDateTime>
#include <QJsonDocument>
#include <gtest/gtest.h>
#include <ostream>
#include <vector>

using namespace vexa::lib;

namespace {

// Text that doesn't parse, or whose top level isn't an object, gives an empty object rather than
// an error. A typo in a literal therefore shows up as fields left at their defaults.
QJsonObject json(const char* text) {
    return QJsonDocument::fromJson(QByteArray(text)).object();
}

struct LastRoomCase {
    const char* name;
    // Passed to setLastRoomId in this order on one record; an empty list checks the value before
    // any write.
    std::vector<int> writes;
    int expected;
    // GoogleTest finds this by argument lookup and prints the case's name instead of its raw
    // bytes.
    friend void PrintTo(const LastRoomCase& c, std::ostream* os) { *os << c.name; }
};

class UserVOLastRoom : public testing::TestWithParam<LastRoomCase> {};

TEST_P(UserVOLastRoom, KeepsAKnownPreviousRoom) {
    const auto& c = GetParam();
    UserVO user;
    for (int value : c.writes)
        user.setLastRoomId(value);
    EXPECT_EQ(user.lastRoomId(), c.expected) << c.name;
}

// A 0 is taken as the main room, 1, only while nothing is stored. For {0, 0} the first write
// stores 1 and the second finds it and leaves it; for {5, 0} the 5 stays in the same way. Other
// numbers simply replace what was there.
INSTANTIATE_TEST_SUITE_P(All, UserVOLastRoom,
                         testing::Values(LastRoomCase{"fresh record", {}, 0},
                                         LastRoomCase{"0 on a fresh record means the main room", {0}, 1},
                                         LastRoomCase{"0 after 5 keeps 5", {5, 0}, 5},
                                         LastRoomCase{"a room replaces the previous one", {5, 7}, 7},
                                         LastRoomCase{"0 twice stays on the main room", {0, 0}, 1}));

// The test is that auth & bits equals bits, not just that it is nonzero. 2 & 3 gives 2, so auth 2
// fails for bits 3, while 7 & 3 gives 3 and passes. Asking for no bits is met by any auth.
TEST(UserVORecord, HasAuthByTypeNeedsEveryBit) {
    struct Case {
        int auth, bits;
        bool expected;
    };
    for (const Case& c :
         {Case{2, 3, false}, Case{7, 3, true}, Case{512, 512, true}, Case{4, 0, true}, Case{0, 1, false}}) {
        UserVO user;
        user.auth = c.auth;
        EXPECT_EQ(user.hasAuthByType(c.bits), c.expected) << c.auth << " & " << c.bits;
    }
}

TEST(UserVORecord, CopyFromIsDeepAndKeepsTheSetterRules) {
    UserVO stored;
    stored.userId = 9;
    // The 5 is stored first so that the copy below, whose source has no previous room, has
    // something it could wrongly erase.
    stored.setLastRoomId(5);
    stored.hostIds = {1};

    UserVO fromServer; // as a codec makes it: lastRoomId never set
    fromServer.userId = 9;
    fromServer.roomId = 3;
    fromServer.nickName = QStringLiteral("小明");
    fromServer.hostIds = {2, 3};
    fromServer.setFromType(21);
    // Milliseconds of this size don't fit in 32 bits, but a double holds them exactly, so
    // comparing with EXPECT_EQ is sound.
    fromServer.joinTime = 1'700'000'000'123.0;

    stored.copyFrom(fromServer);
    EXPECT_EQ(stored.roomId, 3);
    EXPECT_EQ(stored.nickName, QStringLiteral("小明"));
    EXPECT_EQ(stored.fromType(), 21);
    EXPECT_EQ(stored.joinTime, 1'700'000'000'123.0);
    EXPECT_EQ(stored.lastRoomId(), 5) << "an unset previous room must not erase the stored one";
    EXPECT_EQ(stored.hostIds, (QList<int>{2, 3}));

    // QList shares its data until one side is changed, so the append is what shows that the stored
    // list keeps its own two values.
    fromServer.hostIds.append(4);
    EXPECT_EQ(stored.hostIds, (QList<int>{2, 3})) << "lists are copied, not shared";

    // setFromType on fromServer above, and the copy into stored, both carry 21. The value is
    // static, so it outlives these records.
    EXPECT_EQ(SystemModel::fromType, 21) << "the last kind written to any record is the system-wide one";

    // With a previous room set in the source, the copy does replace the stored one: 5 becomes 8.
    fromServer.setLastRoomId(8);
    stored.copyFrom(fromServer);
    EXPECT_EQ(stored.lastRoomId(), 8);
}

// Values are converted to the type of the field: text "42" becomes a number, 7 becomes text, and
// list items are converted one by one. lastRoomId given as 0 reads back as 1, so this road follows
// the setter's rule too. A key with no field changes nothing, and role, which isn't in the map,
// stays 0.
TEST(UserVORecord, ReadObjectConvertsKnownKeysAndIgnoresOthers) {
    UserVO user;
    user.readObject({{"userId", QStringLiteral("42")},
                     {"nickName", 7},
                     {"isSpeakOn", true},
                     {"hostIds", QVariantList{1, QStringLiteral("2")}},
                     {"lastRoomId", 0},
                     {"notAField", 3}});
    EXPECT_EQ(user.userId, 42);
    EXPECT_EQ(user.nickName, QStringLiteral("7"));
    EXPECT_TRUE(user.isSpeakOn);
    EXPECT_EQ(user.hostIds, (QList<int>{1, 2}));
    EXPECT_EQ(user.lastRoomId(), 1);
    EXPECT_EQ(user.role, 0);
}

struct ProfileCase {
    const char* name;
    const char* json;
    int userId;
    friend void PrintTo(const ProfileCase& c, std::ostream* os) { *os << c.name; }
};

class UserProfileVODecode : public testing::TestWithParam<ProfileCase> {};

// user_id is used when it is nonzero, and parent_id fills in otherwise. A user_id of 0 counts as
// missing, so {0, 12} gives 12 while {5, 12} gives 5. With neither key the id is 0.
TEST_P(UserProfileVODecode, TakesParentIdOnlyWithoutOwnId) {
    const auto& c = GetParam();
    UserProfileVO profile;
    profile.decodeJson(json(c.json));
    EXPECT_EQ(profile.user_id, c.userId) << c.name;
}

INSTANTIATE_TEST_SUITE_P(All, UserProfileVODecode,
                         testing::Values(ProfileCase{"parent_id alone", R"({"parent_id": 12})", 12},
                                         ProfileCase{"own id wins", R"({"user_id": 5, "parent_id": 12})", 5},
                                         ProfileCase{"own id 0 falls back",
                                                     R"({"user_id": 0, "parent_id": 12})", 12},
                                         ProfileCase{"ids as text", R"({"user_id": "77"})", 77},
                                         ProfileCase{"neither", R"({"sex": 1})", 0}));

// Each key has its own value, so two fields swapped in the decoder would fail here. The sex is
// given as text to show that it is converted to a number, and the unknown key must do no harm.
TEST(UserProfileVORecord, DecodesEveryFieldByName) {
    UserProfileVO profile;
    profile.decodeJson(json(R"({"user_id": 3, "sex": "2", "username": "li", "contact": "c", "mail": "m@x",
        "photo_url": "http://h/p.jpg", "birthday": "1990", "userDetails": "d", "constellation": 4,
        "hometown": "ht", "home": "h", "somatotype": 5, "bloodGroup": 6, "status": 7, "marriage": 8,
        "unknown": "x"})"));
    EXPECT_EQ(profile.user_id, 3);
    EXPECT_EQ(profile.sex, 2);
    EXPECT_EQ(profile.username, QStringLiteral("li"));
    EXPECT_EQ(profile.contact, QStringLiteral("c"));
    EXPECT_EQ(profile.mail, QStringLiteral("m@x"));
    EXPECT_EQ(profile.photo_url, QStringLiteral("http://h/p.jpg"));
    EXPECT_EQ(profile.birthday, QStringLiteral("1990"));
    EXPECT_EQ(profile.userDetails, QStringLiteral("d"));
    EXPECT_EQ(profile.constellation, 4);
    EXPECT_EQ(profile.hometown, QStringLiteral("ht"));
    EXPECT_EQ(profile.home, QStringLiteral("h"));
    EXPECT_EQ(profile.somatotype, 5);
    EXPECT_EQ(profile.bloodGroup, 6);
    EXPECT_EQ(profile.status, 7);
    EXPECT_EQ(profile.marriage, 8);
    // Encoding gives null even for a filled profile, so a record can't be carried back out through
    // this call.
    EXPECT_TRUE(profile.encode2Json().isNull());
}

// The JSON says true for editStatusAuth and the field still reads false: the right to edit can't
// be granted by the decoded data.
TEST(TopStatusVORecord, DecodeLeavesTheEditRightAlone) {
    TopStatusVO status;
    status.decodeJson(json(R"({"status": 102, "label": "L", "icon": "i", "editStatusAuth": true})"));
    EXPECT_EQ(status.status, 102);
    EXPECT_EQ(status.label, QStringLiteral("L"));
    EXPECT_EQ(status.icon, QStringLiteral("i"));
    EXPECT_FALSE(status.editStatusAuth);
}

TEST(SharedRecordDefaults, NewRecordsCarryTheirDefaults) {
    // createTime is taken while the record is constructed, so it is held between two readings of
    // the clock instead of being compared with one exact time.
    const QDateTime before = QDateTime::currentDateTime();
    FileVO file;
    const QDateTime after = QDateTime::currentDateTime();
    EXPECT_EQ(file.size, 1);
    // isEmpty() is true for a null QString as well, so both checks are needed to tell "empty" from
    // "never set". pathUrl below is on the other side of that line and starts null.
    for (const QString* text : {&file.slideStr, &file.remoteUrl, &file.pictureUrl, &file.createUser}) {
        EXPECT_TRUE(text->isEmpty());
        EXPECT_FALSE(text->isNull());
    }
    EXPECT_TRUE(file.pathUrl.isNull());
    EXPECT_TRUE(file.roomIds.isEmpty());
    EXPECT_LE(before, file.createTime);
    EXPECT_LE(file.createTime, after);

    RoomVO room;
    EXPECT_EQ(room.roomType, 1);
    EXPECT_FALSE(room.roomName.isNull());
    EXPECT_TRUE(room.roomName.isEmpty());
    EXPECT_TRUE(room.classRoomDescription.isNull());

    ChatVO chat;
    EXPECT_EQ(chat.toUserId, 0);
    EXPECT_TRUE(chat.content.isNull());

    DocumentVO document;
    EXPECT_EQ(document.currentPage, 0);
    // Page 0 is a real starting value, while frame and version start at -1, which no count from 0
    // can reach.
    EXPECT_EQ(document.currentFrame, -1);
    EXPECT_EQ(document.version, -1);
    EXPECT_FALSE(document.labels.has_value());
    EXPECT_EQ(document.size, 1) << "a document is a file record too";
    MediaVO media;
    EXPECT_DOUBLE_EQ(media.volume, 0.8);
    EXPECT_TRUE(media.mediaFileProps.isEmpty());

    UserVO user;
    EXPECT_TRUE(user.hostIds.isEmpty());
    EXPECT_TRUE(user.nickName.isNull());
}

// The addresses and the token must start empty, so that a meeting has none until it is given one.
// The ports start at 0 for the same reason.
TEST(SharedRecordDefaults, NewMeetingHasNoBuiltInAddressOrToken) {
    MeetingVO meeting;
    for (const QString* text :
         {&meeting.token, &meeting.meetingId, &meeting.meetingName, &meeting.remote_url,
          &meeting.audioFMS_url, &meeting.videoFMS_url, &meeting.screenShareFMS_url, &meeting.confServerIp,
          &meeting.mg_url, &meeting.chatUrl, &meeting.recording_url, &meeting.msg_review})
        EXPECT_TRUE(text->isEmpty());
    EXPECT_EQ(meeting.remote_port, 0);
    EXPECT_EQ(meeting.confServerPort, 0);
    EXPECT_EQ(meeting.maxSeats, 100);
    EXPECT_EQ(meeting.maxMembers, 20);
    EXPECT_EQ(meeting.language, QStringLiteral("cn"));
    EXPECT_EQ(meeting.meetingCreateTime, 0);
    EXPECT_EQ(meeting.clientConfigUrl, QStringLiteral("assets/client_config_talvor.xml"));
    EXPECT_EQ(meeting.contentType, QStringLiteral("qq"));
    EXPECT_FALSE(meeting.content.isNull());
    EXPECT_EQ(meeting.meetingStartTime.length(), 13);
    // The times are text in milliseconds, and the end lies 365 days after the start: 365 * 24 *
    // 3600 * 1000 = 31'536'000'000.
    EXPECT_EQ(meeting.meetingEndTime.toLongLong() - meeting.meetingStartTime.toLongLong(), 31'536'000'000LL);
}

} // namespace
