/*
 * Exercises UserModel as the registry of a meeting's participants, and the command that turns it
 * into the user list shown. Participants are stored by id and also filed in lists by room and
 * role, and most queries read those lists. Adding a user files it, relays its requests to the bus
 * and asks for its photo; removing undoes the filing and the relay. Later tests map
 * UpdateUserListCommand to the bus and check the list it announces. Many expected lists depend on
 * two orders at once: role first, then join time.
 */
#include "lib/model/UserModel.h"
#include "lib/controller/session/UpdateUserListCommand.h"
#include "lib/events/UserListEvent.h"
#include "lib/events/UserModelEvent.h"
#include "lib/events/http/HttpUserGetPhotoEvent.h"
#include "lib/events/packer/user/PackUserToServerJoinRoomEvent.h"
#include "lib/model/IMeetingModel.h"
#include "lib/model/ISettingModel.h"
#include "lib/model/MeetingModel.h"
#include "lib/model/SettingModel.h"
#include "lib/user/TeachSupport.h"
#include "lib/user/Teacher.h"
#include "lib/user/Trial.h"

#include "support/LogCapture.h"
#include "support/SessionContext.h"

#include <gtest/gtest.h>

using namespace vexa::lib;
using vexa::test::EventRecorder;
using vexa::test::LogCapture;
using vexa::test::SessionContext;

namespace {

// A mainTeacher of 1 marks the main teacher. The nick name starts with "u", which puts these
// records under key 85, the letter U, when grouped by name.
UserVOPtr record(int userId, int role, int roomId, double joinTime, int mainTeacher = 0) {
    auto vo = std::make_shared<UserVO>();
    vo->userId = userId;
    vo->role = role;
    vo->roomId = roomId;
    vo->joinTime = joinTime;
    vo->mainTeacher = mainTeacher;
    vo->nickName = QStringLiteral("u") + QString::number(userId);
    return vo;
}

// Reduces a result to its ids in order, so that a single comparison checks both content and order.
QList<int> ids(const QList<IUserPtr>& users) {
    QList<int> out;
    for (const auto& u : users)
        out.append(u->userId());
    return out;
}
QList<int> ids(const QList<UserVOPtr>& vos) {
    QList<int> out;
    for (const auto& v : vos)
        out.append(v->userId);
    return out;
}

class UserModelTest : public testing::Test {
protected:
    UserModelTest() {
        ctx.injector.mapSingletonOf<IUserModel, UserModel>();
        // The mapping is a singleton, so whatever asks this injector for the user model gets the
        // object the tests fill.
        model = ctx.injector.getInstance<IUserModel>();
    }
    IUserPtr add(const UserVOPtr& vo) {
        // Gives null for an unknown role, so this helper is for known roles; the unknown ones go
        // through addUsers.
        IUserPtr user = model->createUser(vo->role);
        user->setUservo(vo);
        return model->addUser(user);
    }

    SessionContext ctx;
    std::shared_ptr<IUserModel> model;
};

} // namespace

TEST_F(UserModelTest, CreatesTheKindOfEachRoleAndNothingForAnUnknownRole) {
    EXPECT_NE(dynamic_cast<Teacher*>(model->createUser(0).get()), nullptr);
    EXPECT_NE(dynamic_cast<TeachSupport*>(model->createUser(7).get()), nullptr);
    // The pointer from createUser is a temporary that lives until the end of the full expression,
    // so the raw pointer is still valid when it is compared.
    for (int role : {2, 4, 8})
        EXPECT_NE(dynamic_cast<Trial*>(model->createUser(role).get()), nullptr) << role;
    // These four roles give an ordinary user, neither a Trial nor an admin.
    for (int role : {1, 3, 6, 9}) {
        IUserPtr user = model->createUser(role);
        ASSERT_NE(user, nullptr);
        EXPECT_EQ(dynamic_cast<Trial*>(user.get()), nullptr);
        EXPECT_EQ(dynamic_cast<IAdmin*>(user.get()), nullptr);
    }
    for (int role : {5, -1, 10, 100})
        EXPECT_EQ(model->createUser(role), nullptr) << role;
}

