/*
 * Checks what a participant may do, as answered by the AuthController that belongs to each User. A
 * table gives the expected right for every mix of role kind and place, and one test walks all of
 * it; further tests cover tab lists, changing records, a missing record and the bit setters. The
 * helper participant() builds a User around a UserVO, and the controller reads that record anew at
 * each question. A test can therefore change the record and ask the same controller again.
 */
#include "lib/user/AuthController.h"
#include "lib/user/User.h"
#include "lib/utils/ClientConfig.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>

using namespace vexa::lib;

namespace {

// The rights table, cell by cell: Bit means "granted exactly when the check's bit is set", Host
// "granted exactly when hosting the room it is in".
enum class Cell { Yes, No, Bit, Host };
// Left unscoped because its values index the arrays in Rule directly. Their order must match the
// order of the cells in each row of the table.
enum Column { Admin, Regular, Other, TrialKind };

// One right, with a set of cells for the main room and another for everywhere else. In rows
// without a Bit cell the bit is 0 and goes unread.
struct Rule {
    const char* name;
    int bit; // the bit a Bit cell reads
    Cell main[4];
    Cell group[4];
    std::function<bool(const AuthController&)> ask;
};

// For example, a Regular with auth 2 may not paint in the main room, since 2 & 512 is 0. The same
// participant hosting its group room may paint even with auth 0, because the group cell is Host
// and the bit no longer counts.
const std::vector<Rule>& rules() {
    static const std::vector<Rule> all = {
        {"audio",
         2,
         {Cell::Bit, Cell::Bit, Cell::Bit, Cell::No},
         {Cell::Bit, Cell::Bit, Cell::Bit, Cell::No},
         [](const AuthController& a) { return a.checkAudioAuth().auth(); }},
        {"video",
         1,
         {Cell::Bit, Cell::Bit, Cell::Bit, Cell::No},
         {Cell::Bit, Cell::Bit, Cell::Bit, Cell::No},
         [](const AuthController& a) { return a.checkVideoAuth().auth(); }},
        {"paint",
         512,
         {Cell::Yes, Cell::Bit, Cell::Bit, Cell::Bit},
         {Cell::Yes, Cell::Host, Cell::Host, Cell::Host},
         [](const AuthController& a) { return a.checkPaintAuth().auth(); }},
        {"file play",
         0,
         {Cell::Yes, Cell::Yes, Cell::No, Cell::No},
         {Cell::Yes, Cell::Yes, Cell::Host, Cell::Host},
         [](const AuthController& a) { return a.checkFilePlayAuth().auth(); }},
        {"edit users",
         0,
         {Cell::Yes, Cell::No, Cell::No, Cell::No},
         {Cell::Yes, Cell::No, Cell::No, Cell::No},
         [](const AuthController& a) { return a.checkEditUserAuth().auth(); }},
        {"top tabs",
         0,
         {Cell::Yes, Cell::No, Cell::No, Cell::No},
         {Cell::Yes, Cell::Host, Cell::Host, Cell::Host},
         [](const AuthController& a) { return a.checkTabs().auth(); }},
        {"file cabinet",
         0,
         {Cell::Yes, Cell::No, Cell::No, Cell::No},
         {Cell::Yes, Cell::No, Cell::No, Cell::No},
         [](const AuthController& a) { return a.checkFileCabinetAuth().auth(); }},
        {"roll call",
         0,
         {Cell::No, Cell::Yes, Cell::No, Cell::No},
         {Cell::No, Cell::Yes, Cell::No, Cell::No},
         [](const AuthController& a) { return a.canRollCall(); }},
    };
    return all;
}

// Every role the server can send, including the missing 5 and a value far outside the list.
const std::map<int, Column> kRoles = {{0, Admin},   {7, Admin},     {1, Regular},   {6, Regular},
                                      {9, Regular}, {3, Other},     {5, Other},     {42, Other},
                                      {-1, Other},  {2, TrialKind}, {4, TrialKind}, {8, TrialKind}};

// Where the participant is, as input for the record (roomId, hostIds) and as the outcome the table
// needs (main, host). The two halves are written by hand and must agree.
struct Place {
    const char* name;
    int roomId;
    QList<int> hostIds;
    bool main;
    bool host; // as the rules see it: only in a group room
};
// Room 1 is the main room. Hosting it earns nothing, hence host is false in the second entry. Room
// 0 is not the main room either, so it is judged by the group cells without a host's rights.
const std::vector<Place> kPlaces = {
    {"main room", 1, {}, true, false},    {"main room, hosting room 1", 1, {1}, true, false},
    {"group host", 3, {3}, false, true},  {"group, hosting another room", 3, {4}, false, false},
    {"no room yet", 0, {}, false, false},
};

bool expected(Cell cell, int bit, int auth, bool host) {
    switch (cell) {
    case Cell::Yes:
        return true;
    case Cell::No:
        return false;
    case Cell::Bit:
        return (auth & bit) != 0;
    case Cell::Host:
        return host;
    }
    // Each Cell returns above; this serves the compiler, since an enum variable may hold a value
    // outside its list.
    return false;
}

// The record is filled before it is handed over, so the User never sees it half set.
std::shared_ptr<User> participant(int role, int roomId, QList<int> hostIds, int auth) {
    auto user = std::make_shared<User>();
    auto vo = std::make_shared<UserVO>();
    vo->role = role;
    vo->roomId = roomId;
    vo->hostIds = hostIds;
    vo->auth = auth;
    user->setUservo(vo);
    return user;
}

} // namespace

