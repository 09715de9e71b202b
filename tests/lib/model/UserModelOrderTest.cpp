/*
 * Checks that a room's member list keeps the order of a stable sort by join time, however ids and
 * participants arrive. Each case runs its steps on a fresh Registry, which wraps a real UserModel,
 * and then compares the ids of room 1. An id can be filed in a room before its participant is
 * registered, so several cases cover ids whose join time is not known yet. The last test covers
 * removal and resetting a room.
 */
#include "lib/model/UserModel.h"

#include "support/SessionContext.h"

#include <gtest/gtest.h>

#include <functional>
#include <limits>

using namespace vexa::lib;
using vexa::test::SessionContext;

namespace {

// Every member gets role 1, so role order cannot disturb the join time order under test.
UserVOPtr member(int userId, double joinTime, int roomId = 1) {
    auto vo = std::make_shared<UserVO>();
    vo->userId = userId;
    vo->role = 1;
    vo->roomId = roomId;
    vo->joinTime = joinTime;
    vo->nickName = QStringLiteral("u%1").arg(userId);
    return vo;
}

// A plain struct and not a fixture, so that the steps of a case can take it as an argument.
struct Registry {
    Registry() {
        ctx.injector.mapSingletonOf<IUserModel, UserModel>();
        model = ctx.injector.getInstance<IUserModel>();
    }
    // The role must be one createUser knows, since the new user is used without a null check.
    void add(const UserVOPtr& vo) {
        IUserPtr user = model->createUser(vo->role);
        user->setUservo(vo);
        model->addUser(user);
    }
    // Asks for ids and not for users, so an id filed without a registered participant shows up as
    // well.
    QList<int> members(int roomId = 1) { return model->getUIdsByRoomId(roomId, QList<int>{1}); }

    SessionContext ctx;
    std::shared_ptr<IUserModel> model;
};

// Each case files participants in some order and checks the member list of room 1 against the order
// a full stable re-sort by join time gives.
struct OrderCase {
    const char* name;
    std::function<void(Registry&)> steps;
    QList<int> expected;
};

class RegistryOrder : public testing::TestWithParam<OrderCase> {};

TEST_P(RegistryOrder, MatchesAStableSortByJoinTime) {
    Registry r;
    GetParam().steps(r);
    EXPECT_EQ(r.members(), GetParam().expected) << GetParam().name;
}

INSTANTIATE_TEST_SUITE_P(
    TiesAndEarlyIds, RegistryOrder,
    testing::Values(OrderCase{"equal times keep the order they were filed in",
                              [](Registry& r) {
                                  // All three join at 5, so the filing order alone decides.
                                  for (int id : {30, 10, 20})
                                      r.add(member(id, 5));
                              },
                              {30, 10, 20}},
                    OrderCase{"filing a listed id again leaves it among its ties",
                              [](Registry& r) {
                                  for (int id : {30, 10, 20})
                                      r.add(member(id, 5));
                                  // Both calls file an id that is already listed, one through an
                                  // update and one directly. Neither may add a second entry or
                                  // move the id behind its ties.
                                  r.model->updateUserVO(10, *member(10, 5));
                                  r.model->addRoomUId(1, 30, 1);
                              },
                              {30, 10, 20}},
                    OrderCase{"a later time moves an id before the ids it now ties with",
                              [](Registry& r) {
                                  r.add(member(1, 1));
                                  r.add(member(2, 2));
                                  r.add(member(3, 2));
                                  // Id 1 goes from time 1 to 2 and now ties with 2 and 3. A stable
                                  // sort leaves it where it stood, at the front.
                                  r.model->updateUserVO(1, *member(1, 2));
                              },
                              {1, 2, 3}},
                    OrderCase{"an earlier time moves an id after the ids it now ties with",
                              [](Registry& r) {
                                  r.add(member(1, 1));
                                  r.add(member(2, 1));
                                  r.add(member(3, 9));
                                  // The mirror case: id 3 goes from 9 to 1 but stood last, so it
                                  // stays behind 1 and 2.
                                  r.model->updateUserVO(3, *member(3, 1));
                              },
                              {1, 2, 3}},
                    OrderCase{"an id filed before its participant waits at the end",
                              [](Registry& r) {
                                  // Id 7 has no participant and so no join time. It sorts after 50
                                  // and 60 although it was filed first.
                                  r.model->addRoomUId(1, 7, 1);
                                  r.add(member(8, 50));
                                  r.add(member(9, 60));
                              },
                              {8, 9, 7}},
                    OrderCase{"a participant registered later takes its place by join time",
                              [](Registry& r) {
                                  r.model->addRoomUId(1, 7, 1);
                                  r.add(member(8, 50));
                                  // Registering 7 with time 10 moves its early entry ahead of 8 at
                                  // 50, and does not add a second one.
                                  r.add(member(7, 10));
                              },
                              {7, 8}},
                    OrderCase{"registered in another room, the early id still learns its time",
                              [](Registry& r) {
                                  r.model->addRoomUId(1, 7, 1);
                                  r.add(member(8, 50));
                                  // The participant belongs to room 2, yet the entry made in room
                                  // 1 stays and is sorted by the new time 10.
                                  r.add(member(7, 10, 2));
                              },
                              {7, 8}},
                    OrderCase{"a time that is not a number sorts last",
                              [](Registry& r) {
                                  // NaN compares false with every number, so a bare less-than
                                  // would give a sort no consistent order. It has to be handled
                                  // apart and placed at the end.
                                  r.add(member(1, std::numeric_limits<double>::quiet_NaN()));
                                  r.add(member(2, 3));
                              },
                              {2, 1}}),
    [](const testing::TestParamInfo<OrderCase>& info) { return "case" + std::to_string(info.index); });

TEST(RegistryOrder, ARemovedIdLeavesEveryListItWasFiledInAndALaterFilingStartsFresh) {
    Registry r;
    r.add(member(1, 10));
    r.add(member(2, 20));
    r.model->addRoomUId(3, 2, 1); // also filed in a room it is not in
    // Removal must reach room 3 too, where the id was filed by hand and which the participant's
    // own record does not name.
    r.model->removeUser(2);
    EXPECT_EQ(r.members(1), QList<int>{1});
    EXPECT_TRUE(r.members(3).isEmpty());

    // Id 2 returns with time 5 in place of 20, so it now leads id 1 at 10. A remembered old time
    // would put it last.
    r.add(member(2, 5));
    EXPECT_EQ(r.members(1), (QList<int>{2, 1}));
    EXPECT_EQ(r.model->getMeetingUserNum(), 2);

    // A reset room forgets its ids: filing one there again lists it once.
    r.model->resetUIds(1);
    // User 1 is still registered after the reset, but its id has to be filed again to be listed.
    // Id 2 is not filed again and stays out.
    r.model->addRoomUId(1, 1, 1);
    r.model->addRoomUId(1, 1, 1);
    EXPECT_EQ(r.members(1), QList<int>{1});
}

} // namespace