TEST_F(UserModelTest, FilesByRoomAndRoleInRoleOrderThenJoinTime) {
    // Filed in an order unlike the expected one, across two rooms.
    model->addUsers({record(5, 1, 1, 500), record(4, 1, 1, 100), record(3, 0, 1, 900), record(8, 7, 1, 50),
                     record(6, 3, 1, 10), record(7, 1, 2, 1), record(9, 8, 1, 1), record(2, 6, 1, 999)});
    // The role order is 0, 7, 6, 1, 3, 8, and join time counts within one role. So id 3 leads
    // although it joined at 900, id 9 is last although it joined at 1, and the role 1 pair follows
    // as 4 at 100, then 5 at 500.
    EXPECT_EQ(ids(model->getRoomUsers(1)), (QList<int>{3, 8, 2, 4, 5, 6, 9}));
    EXPECT_EQ(ids(model->getRoomUsers(2)), (QList<int>{7}));
    EXPECT_TRUE(model->getRoomUsers(77).isEmpty());
    EXPECT_EQ(model->getUIdsByRoomId(1, QList<int>{3, 1}), (QList<int>{6, 4, 5}));
    EXPECT_EQ(model->getUIdsByRoomId(1, QList<int>{5}), QList<int>{});
    EXPECT_EQ(model->getMeetingUserNum(), 8);
    EXPECT_EQ(model->getMeetingUsers().size(), 8);

    // The own participant is left out of the role lookup unless asked not to.
    model->setUserself(model->getUser(4));
    EXPECT_EQ(ids(model->getRoomUserByRoles(1, {1})), (QList<int>{5}));
    EXPECT_EQ(ids(model->getRoomUserByRoles(1, {1}, false)), (QList<int>{4, 5}));
    // Ordered by join time across roles: 6 at 10, 5 at 500, 2 at 999. Roles 0, 7 and 8 are left
    // out, and so is the own user 4.
    EXPECT_EQ(ids(model->getRoomStudentsByJoinTime(1)), (QList<int>{6, 5, 2}));
    // Roles missing from the order come first.
    EXPECT_EQ(ids(model->getUsersBySortOn(1, {1, 6})), (QList<int>{9, 6, 8, 3, 4, 5, 2}));
    // The sort also writes each user's place into its record. With the order {1, 6}, role 1 gets
    // 0, role 6 gets 1 and a missing role gets -1, which is why those come first, by join time
    // among themselves.
    EXPECT_EQ(model->getUser(3)->uservo()->order, -1);
    EXPECT_EQ(model->getUser(2)->uservo()->order, 1);
}

TEST_F(UserModelTest, TheRelayCarriesOnlyRegisteredParticipants) {
    EventRecorder bus(ctx.bus, {PackUserToServerJoinRoomEvent::TO_SERVER_JION_ROOM});

    // Created but not added, so nothing listens to it and its request does not reach the bus.
    IUserPtr stranger = model->createUser(1);
    stranger->setUservo(record(1, 1, 1, 0));
    stranger->joinRoom(2);
    EXPECT_EQ(bus.events.size(), 0u);

    IUserPtr first = add(record(1, 1, 1, 0));
    first->joinRoom(2);
    model->addUser(first); // attaching twice relays once
    first->joinRoom(3);
    EXPECT_EQ(bus.events.size(), 2u);

    // A new object under the same id replaces the old one, which is no longer heard.
    IUserPtr second = add(record(1, 1, 1, 0));
    // The count stays at 1 because the id is the key: adding under a known id replaces and does
    // not pile up.
    EXPECT_EQ(model->getUser(1), second);
    EXPECT_EQ(model->getMeetingUserNum(), 1);
    first->joinRoom(4);
    second->joinRoom(5);
    // Three requests have come through so far, for rooms 2, 3 and 5. The one for room 4 came from
    // the replaced object.
    ASSERT_EQ(bus.events.size(), 3u);
    EXPECT_EQ(dynamic_cast<const PackUserToServerJoinRoomEvent&>(*bus.events.back()).roomId, 5);

    // Both ways out must cut the relay: removing one user silences room 6, and removing all
    // silences room 7. The total therefore stays at 3.
    model->removeUser(1);
    second->joinRoom(6);
    model->addUser(stranger);
    model->removeAll();
    stranger->joinRoom(7);
    EXPECT_EQ(bus.events.size(), 3u);
}