TEST(AuthControllerRules, EveryRoleInEveryPlaceFollowsTheRightsTable) {
    // Twelve roles, five places, four auth values and eight rules make 1920 checks. The auth
    // values are no bits, all four bits used here (519), the audio bit alone and the paint bit
    // alone, so a check reading the wrong bit shows up.
    for (const auto& [role, column] : kRoles)
        for (const Place& place : kPlaces)
            for (int auth : {0, 1 | 2 | 4 | 512, 2, 512}) {
                // Held here for as long as the rules are asked, because the controller below is
                // taken by reference from this user.
                auto user = participant(role, place.roomId, place.hostIds, auth);
                const auto& controller = static_cast<const AuthController&>(*user->authController());
                for (const Rule& rule : rules()) {
                    // The place picks the set of cells and the role picks the column within it.
                    const Cell cell = place.main ? rule.main[column] : rule.group[column];
                    EXPECT_EQ(rule.ask(controller), expected(cell, rule.bit, auth, place.host))
                        << rule.name << ", role " << role << ", " << place.name << ", auth " << auth;
                }
            }
}

TEST(AuthControllerRules, OpenedFollowsTheOnStateWhateverTheRight) {
    // Auth 2 grants audio and not video, while the on states are set the other way round. Right
    // and state differ for both devices, so an answer that mixed them would fail.
    auto member = participant(1, 1, {}, 2);
    member->uservo()->isSpeakOn = false;
    member->uservo()->isVideoOn = true;
    EXPECT_TRUE(member->authController()->checkAudioAuth().auth());
    EXPECT_FALSE(member->authController()->checkAudioAuth().opened());
    EXPECT_FALSE(member->authController()->checkVideoAuth().auth());
    EXPECT_TRUE(member->authController()->checkVideoAuth().opened());
}

TEST(AuthControllerRules, TabListsComeFromTheConfigurationInTheMainRoomOnly) {
    // These lists are static and shared by the whole process, so they are put back at the end for
    // the tests that follow. The checks in between use EXPECT because a failing ASSERT would leave
    // before that happens.
    const QStringList savedTop = ClientConfig::top;
    const QStringList savedCabinet = ClientConfig::fileCabinet;
    ClientConfig::top = {QStringLiteral("0"), QStringLiteral("1"), QStringLiteral("2")};
    ClientConfig::fileCabinet = {QStringLiteral("2"), QStringLiteral("1"), QStringLiteral("4"),
                                 QStringLiteral("8")};

    auto member = participant(1, 1, {}, 0);
    EXPECT_FALSE(member->authController()->checkTabs().auth());
    // The tabs are listed although the right itself is refused, so a caller has to look at auth()
    // as well.
    EXPECT_EQ(member->authController()->checkTabs().tabs, (QList<int>{0, 1, 2}));
    member->uservo()->roomId = 5;
    // Outside the main room tab 1 is dropped from the top list, and below the cabinet loses 4 and
    // 8. What remains keeps its configured order.
    EXPECT_EQ(member->authController()->checkTabs().tabs, (QList<int>{0, 2}));
    // A refused cabinet carries no tabs.
    EXPECT_TRUE(member->authController()->checkFileCabinetAuth().tabs.isEmpty());

    auto teacher = participant(0, 1, {}, 0);
    EXPECT_EQ(teacher->authController()->checkFileCabinetAuth().tabs, (QList<int>{2, 1, 4, 8}));
    teacher->uservo()->roomId = 5;
    EXPECT_EQ(teacher->authController()->checkFileCabinetAuth().tabs, (QList<int>{2, 1}));

    ClientConfig::top = savedTop;
    ClientConfig::fileCabinet = savedCabinet;
}

