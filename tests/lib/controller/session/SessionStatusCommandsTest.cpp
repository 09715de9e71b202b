/*
 * Follows a session phase from the server's packet to the status shown in the top bar. A
 * dispatched PackSystemEvent makes ReSystemChangeSessionMode store the phase in the meeting, and
 * the MEETING_MODE_CHANGE that follows lets UpdateSessionStatusCommand attach a status with label,
 * edit right and room. The fixture listens for that same event, so its listener has to be added
 * after the command bindings. A separate test checks that an event with the wrong payload stops at
 * the first step.
 */
#include "lib/controller/session/ReSystemChangeSessionMode.h"
#include "lib/controller/session/UpdateSessionStatusCommand.h"
#include "lib/events/MeetingEvent.h"
#include "lib/events/packer/system/PackSystemEvent.h"
#include "lib/model/MeetingModel.h"
#include "lib/model/UserModel.h"
#include "lib/service/parse/system/PackSystemOut_22.h"
#include "lib/utils/LanguageUtil.h"

#include "support/SessionContext.h"

#include <QDomDocument>
#include <gtest/gtest.h>

using namespace vexa::lib;
using vexa::test::SessionContext;

namespace {

// One phase seen by one role, with the label and edit right it must produce.
struct PhaseCase {
    const char* name;
    int phase;
    int role;
    const char* label; // nullptr: no label
    bool editStatusAuth;
};

// Binds only the two commands under test and keeps what the last mode change carried.
class UpdateSessionStatusPhases : public testing::TestWithParam<PhaseCase> {
protected:
    UpdateSessionStatusPhases() {
        QDomDocument doc;
        doc.setContent(
            QStringLiteral("<root><content id=\"539\" str=\"课程即将开始\"/>"
                           "<content id=\"170\" str=\"当前分组\"/><content id=\"541\" str=\"课间休息\"/>"
                           "<content id=\"542\" str=\"课程已结束\"/></root>"));
        // The texts go into the shared LanguageUtil instance, so the label lookups do not depend
        // on a language file being loaded.
        LanguageUtil::getInstance().initData(doc);

        ctx.injector.mapSingletonOf<IMeetingModel, MeetingModel>();
        ctx.injector.mapSingletonOf<IUserModel, UserModel>();
        meeting->meetingId = QStringLiteral("m");
        meeting->topTitle = QStringLiteral("Algebra");
        // The fixture keeps its own pointer to this record, which is how the test can see the
        // phase the command stores in the model.
        ctx.injector.getInstance<IMeetingModel>()->setMeetingVO(meeting);
        ctx.commands.mapEvent<ReSystemChangeSessionMode, PackSystemEvent>(
            PackSystemEvent::CHANGE_SESSION_MODE);
        ctx.commands.mapEvent<UpdateSessionStatusCommand, MeetingEvent>(MeetingEvent::MEETING_MODE_CHANGE);
        // The top bar listens after the command bindings and reads what the command wrote.
        ctx.bus.addEventListener(MeetingEvent::MEETING_MODE_CHANGE, [this](const vexa::fw::Event& e) {
            const auto& modeChange = static_cast<const MeetingEvent&>(e);
            seenRoom = modeChange.roomId;
            seen = modeChange.statusvo;
            ++heard;
        });
    }
    // The record is attached before addUser, so the model receives a participant whose id and room
    // are already filled in.
    void selfAs(int role, int roomId) {
        auto users = ctx.injector.getInstance<IUserModel>();
        auto vo = std::make_shared<UserVO>();
        vo->userId = 5;
        vo->role = role;
        vo->roomId = roomId;
        IUserPtr self = users->createUser(role);
        self->setUservo(vo);
        users->addUser(self);
        users->setUserself(self);
    }

    SessionContext ctx;
    MeetingVOPtr meeting = std::make_shared<MeetingVO>();
    TopStatusVOPtr seen;
    // Room -1 and a count of 0 cannot be mistaken for a delivered event.
    int seenRoom = -1;
    int heard = 0;
};

} // namespace

TEST_P(UpdateSessionStatusPhases, ThePhaseFromTheServerReachesTheTopBarAsAStatus) {
    const PhaseCase& c = GetParam();
    selfAs(c.role, 3);
    ctx.bus.dispatchEvent(PackSystemEvent(PackSystemEvent::CHANGE_SESSION_MODE, PackSystemOut_22{c.phase}));

    EXPECT_EQ(meeting->currentSessionMode, c.phase) << c.name;
    // Exactly one change per packet; the assertion also guards the reads of seen below.
    ASSERT_EQ(heard, 1) << c.name;
    ASSERT_NE(seen, nullptr) << c.name;
    EXPECT_EQ(seen->status, c.phase) << c.name;
    // A phase without a label must give a null string, which is stricter than an empty one: an
    // empty but non-null QString would fail.
    if (c.label)
        EXPECT_EQ(seen->label, QString::fromUtf8(c.label)) << c.name;
    else
        EXPECT_TRUE(seen->label.isNull()) << c.name;
    EXPECT_EQ(seen->editStatusAuth, c.editStatusAuth) << c.name;
    EXPECT_EQ(seenRoom, 3) << c.name;
}

// Phase 102 has no fixed text and shows the meeting's title, "Algebra". Roles 0 and 7 may edit,
// member role 1 may not, and phase 105 takes the right away even from role 0.
INSTANTIATE_TEST_SUITE_P(All, UpdateSessionStatusPhases,
                         testing::Values(PhaseCase{"begin, member", 101, 1, "课程即将开始", false},
                                         PhaseCase{"on shows the title, member", 102, 1, "Algebra", false},
                                         PhaseCase{"on, teacher may edit", 102, 0, "Algebra", true},
                                         PhaseCase{"on, support may edit", 102, 7, "Algebra", true},
                                         PhaseCase{"groups", 103, 1, "当前分组", false},
                                         PhaseCase{"break", 104, 0, "课间休息", true},
                                         PhaseCase{"ended, nobody edits", 105, 0, "课程已结束", false},
                                         PhaseCase{"no phase yet", 0, 7, nullptr, true}));

// The handler has to check the payload's type before using it; phase 102 must survive and no mode
// change may go out.
TEST(SessionStatusCommands, APhaseEventWithoutItsRecordChangesNothing) {
    SessionContext ctx;
    ctx.injector.mapSingletonOf<IMeetingModel, MeetingModel>();
    auto meeting = std::make_shared<MeetingVO>();
    meeting->currentSessionMode = 102;
    ctx.injector.getInstance<IMeetingModel>()->setMeetingVO(meeting);
    ctx.commands.mapEvent<ReSystemChangeSessionMode, PackSystemEvent>(PackSystemEvent::CHANGE_SESSION_MODE);
    int modeChanges = 0;
    ctx.bus.addEventListener(MeetingEvent::MEETING_MODE_CHANGE,
                             [&](const vexa::fw::Event&) { ++modeChanges; });
    // The payload is a bare int where the handler expects a PackSystemOut_22 record.
    ctx.bus.dispatchEvent(PackSystemEvent(PackSystemEvent::CHANGE_SESSION_MODE, 7));
    EXPECT_EQ(meeting->currentSessionMode, 102);
    EXPECT_EQ(modeChanges, 0);
}