TEST_F(UserModelTest, OwnUserMainTeacherInitialsAndPhotoRequest) {
    EventRecorder bus(ctx.bus, {HttpUserGetPhotoEvent::GET_PHOTO});
    IUserPtr self = add(record(10, 1, 0, 0));
    model->setUserself(self);
    // A new object under the own user's id also takes over the own user slot, so userself does not
    // keep pointing at the replaced object.
    IUserPtr again = add(record(10, 1, 1, 0));
    EXPECT_EQ(model->userself(), again);

    IUserPtr teacherA = add(record(20, 0, 1, 0, 1));
    EXPECT_EQ(model->instructor(), teacherA);
    IUserPtr teacherB = add(record(21, 0, 1, 0, 1));
    EXPECT_EQ(model->instructor(), teacherB); // adding always re-points
    model->updateUserVO(20, *record(20, 0, 1, 0, 1));
    EXPECT_EQ(model->instructor(), teacherB); // an update only fills an empty slot
    // Empties the slot, so that the same update that changed nothing before now fills it.
    model->setInstructor(nullptr);
    model->updateUserVO(20, *record(20, 0, 1, 0, 1));
    EXPECT_EQ(model->instructor(), teacherA);
    EXPECT_EQ(model->getRoomLeader(1), teacherA);

    // Without a nick name the user name is used, with the blanks around it trimmed.
    auto unnamed = record(30, 1, 1, 0);
    unnamed->nickName.clear();
    unnamed->userName = QStringLiteral("  bob ");
    add(unnamed);
    EXPECT_EQ(unnamed->firstName, QStringLiteral("bob"));

    // One photo request for each of the five adds. The updates and the setters in between ask for
    // none.
    ASSERT_EQ(bus.events.size(), 5u);
    EXPECT_EQ(dynamic_cast<const HttpUserGetPhotoEvent&>(*bus.events.back()).userId, 30);

    model->removeAll();
    // The own user pointer survives clearing the registry, although the user can no longer be
    // found by id.
    EXPECT_EQ(model->userself(), again);
    EXPECT_EQ(model->getUser(10), nullptr);
    EXPECT_TRUE(model->getRoomUsers(1).isEmpty());
}

TEST_F(UserModelTest, RemovalAnnouncesTheHeadCountLeftEvenForAnUnknownId) {
    add(record(1, 1, 1, 0));
    add(record(2, 1, 1, 0));
    IUserPtr seenByListener;
    // Looks the user up while the notice is being sent. The cast relies on this event name being
    // sent with a UserModelEvent.
    ctx.bus.addEventListener(UserModelEvent::BE_REMOVED, [&](const vexa::fw::Event& e) {
        seenByListener = model->getUser(static_cast<const UserModelEvent&>(e).userId);
    });
    EventRecorder bus(ctx.bus, {UserModelEvent::BE_REMOVED});

    EXPECT_NE(model->removeUser(1), nullptr);
    EXPECT_NE(seenByListener, nullptr); // still found while the notice is out
    // Must come after the check above: this removal sends a notice too, and the listener would
    // then overwrite its finding with null.
    EXPECT_EQ(model->removeUser(99), nullptr);
    ASSERT_EQ(bus.events.size(), 2u);
    // One user is left of two. The notice already gives the new count, although the user is still
    // registered at that moment. The second notice repeats 1 because id 99 took nobody away.
    EXPECT_EQ(bus.all<UserModelEvent>(UserModelEvent::BE_REMOVED)[0]->meetingUserNums, 1);
    EXPECT_EQ(bus.all<UserModelEvent>(UserModelEvent::BE_REMOVED)[1]->meetingUserNums, 1);
    EXPECT_EQ(bus.all<UserModelEvent>(UserModelEvent::BE_REMOVED)[1]->userId, 99);
    EXPECT_EQ(model->getUser(1), nullptr);
}

