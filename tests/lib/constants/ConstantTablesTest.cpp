/*
 * Pins constants shared with other parties to literal values, so that an edit to a header shows up
 * as a failing test. Single numbers go through one parameterized test, while role lists, aliases
 * and connection names have tests of their own.
 */
#include "lib/constants/ChatContentType.h"
#include "lib/constants/FileStatus.h"
#include "lib/constants/FileType.h"
#include "lib/constants/MediaStatus.h"
#include "lib/constants/MeetingStatus.h"
#include "lib/constants/PaintToolType.h"
#include "lib/constants/StreamConst.h"
#include "lib/constants/UserConstants.h"
#include "lib/constants/UserRoleType.h"

#include <gtest/gtest.h>

using namespace vexa::lib;

namespace {

// Numbers that travel on the wire and in the session parameters, written down from the protocol's
// tables rather than from the headers.
struct WireValue {
    // Printed on failure, since all rows share one assertion and two bare numbers would not tell
    // which constant moved.
    const char* name;
    int actual;
    int expected;
};

class ConstantTablesWire : public testing::TestWithParam<WireValue> {};

TEST_P(ConstantTablesWire, KeepsTheProtocolNumber) {
    EXPECT_EQ(GetParam().actual, GetParam().expected) << GetParam().name;
}

// A new constant needs only another row, with its expected number typed as a literal; repeating
// the constant there would compare it with itself.
INSTANTIATE_TEST_SUITE_P(All, ConstantTablesWire,
                         testing::Values(WireValue{"EMBED_GUEST", UserRoleType::EMBED_GUEST, 8},
                                         WireValue{"TRIAL_MEMBER", UserRoleType::TRIAL_MEMBER, 9},
                                         WireValue{"TA_XIAO_WO", UserConstants::TA_XIAO_WO, -10086},
                                         WireValue{"FROM_MOBILE_I", UserConstants::FROM_MOBILE_I, 22},
                                         WireValue{"TEMP_DOCUMENT", FileType::TEMP_DOCUMENT, 99},
                                         WireValue{"ZAMIC_SCO", FileType::ZAMIC_SCO, 11},
                                         WireValue{"FileStatus CLOSE", FileStatus::CLOSE, 6},
                                         WireValue{"MEDIA_SEEK", MediaStatus::MEDIA_SEEK, 7},
                                         WireValue{"MEDIA_PLAY_END", MediaStatus::MEDIA_PLAY_END, 5},
                                         WireValue{"SESSION_END", MeetingStatus::SESSION_END, 105},
                                         WireValue{"DOWN_TYPE_TIEM", ChatContentType::DOWN_TYPE_TIEM, 15},
                                         WireValue{"BATON", PaintToolType::BATON, 16}));

TEST(ConstantTablesRoles, ListsCoverEveryNamedRoleAndNoRoleFive) {
    // List equality includes order, so moving a role fails as surely as dropping one. The student
    // list is the full list without 0, 7 and 8, in the same sequence: 6, 1, 9, 3, 2, 4.
    EXPECT_EQ(UserConstants::ALL_ROLES, (QList<int>{0, 7, 6, 1, 9, 3, 2, 4, 8}));
    EXPECT_EQ(UserConstants::ALL_STUDENT, (QList<int>{6, 1, 9, 3, 2, 4}));
    EXPECT_EQ(UserConstants::SORT_ARRS_DEFAULT, UserConstants::ALL_STUDENT);
    EXPECT_FALSE(UserConstants::ALL_ROLES.contains(5));
    EXPECT_FALSE(UserConstants::ALL_STUDENT.contains(UserRoleType::TEACHER));
    EXPECT_FALSE(UserConstants::ALL_STUDENT.contains(UserRoleType::TECH_SUPPORT));
}

TEST(ConstantTablesShared, PairsShareOneValue) {
    // Both names of a pair are one number, so a switch cannot have a case for each and a received
    // value cannot tell them apart.
    EXPECT_EQ(PaintToolType::FOLLOW_FRAME, PaintToolType::STARPOLYGON);
    EXPECT_EQ(PaintToolType::AREA_COVER, PaintToolType::FREEPOLYGON);
    EXPECT_EQ(MeetingStatus::VIDEO_TEACHING, MeetingStatus::MAIN_STATUS);
}

TEST(ConstantTablesStreams, NamesAreTheConnectionTexts) {
    // These strings are compared letter for letter, so a change of case alone breaks them.
    EXPECT_EQ(StreamConst::audioFMS, QStringLiteral("audioFMS"));
    EXPECT_EQ(StreamConst::videoFMS, QStringLiteral("videoFMS"));
    EXPECT_EQ(StreamConst::screenFMS, QStringLiteral("screenFMS"));
    EXPECT_EQ(StreamConst::BUFF_TIME, QStringLiteral("ns.bufferTime"));
}

} // namespace
