// The shared media file end to end: the scripted classroom server lists a video file and sends its
// play state over the client's socket; the client asks the loopback HTTP server for the playlist the
// file table builds and plays it on the real engine.
#include "HlsFiles.h"

#include "app/controller/BootstrapCommands.h"
#include "app/model/UIModel.h"
#include "lib/constants/FileType.h"
#include "lib/constants/MediaStatus.h"
#include "lib/constants/UserRoleType.h"
#include "lib/events/MediaStreamEvent.h"
#include "lib/media/SoundManager.h"
#include "lib/model/HLSModel.h"
#include "lib/model/ResModel.h"
#include "lib/service/parse/file/MediaVO.h"
#include "lib/service/socket/SocketService.h"
#include "platform/StageReference.h"
#include "platform/media/QtHlsEngine.h"
#include "support/JoinRoadContext.h"
#include "support/QtPrinters.h"
#include "support/Spin.h"
#include "support/classroom/ClassroomDocuments.h"
#include "support/classroom/ScriptedClassroomServer.h"

#include <QQuickWindow>
#include <gtest/gtest.h>

using namespace vexa;
using namespace vexa::lib;
using test::spinUntil;

namespace {

TEST(MediaRoad, TheServersFileAndPlayStateMakeTheClientPlayThePlaylistTheFileTableBuilds) {
    test::HlsFiles hls;
    if (!hls.make()) GTEST_SKIP() << "the ffmpeg tool cannot make HLS here";
    test::HttpTestServer http;
    // Media base + "_definst_/" + marker + the path's two halves + "/playlist.m3u8".
    hls.serve(http, QStringLiteral("/vod/_definst_/mp4:course/lesson1/"));

    QQuickWindow stage;
    platform::StageReference::setStage(&stage);
    test::JoinRoadContext ctx;
    ctx.injector.mapSingletonOf<ISocketService, SocketService>();
    ctx.injector.mapSingletonOf<IResModel, ResModel>();
    ctx.injector.mapSingletonOf<app::IUIModel, app::UIModel>();
    ctx.injector.mapFactory<platform::media::IHlsEngine>([](fw::Injector&) {
        return std::make_shared<platform::media::QtHlsEngine>(SoundManager::getInstance().globalSound());
    });
    ctx.injector.mapSingletonOf<IMediaStreamModel, HLSModel>();
    app::BootstrapCommands::run(ctx.commands);
    ctx.signIn(3001, UserRoleType::MEMBER, 1);
    auto room = test::JoinRoadContext::room(1, 1001);
    ctx.rooms()->addRoom(room);
    ctx.files()->setMediapath(http.url("/vod/"));
    test::EventRecorder heard(ctx.bus,
                              {MediaStreamEvent::LOADED, MediaStreamEvent::SEEK, MediaStreamEvent::PAUSE});

    test::ScriptedClassroomServer server;
    ctx.injector.getInstance<ISocketService>()->connect(QStringLiteral("127.0.0.1"), server.port());
    ASSERT_TRUE(spinUntil([&] { return server.clientConnected(); }));

    test::ClassroomFile video;
    video.id = 31;
    video.fileType = FileType::VIDEO;
    video.fileName = QStringLiteral("lesson1.mp4");
    video.pathUrl = QStringLiteral("course/mp4:lesson1");
    server.send(test::ClassroomDocuments::filesAdded(1, 7, {video}));
    ASSERT_TRUE(spinUntil([&] { return ctx.files()->getFile(31) != nullptr; }));

    // Paused at 2 s: the client opens the file, then holds it there.
    server.send(test::ClassroomDocuments::mediaState(31, MediaStatus::MEDIA_PAUSE, 2.0f));
    ASSERT_TRUE(spinUntil([&] { return heard.count(MediaStreamEvent::LOADED) == 1; }));
    QStringList paths;
    for (const auto& r : http.requests())
        paths << r.path;
    ASSERT_FALSE(paths.isEmpty());
    EXPECT_EQ(paths.first(), QStringLiteral("/vod/_definst_/mp4:course/lesson1/playlist.m3u8"));
    EXPECT_EQ(room->focusMediaId, 31);

    const auto media = std::dynamic_pointer_cast<MediaVO>(ctx.files()->getFile(31));
    ASSERT_TRUE(media);
    EXPECT_TRUE(media->loaded);
    EXPECT_NEAR(media->totalTime, 4.0, 0.1);
    EXPECT_EQ(heard.types().mid(1, 2), (QStringList{MediaStreamEvent::SEEK, MediaStreamEvent::PAUSE}));
    auto player = ctx.injector.getInstance<IMediaStreamModel>();
    ASSERT_TRUE(spinUntil([&] { return std::abs(player->currentTime() - 2.0) < 0.3; }));

    // Closed by the teacher: the player lets the file go.
    server.send(test::ClassroomDocuments::mediaState(31, MediaStatus::MEDIA_CLOSE, 0));
    ASSERT_TRUE(spinUntil([&] { return room->focusMediaId == 0; }));
    EXPECT_EQ(player->id(), QString());
    EXPECT_FALSE(media->loaded);
    platform::StageReference::reset();
}

} // namespace