TEST_F(UserModelTest, AnUnknownRoleFromTheServerIsSkippedWithALogLine) {
    LogCapture log;
    // Roles 5 and 42 are unknown. Each is skipped by itself, so the record after them is still
    // added.
    model->addUsers({record(1, 1, 1, 0), record(2, 5, 1, 0), record(3, 42, 1, 0), record(4, 3, 1, 0)});
    EXPECT_EQ(model->getMeetingUserNum(), 2);
    EXPECT_EQ(model->getUser(2), nullptr);
    EXPECT_EQ(ids(model->getRoomUsers(1)), (QList<int>{1, 4}));
    EXPECT_GE(log.indexOf(QStringLiteral("unknown role 5")), 0);
    // The logged length is the number of records handed in, 4, and not the 2 that were added.
    EXPECT_GE(log.indexOf(QStringLiteral("add user length:4")), 0);
}

TEST_F(UserModelTest, RemovingAUserClearsItsIdFromEveryRoomSoLaterSortsMeetNoOrphan) {
    // A participant who moved to room 3 before the old room's leave notice came.
    add(record(1, 1, 2, 100));
    add(record(2, 1, 2, 200));
    add(record(1, 1, 3, 100)); // re-registered as a new object in the new room
    // The new registration files id 1 in room 3 but leaves the entry in room 2, so until it is
    // removed the id stands in both.
    EXPECT_EQ(model->getUIdsByRoomId(2), (QList<int>{1, 2}));

    model->removeUser(1);
    EXPECT_EQ(model->getUIdsByRoomId(2), (QList<int>{2}));
    EXPECT_EQ(model->getUIdsByRoomId(3), QList<int>{});
    // Adding to room 2 sorts its list again. An entry left over from user 1 would be an id without
    // a record at this point.
    add(record(5, 1, 2, 50));
    EXPECT_EQ(ids(model->getRoomUsers(2)), (QList<int>{5, 2}));

    // An id filed before it is registered never breaks a sort and is never listed.
    model->addRoomUId(2, 77, 1);
    // Id 77 is filed without a participant. Lists of users and of records pass over it, and the
    // others still sort as 10, 50, 200.
    add(record(6, 1, 2, 10));
    EXPECT_EQ(ids(model->getRoomUsers(2)), (QList<int>{6, 5, 2}));
    EXPECT_EQ(ids(model->getRoomUserVOs(2)), (QList<int>{6, 5, 2}));
}

TEST_F(UserModelTest, UpdateRefilesOnAChangeOfRoomOrRoleAndNeverListsTwice) {
    LogCapture log;
    add(record(1, 1, 1, 100));
    add(record(2, 1, 1, 200));

    model->updateUserVO(1, *record(1, 1, 1, 100)); // same room, same role
    EXPECT_EQ(model->getUIdsByRoomId(1), (QList<int>{1, 2}));

    model->updateUserVO(1, *record(1, 3, 1, 100)); // new role, same room
    // Id 1 joined earlier but now has role 3, which comes after role 1, so it drops behind id 2.
    // Its old role 1 entry has to go, or the id would be listed twice.
    EXPECT_EQ(model->getUIdsByRoomId(1), (QList<int>{2, 1}));
    EXPECT_EQ(model->getUIdsByRoomId(1, QList<int>{1}), (QList<int>{2}));

    // Leaves both the old room and the old role list in one step, and the stored record takes the
    // new room.
    model->updateUserVO(1, *record(1, 6, 4, 100)); // new room and role
    EXPECT_EQ(model->getUIdsByRoomId(1), (QList<int>{2}));
    EXPECT_EQ(model->getUIdsByRoomId(4, QList<int>{6}), (QList<int>{1}));
    EXPECT_EQ(model->getUser(1)->roomId(), 4);

    model->updateUserVO(50, *record(50, 1, 1, 0));
    EXPECT_GE(log.indexOf(QStringLiteral("userModel updateUserVO user==null")), 0);

    // A direct edit of the record does not move the id.
    model->getUser(2)->uservo()->roomId = 9;
    // The lists are kept apart from the records and do not read roomId again, so a move has to go
    // through updateUserVO.
    EXPECT_EQ(model->getUIdsByRoomId(1), (QList<int>{2}));
}

