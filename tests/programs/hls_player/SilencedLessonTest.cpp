// The lesson video must fall silent with the rest of the class: the whole client plays the shared
// file from the loopback HTTP server on the real engine, then loses its classroom link for good or is
// logged in elsewhere, and the player's sound output must be at 0.
#include "HlsFiles.h"

#include "lib/constants/FileType.h"
#include "lib/constants/MediaStatus.h"
#include "lib/events/MediaStreamEvent.h"
#include "lib/file/IFileModel.h"
#include "lib/media/SoundManager.h"
#include "lib/model/IMediaStreamModel.h"
#include "lib/service/parse/PackModuleType.h"
#include "platform/media/QtHlsEngine.h"
#include "support/LinkClient.h"
#include "support/classroom/ClassroomDocuments.h"
#include "support/classroom/ClassroomFrameWriter.h"

#include <gtest/gtest.h>

using namespace vexa;
using namespace vexa::lib;
using test::spinUntil;

namespace {

// One way for the class to end. The label goes into the assertion messages, and googletest finds
// PrintTo by argument lookup, so a failing case prints its label instead of raw bytes.
struct Silencing {
    const char* name;
    std::function<void(test::LinkClient&)> run;
    friend void PrintTo(const Silencing& s, std::ostream* os) { *os << s.name; }
};

// The server goes away and every reconnect attempt is refused until the client gives up.
void giveUp(test::LinkClient& c) {
    c.server.closeClient();
    c.server.stopListening();
    // The fake timers release the next reconnect attempt, but its refusal comes through real
    // sockets, so each round also spins the event loop. After 20 rounds without an alert the loop
    // just ends, and the caller's check of the alert count fails.
    for (int i = 0; i < 20 && c.alerts() == 0; ++i) {
        c.fakes.timers->advance(10000);
        spinUntil([&] { return c.alerts() > 0; }, 500);
    }
}

void loggedInElsewhere(test::LinkClient& c) {
    // The link stays up here: the alert comes from a reply, not from a lost connection.
    c.server.send(test::ClassroomFrameWriter::response(PackModuleType::MEETING, 1, -100005, {}));
    spinUntil([&] { return c.alerts() > 0; });
}

class SilencedLesson : public testing::TestWithParam<Silencing> {};

} // namespace

TEST_P(SilencedLesson, ThePlayingLessonVideoIsMutedWithEverythingElse) {
    const Silencing& s = GetParam();
    test::HlsFiles hls;
    if (!hls.make(30)) GTEST_SKIP() << "the ffmpeg tool cannot make HLS here";
    test::HttpTestServer http;
    hls.serve(http, QStringLiteral("/vod/_definst_/mp4:course/lesson1/"));

    test::LinkClient c;
    ASSERT_TRUE(c.enterClass());
    // The volume lives in a process-wide singleton, so each case sets it instead of relying on
    // what an earlier one left.
    SoundManager::getInstance().setGlobalVolume(1);
    c.inject<IFileModel>()->setMediapath(http.url("/vod/"));
    test::EventRecorder heard(c.bus(), {MediaStreamEvent::LOADED});

    test::ClassroomFile video;
    video.id = 31;
    video.fileType = FileType::VIDEO;
    video.fileName = QStringLiteral("lesson1.mp4");
    video.pathUrl = QStringLiteral("course/mp4:lesson1");
    c.server.send(test::ClassroomDocuments::filesAdded(1, 7, {video}));
    // The media state names the file only by its id 31, so the file must be in the model first.
    ASSERT_TRUE(spinUntil([&] { return c.inject<IFileModel>()->getFile(31) != nullptr; }));
    c.server.send(test::ClassroomDocuments::mediaState(31, MediaStatus::MEDIA_PLAY, 0));
    ASSERT_TRUE(spinUntil([&] { return heard.count(MediaStreamEvent::LOADED) == 1; }));
    auto player = c.inject<IMediaStreamModel>();
    ASSERT_TRUE(spinUntil([&] { return player->currentTime() > 0.5; })) << "the lesson plays";

    // The cast yields null for another engine, so the check also proves that the real one is
    // playing.
    auto engine =
        std::dynamic_pointer_cast<platform::media::QtHlsEngine>(c.inject<platform::media::IHlsEngine>());
    ASSERT_TRUE(engine);
    EXPECT_DOUBLE_EQ(engine->outputVolume(), 1.0) << s.name;

    s.run(c);
    ASSERT_EQ(c.alerts(), 1) << s.name;
    EXPECT_EQ(SoundManager::getInstance().getGlobalVolume(), 0) << s.name;
    EXPECT_EQ(engine->outputVolume(), 0) << s.name << ": the shared file is silent";
    // A closed player would be silent too; the id still being 31 tells the two apart.
    EXPECT_EQ(player->id(), QStringLiteral("31")) << s.name << ": muted, not closed";

    SoundManager::getInstance().setGlobalVolume(1);
    EXPECT_DOUBLE_EQ(engine->outputVolume(), 1.0) << "the next login's restore reaches it again";
}

// The name generator goes by index, so its order must follow the values. A third value would get
// the second's name again, and googletest rejects duplicate names.
INSTANTIATE_TEST_SUITE_P(Roads, SilencedLesson,
                         testing::Values(Silencing{"the link given up", giveUp},
                                         Silencing{"logged in elsewhere", loggedInElsewhere}),
                         [](const auto& info) { return info.index == 0 ? "GivenUp" : "LoggedInElsewhere"; });
