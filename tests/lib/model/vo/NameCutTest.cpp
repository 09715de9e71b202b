// Names enter from other participants through the server and are shown on one line: however long a
// name arrives, what is kept is a line's worth.
#include "lib/events/packer/chat/PackChatEvent.h"
#include "lib/events/packer/meeting/PackMeetingEvent.h"
#include "lib/events/packer/user/PackUserGetRoomUsersEvent.h"
#include "lib/model/vo/UserVO.h"
#include "lib/user/User.h"
#include "support/ProtocolHarness.h"
#include "support/classroom/ClassroomBodies.h"
#include "support/classroom/ClassroomFrameWriter.h"
#include "support/classroom/ClassroomScenario.h"

#include <gtest/gtest.h>

using namespace vexa;
using lib::UserVO;
using test::ClassroomFrameWriter;

namespace {

// 名 takes three bytes in UTF-8, so 65535 / 3 = 21845 copies fill exactly 65535 bytes. QString
// counts it as one UTF-16 unit each, so size() is 21845, far over the limit.
const QString huge = QString(65535 / 3, QChar(u'名')); // 64 KB of UTF-8, the most a name field holds
const QString ellipsis = QString(QChar(0x2026));

// This fits names made from huge only. The length check counts the ellipsis as part of the line,
// so a correct cut keeps MAX_NAME_LENGTH - 1 units of the name, unchanged and from the start, and
// puts the ellipsis last.
bool cutToALine(const QString& name) {
    return name.size() == UserVO::MAX_NAME_LENGTH && name.endsWith(ellipsis) &&
           name.startsWith(huge.left(UserVO::MAX_NAME_LENGTH - 1));
}

// Both name arguments are the huge one, so the login check can look at nickName and userName from
// a single user.
test::ClassroomUser longNamed(int userId) {
    return test::ClassroomUser::member(userId, huge, huge, 0);
}

TEST(NameCut, ANameAsLongAsAFrameHoldsIsCutOnEveryRoadItEntersBy) {
    test::ProtocolHarness wire({lib::PackMeetingEvent::PACK_MEETING_CONNECTED,
                                lib::PackChatEvent::PACK_CHAT_RECEIVE,
                                lib::PackUserGetRoomUsersEvent::PACK_USER_GET_USER_LIST});
    const auto scenario = test::ClassroomScenario::standardClass();
    wire.receive(ClassroomFrameWriter::response(
        1, 1, 0, test::ClassroomBodies::loginAnswer(longNamed(56), scenario), 56));
    // The chat body is written field by field, so the order of these calls is the layout the
    // decoder must meet. The long name comes before the text.
    ClassroomFrameWriter chat;
    chat.i32(57).i32(0).utf(huge).utf(QStringLiteral("hi")).i32(0).utf(QStringLiteral("1700000000000"));
    wire.receive(ClassroomFrameWriter::command(5, 1, 57, 1, chat.bytes()));
    wire.receive(
        ClassroomFrameWriter::response(6, 5, 0, test::ClassroomBodies::userList(1, {longNamed(58)})));
    // The events are read by position below, in the order the frames were received, so a wrong
    // count has to stop the test here.
    ASSERT_EQ(wire.events.size(), 3u) << wire.types().join(' ').toStdString();

    const auto& login = wire.event<lib::PackMeetingEvent>(0);
    ASSERT_TRUE(login.obj && login.obj->user);
    EXPECT_TRUE(cutToALine(login.obj->user->nickName));
    EXPECT_TRUE(cutToALine(login.obj->user->userName));
    EXPECT_TRUE(cutToALine(wire.event<lib::PackChatEvent>(1).obj.nickName));
    const auto& list = wire.event<lib::PackUserGetRoomUsersEvent>(2).result.uservos;
    ASSERT_EQ(list.size(), 1);
    EXPECT_TRUE(cutToALine(list.first()->nickName));
}

// Plain assignment to the fields doesn't cut. The names are checked after setUservo, and then for
// a record filled by readObject.
TEST(NameCut, ARecordFiledOrReadFromAnObjectIsCutToo) {
    auto record = std::make_shared<UserVO>();
    record->nickName = huge;
    record->userName = huge;
    auto user = std::make_shared<lib::User>();
    user->setUservo(record);
    EXPECT_TRUE(cutToALine(user->uservo()->nickName));
    EXPECT_TRUE(cutToALine(user->uservo()->userName));

    UserVO read;
    read.readObject({{QStringLiteral("nickName"), huge}});
    EXPECT_TRUE(cutToALine(read.nickName));
}

struct CutCase {
    const char* name;
    QString in;
    QString out;
};

class ShownName : public testing::TestWithParam<CutCase> {};

TEST_P(ShownName, KeepsALinesWorthAndNeverHalfACharacter) {
    const CutCase& c = GetParam();
    EXPECT_EQ(UserVO::shownName(c.in), c.out) << c.name;
}

// QString::size() counts this as 2, which is what lets a cut fall in the middle of it.
const QString face = QString::fromUtf8("\xF0\x9F\x98\x80"); // one character, two UTF-16 units

// A cut leaves 63 units for the name and one for the ellipsis. With 62 letters, the pair would
// fill units 63 and 64, so it is dropped and the result is only 63 long. With 61 letters it fills
// units 62 and 63, so it stays and the result is 64.
INSTANTIATE_TEST_SUITE_P(
    All, ShownName,
    testing::Values(CutCase{"a short name stays", QStringLiteral("Li Lei"), QStringLiteral("Li Lei")},
                    CutCase{"a line's worth stays", QString(64, 'a'), QString(64, 'a')},
                    CutCase{"one more is cut", QString(65, 'a'), QString(63, 'a') + ellipsis},
                    CutCase{"a pair across the cut goes whole",
                            QString(62, 'a') + face + QStringLiteral("bb"), QString(62, 'a') + ellipsis},
                    CutCase{"a pair before the cut stays", QString(61, 'a') + face + QStringLiteral("bbb"),
                            QString(61, 'a') + face + ellipsis}));

} // namespace