TEST_F(UserModelTest, ResetKeepsUsersRegisteredAndLeadersFollowHosts) {
    add(record(1, 1, 3, 10));
    auto host = record(2, 1, 3, 20);
    // hostIds holds the rooms a user leads, here room 3.
    host->hostIds = {3};
    add(host);
    auto assistant = record(3, 7, 3, 30);
    assistant->hostIds = {3};
    add(assistant);
    EXPECT_EQ(model->getRoomLeader(1), nullptr);
    // The first host in role order, not the earliest.
    EXPECT_EQ(model->getRoomLeader(3)->userId(), 3);

    // Empties the room's lists but not the registry. The leader is gone with them because it is
    // looked for among the ids filed in the room.
    model->resetUIds(3);
    EXPECT_TRUE(model->getRoomUsers(3).isEmpty());
    EXPECT_NE(model->getUser(1), nullptr);
    EXPECT_EQ(model->getRoomLeader(3), nullptr);
}

TEST_F(UserModelTest, VisibleListsLeaveOutTheMainTeacherAndPlaceTheOwnUser) {
    IUserPtr self = add(record(10, 1, 1, 300));
    model->setUserself(self);
    add(record(20, 0, 1, 100, 1));
    add(record(30, 1, 1, 200));
    add(record(40, 8, 1, 50));

    // By default both the own user and the main teacher are left out. Id 40 joined first but comes
    // last, because role 8 ends the role order.
    EXPECT_EQ(ids(model->getRoomUserVOs(1)), (QList<int>{30, 40}));
    // The last argument puts the own user at the front, although it joined at 300, after everyone
    // else.
    EXPECT_EQ(ids(model->getRoomUserVOs(1, std::nullopt, false, true)), (QList<int>{10, 30, 40}));
    // The third argument brings the main teacher back. The own user stays out unless the fourth
    // asks for it.
    EXPECT_EQ(ids(model->getRoomUserVOs(1, std::nullopt, true)), (QList<int>{20, 30, 40}));
    EXPECT_EQ(ids(model->getRoomUserVOs(1, QList<int>{1})), (QList<int>{30}));

    // The own user as main teacher is never put first.
    model->setInstructor(self);
    // The own user is now left out altogether although the fourth argument asks for it.
    EXPECT_EQ(ids(model->getRoomUserVOs(1, std::nullopt, true, true)), (QList<int>{20, 30, 40}));

    // The groups keep the main teacher but not the own user. All three names start with "u", so
    // there is one key, 85.
    const auto groups = model->getRoomUserVosSortName(1);
    EXPECT_EQ(groups.keys(), (QList<int>{85}));
    EXPECT_EQ(ids(groups.value(85)), (QList<int>{20, 30, 40}));
}

TEST_F(UserModelTest, SortNameKeysRunFrom64To91) {
    IUserPtr self = add(record(1, 1, 2, 0));
    model->setUserself(self);
    // The key is the code of the first letter in upper case: "alice" gives 65. "@" is 64 and "["
    // is 91, so both keep their own code. Codes outside that range, such as "3" at 51 and "~" at
    // 126, and an empty name all go to 91.
    const std::vector<std::pair<QString, int>> names = {
        {QStringLiteral("@at"), 64}, {QStringLiteral("alice"), 65}, {QStringLiteral("Zed"), 90},
        {QStringLiteral("[x"), 91},  {QStringLiteral("3d"), 91},    {QString(), 91},
        {QStringLiteral("~"), 91}};
    int id = 100;
    for (const auto& [nick, key] : names) {
        auto vo = record(id, 1, 2, id); // join time follows the id, so ties keep this order
        ++id;
        vo->nickName = nick;
        vo->userName = QStringLiteral("fallback");
        add(vo);
    }
    const auto groups = model->getRoomUserVosSortName(2);
    // The own user "u1" would give key 85, and its absence shows that it is left out of the
    // groups.
    EXPECT_EQ(groups.keys(), (QList<int>{64, 65, 90, 91}));
    EXPECT_EQ(ids(groups.value(91)), (QList<int>{103, 104, 105, 106}));
    // Grouping sets the first name again without the fallback: adding this user had taken it from
    // the user name, and now it is empty.
    EXPECT_EQ(model->getUser(105)->uservo()->firstName, QString()); // the nick name alone
}

