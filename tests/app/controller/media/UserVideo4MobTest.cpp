/*
 * Opens and closes a participant's video through the bus and checks two independent results:
 * whether the live stream exists, and which view requests went out. The recorded events are turned
 * into short strings such as "video-view:7", which the case table compares for the open and the
 * close separately. The view requests depend on the teacher-camera flag and on the participant
 * being the main teacher, the stream on the "videoFMS" connection.
 */
#include "app/controller/media/CloseUserVideo4Mob.h"
#include "app/controller/media/OpenUserVideo4Mob.h"
#include "app/model/UIModel.h"
#include "lib/events/MainViewEvent.h"
#include "lib/events/UserVideoEvent.h"
#include "lib/events/VideoViewEvent.h"
#include "lib/events/http/HttpUserGetPhotoEvent.h"

#include "lib/controller/media/MediaSessionFixture.h"

#include <gtest/gtest.h>

using namespace vexa;
using namespace vexa::lib;
using vexa::test::EventRecorder;
using vexa::test::MediaSession;

namespace {

struct TeacherCameraCase {
    const char* name;
    bool teacherCamera;
    bool teacherKnown;   // still in the registry
    bool ofMainTeacher;  // the participant is the main teacher
    bool videoUp;        // "videoFMS" connected
    QStringList onOpen;  // view requests after the open
    QStringList onClose; // view requests after the close
};

class UserVideo4MobCases : public testing::TestWithParam<TeacherCameraCase> {
protected:
    UserVideo4MobCases() {
        s.ctx.injector.mapSingletonOf<app::IUIModel, app::UIModel>();
        s.ctx.commands.mapEvent<app::OpenUserVideo4Mob, UserVideoEvent>(UserVideoEvent::OPEN);
        s.ctx.commands.mapEvent<app::CloseUserVideo4Mob, UserVideoEvent>(UserVideoEvent::CLOSE);
    }
    // Lists the requests in the order they were raised and empties the recorder afterwards, so the
    // second call in the test sees only what the close caused.
    QStringList viewRequests() {
        QStringList out;
        for (const auto& e : views.events) {
            if (const auto* m = dynamic_cast<const MainViewEvent*>(e.get()))
                out << QStringLiteral("video-view:%1").arg(m->value.toInt());
            if (const auto* v = dynamic_cast<const VideoViewEvent*>(e.get()))
                out << QStringLiteral("teacher-head:%1").arg(v->value.toInt());
            if (const auto* p = dynamic_cast<const HttpUserGetPhotoEvent*>(e.get()))
                out << QStringLiteral("photo:%1").arg(p->userId);
        }
        views.clear();
        return out;
    }

    // Must stay above views, whose initialiser uses s.ctx.bus: members are constructed in the
    // order they are declared.
    MediaSession s;
    EventRecorder views{
        s.ctx.bus,
        {MainViewEvent::SHOW_VIDEO_VIEW, VideoViewEvent::SHOW_TEACHER, HttpUserGetPhotoEvent::GET_PHOTO}};
};

TEST_P(UserVideo4MobCases, TheMainTeachersVideoDrivesTheVideoViewInTeacherCameraMode) {
    const TeacherCameraCase& c = GetParam();
    s.ctx.injector.getInstance<app::IUIModel>()->setShowTeacherCamera(c.teacherCamera);
    s.addSelf({5});
    if (c.ofMainTeacher)
        s.addTeacher(7);
    else
        s.add({7, UserRoleType::MEMBER, 1, UserAuthType::CAMERA, false, true});
    if (c.videoUp) s.service->bringUp(QStringLiteral("videoFMS"));
    views.clear(); // the registry's photo requests on adding

    s.ctx.bus.dispatchEvent(UserVideoEvent(UserVideoEvent::OPEN, 7));
    EXPECT_EQ(viewRequests(), c.onOpen) << c.name;
    EXPECT_EQ(s.live(MediaSession::videoId(7)) != nullptr, c.videoUp) << c.name;

    // Removed between open and close, so the close has only the id 7 to go by. The stream must
    // still end, but no teacher is left whose head or photo could be requested.
    if (!c.teacherKnown) s.get<IUserModel>()->removeUser(7);
    s.ctx.bus.dispatchEvent(UserVideoEvent(UserVideoEvent::CLOSE, 7));
    EXPECT_EQ(viewRequests(), c.onClose) << c.name;
    // Holds for each row, including the one where the connection was down and the open created no
    // stream: closing what was never opened must do no harm.
    EXPECT_EQ(s.live(MediaSession::videoId(7)), nullptr) << c.name;
}

INSTANTIATE_TEST_SUITE_P(
    All, UserVideo4MobCases,
    testing::Values(
        TeacherCameraCase{
            "teacher camera on", true, true, true, true, {"video-view:7"}, {"teacher-head:7", "photo:7"}},
        TeacherCameraCase{"teacher camera on, videoFMS down: the view still switches",
                          true,
                          true,
                          true,
                          false,
                          {"video-view:7"},
                          {"teacher-head:7", "photo:7"}},
        TeacherCameraCase{"teacher camera off: only the stream", false, true, true, true, {}, {}},
        TeacherCameraCase{
            "teacher gone before the close: only the stream", true, false, true, true, {"video-view:7"}, {}},
        TeacherCameraCase{"not the main teacher", true, true, false, true, {}, {}}));

} // namespace