TEST(AuthControllerRules, AnswersFollowTheRecordAsItChangesAndAReplacedRecord) {
    auto user = participant(1, 1, {}, 0);
    // Fetched once and used to the end: changed fields and even a new record must show through it,
    // without asking the user for another controller.
    auto controller = user->authController();
    EXPECT_FALSE(controller->checkPaintAuth().auth());
    user->uservo()->auth = 512;
    EXPECT_TRUE(controller->checkPaintAuth().auth());
    user->uservo()->roomId = 4; // in a group the bit counts for nothing
    EXPECT_FALSE(controller->checkPaintAuth().auth());

    auto replacement = std::make_shared<UserVO>();
    replacement->role = 0;
    replacement->roomId = 4;
    // The new record has role 0, an Admin, who may paint in a group without the bit and without
    // hosting. A controller still tied to the old record would go on refusing.
    user->setUservo(replacement);
    EXPECT_TRUE(controller->checkPaintAuth().auth());
}

TEST(AuthControllerRules, WithoutARecordNothingIsGranted) {
    User user;
    const auto controller = user.authController();
    EXPECT_FALSE(controller->checkPaintAuth().auth());
    EXPECT_FALSE(controller->checkEditUserAuth().auth());
    EXPECT_FALSE(controller->canRollCall());
    EXPECT_EQ(controller->audioAuth(), 0);
    // The call must do no harm when there is no record, and the getter goes on answering 0.
    controller->setAudioAuth(2); // nothing to write into
    EXPECT_EQ(controller->audioAuth(), 0);
}

// The setter and getter are member pointers of the interface. "after" is the whole auth value once
// the setter has run; "got" is the getter's answer, which is the bit's own value, such as 2 or 4,
// and not 1.
struct BitCase {
    const char* name;
    int start;
    void (IAuthController::*set)(int);
    int (IAuthController::*get)() const;
    int value;
    int after;
    int got;
};

class AuthControllerBits : public testing::TestWithParam<BitCase> {};

TEST_P(AuthControllerBits, SetterSetsOrClearsOnlyItsOwnBit) {
    const BitCase& c = GetParam();
    auto user = participant(1, 1, {}, c.start);
    auto controller = user->authController();
    (controller.get()->*c.set)(c.value);
    EXPECT_EQ(user->uservo()->auth, c.after) << c.name;
    EXPECT_EQ((controller.get()->*c.get)(), c.got) << c.name;
}

// The starting values separate real bit handling from arithmetic. Clearing 512 in 7 must leave 7,
// where a toggle would give 519, and setting 2 in 2 must leave 2, where adding would give 4. 519
// is 512 + 7, and 513 with 4 added is 517.
INSTANTIATE_TEST_SUITE_P(
    All, AuthControllerBits,
    testing::Values(BitCase{"speak off on 7 leaves 5", 7, &IAuthController::setAudioAuth,
                            &IAuthController::audioAuth, 0, 5, 0},
                    BitCase{"speak on on 0 gives 2", 0, &IAuthController::setAudioAuth,
                            &IAuthController::audioAuth, 2, 2, 2},
                    BitCase{"speak on twice stays on", 2, &IAuthController::setAudioAuth,
                            &IAuthController::audioAuth, 2, 2, 2},
                    BitCase{"paint off when clear changes nothing", 7, &IAuthController::setPaintAuth,
                            &IAuthController::paintAuth, 0, 7, 0},
                    BitCase{"paint off clears only 512", 519, &IAuthController::setPaintAuth,
                            &IAuthController::paintAuth, 0, 7, 0},
                    BitCase{"chat on keeps other bits", 513, &IAuthController::setChatAuth,
                            &IAuthController::chatAuth, 4, 517, 4},
                    BitCase{"camera off keeps bits it does not own", 1 | 1024,
                            &IAuthController::setCameraAuth, &IAuthController::cameraAuth, 0, 1024, 0}));