TEST_F(UserModelTest, VideoUsersAndRollCall) {
    ctx.injector.mapSingletonOf<IMeetingModel, MeetingModel>();
    IUserPtr self = add(record(1, 1, 1, 0));
    model->setUserself(self);
    auto teacher = record(2, 0, 1, 0, 1);
    teacher->auth = 1;
    teacher->isVideoOn = true;
    add(teacher);
    auto onAir = record(3, 1, 1, 0);
    onAir->auth = 1;
    onAir->isVideoOn = true;
    add(onAir);
    auto off = record(4, 1, 1, 0);
    off->auth = 1;
    add(off);
    auto noRight = record(5, 1, 1, 0);
    noRight->isVideoOn = true;
    add(noRight);
    auto elsewhere = record(6, 6, 2, 0);
    elsewhere->auth = 1;
    elsewhere->isVideoOn = true;
    add(elsewhere);

    // A video user needs both auth and a camera that is on, in the room asked for. Id 4 has no
    // camera on, 5 has no auth, 6 is in room 2, and 2 qualifies but leads the room as main
    // teacher.
    EXPECT_EQ(ids(model->getRoomVideoUsers(1)), (QList<int>{3}));
    EventRecorder bus(ctx.bus, {UserModelEvent::UPDATE_VIDEO_USER_NUM});
    EXPECT_EQ(model->updateRoomVideoUserNum(1), 1);
    const auto* notice = bus.last<UserModelEvent>(UserModelEvent::UPDATE_VIDEO_USER_NUM);
    ASSERT_NE(notice, nullptr);
    EXPECT_EQ(notice->videoNum, 1);
    EXPECT_EQ(notice->userId, 1);

    // A group's leader is never among its video users.
    elsewhere->hostIds = {2};
    // The record is shared with the registry, so marking it as host takes effect at once. Id 6
    // meets both conditions but now leads room 2.
    EXPECT_TRUE(model->getRoomVideoUsers(2).isEmpty());

    // Roll call ignores auth and camera and includes the own user. The teacher and the user in the
    // other room are left out.
    EXPECT_EQ(ids(model->getCanRollCallUsers(1)), (QList<int>{1, 3, 4, 5}));
}

namespace {

// Adds to the user registry what the list command needs: a meeting, the settings and the mapping
// from the update event. The base constructor has already run, so the user model is in place
// before the command can be triggered.
class UpdateUserListTest : public UserModelTest {
protected:
    UpdateUserListTest() {
        ctx.injector.mapSingletonOf<IMeetingModel, MeetingModel>();
        ctx.injector.mapSingletonOf<ISettingModel, SettingModel>();
        auto meeting = std::make_shared<MeetingVO>();
        meeting->meetingId = QStringLiteral("m1");
        ctx.injector.getInstance<IMeetingModel>()->setMeetingVO(meeting);
        ctx.commands.mapEvent<UpdateUserListCommand>(UserListEvent::UPDATE);
    }
    // Dispatching the event runs the mapped command. Returns the list notice it sent, or null if
    // none came. Read the result before the next call, because that call clears the recorder.
    const UserListEvent* run() {
        recorder.clear();
        ctx.bus.dispatchEvent(UserListEvent(UserListEvent::UPDATE));
        return recorder.last<UserListEvent>(UserListEvent::UPDATE_LIST);
    }
    EventRecorder recorder{ctx.bus, {UserListEvent::UPDATE_LIST}};
};

} // namespace

TEST_F(UpdateUserListTest, MainRoomHidesSelfTeacherAndEmbedGuestsButCountsEveryone) {
    IUserPtr self = add(record(1, 1, 1, 0));
    model->setUserself(self);
    add(record(2, 0, 1, 0, 1));
    const UserListEvent* onlyTwo = run();
    ASSERT_NE(onlyTwo, nullptr);
    // The own user and the main teacher are both hidden in room 1, which leaves nobody to list,
    // while the total still counts them.
    EXPECT_TRUE(onlyTwo->userlist().isEmpty());
    EXPECT_EQ(onlyTwo->allNum, 2);

    add(record(3, 8, 1, 0));
    add(record(4, 3, 1, 0));
    add(record(5, 1, 2, 0));
    const UserListEvent* main = run();
    EXPECT_EQ(main->roomId, 1);
    // Id 3 is hidden for its role 8 and id 5 is in room 2, so 4 is the one left. The total of 5
    // covers both rooms and the hidden users.
    EXPECT_EQ(ids(main->userlist()), (QList<int>{4}));
    EXPECT_EQ(main->allNum, 5);

    // With video teaching on, the own user appears in the main room too, at the front. The setting
    // is changed on the shared singleton, so the next run picks it up.
    ctx.injector.getInstance<ISettingModel>()->globalSetting()->isVideoTeaching = true;
    EXPECT_EQ(ids(run()->userlist()), (QList<int>{1, 4}));
}

TEST_F(UpdateUserListTest, GroupRoomPutsSelfFirstAndListsEmbedGuests) {
    IUserPtr self = add(record(1, 1, 3, 50));
    model->setUserself(self);
    add(record(2, 8, 3, 0));
    add(record(3, 1, 3, 10));
    const UserListEvent* group = run();
    ASSERT_NE(group, nullptr);
    EXPECT_EQ(group->roomId, 3);
    // In a group room the own user leads although it joined at 50. Then role decides: id 3 with
    // role 1 comes before the role 8 guest, who joined at 0.
    EXPECT_EQ(ids(group->userlist()), (QList<int>{1, 3, 2}));
}

TEST_F(UpdateUserListTest, TheListIsTheRoomAsAListenerFirstReadsItAndEveryCopyKeepsIt) {
    IUserPtr self = add(record(1, 1, 3, 50));
    model->setUserself(self);
    add(record(2, 1, 3, 10));
    QList<int> seenInside;
    // Reads the list while the notice is being sent, which is the moment that fixes its content.
    ctx.bus.addEventListener(UserListEvent::UPDATE_LIST, [&](const vexa::fw::Event& e) {
        seenInside = ids(static_cast<const UserListEvent&>(e).userlist());
    });
    const UserListEvent* kept = run();
    ASSERT_NE(kept, nullptr);
    EXPECT_EQ(seenInside, (QList<int>{1, 2}));

    add(record(3, 1, 3, 20)); // arrives after the notice
    // User 3 is in the room by now, but the kept notice must still show what was read during
    // sending. A new run is needed to see the change, and it places 3 at 20 after 2 at 10.
    EXPECT_EQ(ids(kept->userlist()), (QList<int>{1, 2})) << "a copy does not build the list again";
    EXPECT_EQ(ids(run()->userlist()), (QList<int>{1, 2, 3}));
}

TEST_F(UserModelTest, HostMarksAndTheCameraFlagGoToTheStoredRecordsOfThatIdOnly) {
    add(record(1, 1, 3, 10));
    add(record(2, 1, 3, 20));
    // The own participant before it is registered.
    IUserPtr self = model->createUser(1);
    self->setUservo(record(5, 1, 4, 30));
    // The own user is set but never added, so id 5 can be reached through userself and not through
    // the registry.
    model->setUserself(self);

    model->setHostIds(2, {3});
    model->setHostIds(5, {4});
    model->setHostIds(99, {3}); // nobody: nothing happens
    model->setVideoOn(1, true);
    model->setVideoOn(99, true);

    EXPECT_EQ(model->getRoomLeader(3)->userId(), 2) << "the registry sees the mark it stored";
    // User 1 is in the same room as the marked user but keeps an empty host list, since the mark
    // goes by id and not by room.
    EXPECT_TRUE(model->getUser(1)->uservo()->hostIds.isEmpty());
    // Setting the host mark for id 5 has to look at the own user as well, or a mark that comes
    // before registration would be lost.
    EXPECT_EQ(self->uservo()->hostIds, QList<int>({4}));
    EXPECT_TRUE(model->getUser(1)->uservo()->isVideoOn);
    EXPECT_FALSE(model->getUser(2)->uservo()->isVideoOn);
    // The flag must work in both directions, so it is switched off again on the same record.
    model->setVideoOn(1, false);
    EXPECT_FALSE(model->getUser(1)->uservo()->isVideoOn);
}
