/*
 * Checks kidsAnmContainer on small fixture clips, with a timer service moved by hand so that
 * frames and thumbnail delays fall on exact milliseconds. A test makes the container, syncs it to
 * a page and step, advances the clock and compares the clip's scene and frame and the recorded
 * events. A clip of three scenes is paged by the scenes after the first, a clip of two scenes by
 * the labels in the second; one without either has no pages. dispose ends the reports and puts the
 * clip back at its start.
 */
#include "lib/view/kidsAnmContainer.h"
#include "lib/events/SwfFileEvent.h"
#include "lib/utils/YarnLog.h"
#include "platform/ManualTimerService.h"
#include "support/DocumentClips.h"
#include "support/QtPrinters.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

using namespace vexa;
using lib::SwfFileEvent;
using test::DocumentClips;

namespace {

// A container over a fixture clip, with every event it raises on itself kept as "type page frame".
class AnimationPages : public testing::Test {
protected:
    void make(const char* name) {
        clip = DocumentClips::movie(name);
        ASSERT_TRUE(clip);
        container = std::make_unique<lib::kidsAnmContainer>(clip, 42, &timers);
        for (const QString& type : {SwfFileEvent::REDY, SwfFileEvent::PAGE_CHANGE, SwfFileEvent::FRAME_CHANGE,
                                    SwfFileEvent::THUMB_CHANGE})
            container->events().addEventListener(type, [this](const fw::Event& e) {
                const auto& s = static_cast<const SwfFileEvent&>(e);
                EXPECT_EQ(s.id, 42);
                QString line = s.type() + QStringLiteral(" %1 %2").arg(s.page).arg(s.frame);
                if (s.toServer) line += " toServer";
                heard << line;
            });
    }
    // Up to and including the n-th next frame of the clip's clock (one every 83 ms from 0).
    void frames(int n) { timers.advance((timers.getTimer() / 83 + n) * 83 - timers.getTimer()); }

    // Declared before the container, which is given a pointer to it; members are destroyed in
    // reverse order, so the timers outlive the container.
    platform::ManualTimerService timers;
    platform::ClipMoviePtr clip;
    std::unique_ptr<lib::kidsAnmContainer> container;
    QStringList heard;
};

} // namespace

TEST_F(AnimationPages, AClipOfThreeScenesHasTwoPagesReportedAsItsPlayheadEntersThem) {
    const int live = lib::YarnLog::kidsAnmContainer();
    make("scenes.swf");
    EXPECT_EQ(container->layout(), lib::kidsAnmContainer::SCENES_ANM);
    EXPECT_TRUE(container->isReady());
    // The scene intro is no page: p1 is page 0 and p2 is page 1.
    EXPECT_EQ(container->totalPageNum(), 2);
    EXPECT_TRUE(container->totalFrames().isEmpty());
    EXPECT_EQ(container->contentWidth(), 32);
    EXPECT_EQ(container->contentHeight(), 24);
    EXPECT_EQ(lib::YarnLog::kidsAnmContainer(), live + 1);
    EXPECT_EQ(clip->currentSceneName(), "p1") << "put at the first page, stopped";
    EXPECT_FALSE(clip->isPlaying());
    EXPECT_TRUE(heard.isEmpty()) << "its own ready notice during construction reaches nobody";

    frames(1);
    EXPECT_EQ(heard, QStringList({"swf.page.change 0 0 toServer"})) << "the first tick reports page 0";
    frames(3);
    EXPECT_EQ(heard.size(), 1) << "the same scene is not reported again";

    heard.clear();
    container->sync(1, 1, true);
    EXPECT_EQ(clip->currentSceneName(), "p2");
    frames(3); // p2 has 3 frames: its last, then the playhead wraps to "intro"
    frames(1);
    EXPECT_EQ(heard.filter("page.change"), QStringList({"swf.page.change 1 0 toServer"}))
        << "entering the first scene reports nothing";
    EXPECT_EQ(clip->currentSceneName(), "intro");
    EXPECT_EQ(container->currentPage(), -1);

    // The live count drops at dispose, before the object is destroyed.
    container->dispose();
    EXPECT_EQ(lib::YarnLog::kidsAnmContainer(), live);
}

TEST_F(AnimationPages, ATwoSceneClipIsPagedByTheLabelsOfItsSecondScene) {
    make("labels.swf");
    EXPECT_EQ(container->layout(), lib::kidsAnmContainer::FRAME_ANM);
    // The labels stand at frames 1, 40 and 60, so the pages last 39, 20 and 71 - 60 = 11 frames.
    // For the first, 39 / 12 s is 3250 ms, and 30 % of that is 975.
    EXPECT_EQ(container->totalPageNum(), 3);
    // 30 % of each page's play time at 12 frames a second, cut to whole milliseconds; the last page
    // runs to the clip's total frame count (71, both scenes).
    EXPECT_EQ(container->delays(), QList<int>({975, 500, 275}));

    container->sync(0, 0, true); // frame 1 holds the first label
    // No tick has run yet, so the report comes from within the sync.
    EXPECT_EQ(heard, QStringList({"swf.page.change 0 0 toServer"}));
    // 39 ticks take the playhead from frame 1 to frame 40, the second label.
    frames(39);
    EXPECT_EQ(heard.filter("page.change"),
              QStringList({"swf.page.change 0 0 toServer", "swf.page.change 1 0 toServer"}));
    container->sync(1, 0, false);
    EXPECT_EQ(heard.filter("page.change").size(), 2)
        << "entering the label last reported again raises nothing";
}

// page, step and play go into sync; scene, frame and playing are the clip's state expected right
// after it, with no tick between.
struct SyncCase {
    const char* name;
    const char* clip;
    int page, step;
    bool play;
    const char* scene;
    int frame;
    bool playing;
};

// Adds the parameter interface to the fixture; TestWithParam would bring in testing::Test a second
// time.
class AnimationSync : public AnimationPages, public testing::WithParamInterface<SyncCase> {};

TEST_P(AnimationSync, PutsThePlayheadAtThePagesFrame) {
    const SyncCase& c = GetParam();
    make(c.clip);
    container->sync(c.page, c.step, c.play);
    EXPECT_EQ(clip->currentSceneName(), c.scene) << c.name;
    EXPECT_EQ(clip->currentFrame(), c.frame) << c.name;
    EXPECT_EQ(clip->isPlaying(), c.playing) << c.name;
}

// With labels, a step of 0 or 1 means the page's label, while a larger step counts from the start
// of the second scene: page 1 at step 5 gives frame 5, not 44. Values out of range are pulled to
// the nearest end, so page 9 becomes page 2 at frame 60 and step 500 becomes frame 70; page -1 has
// its own test below. With scenes, the step is the frame within the page's own scene, and -1 or 0
// gives frame 1.
INSTANTIATE_TEST_SUITE_P(
    PagesAndSteps, AnimationSync,
    testing::Values(
        SyncCase{"a label page starts at its label", "labels.swf", 1, 0, false, "Scene 2", 40, false},
        SyncCase{"a step above 1 is a frame of the second scene", "labels.swf", 1, 5, true, "Scene 2", 5,
                 true},
        SyncCase{"the last label page", "labels.swf", 2, 1, true, "Scene 2", 60, true},
        SyncCase{"a page beyond the last is the last", "labels.swf", 9, 0, false, "Scene 2", 60, false},
        SyncCase{"a page below -1 is the first", "labels.swf", -3, 0, false, "Scene 2", 1, false},
        SyncCase{"a step beyond the scene stops at its end", "labels.swf", 0, 500, false, "Scene 2", 70,
                 false},
        SyncCase{"a scene page takes the step as its frame", "scenes.swf", 0, 7, true, "p1", 7, true},
        SyncCase{"no step yet (-1) is the scene's first frame", "scenes.swf", 1, -1, false, "p2", 1, false},
        SyncCase{"step 0 is the scene's first frame", "scenes.swf", 0, 0, true, "p1", 1, true}));

TEST_F(AnimationPages, PageMinusOneStopsTheClipAndReportsWhereItStands) {
    make("labels.swf");
    container->sync(1, 0, true);
    // Page 1 starts at frame 40, so two ticks bring it to 42, the frame reported below.
    frames(2);
    heard.clear();
    container->sync(-1, 0, true);
    EXPECT_FALSE(clip->isPlaying());
    EXPECT_EQ(heard, QStringList({"swf.frame.change 1 42 toServer"}));
}

TEST_F(AnimationPages, ThumbnailsAreOfferedAfterThirtyPercentOfThePageAndCachedPerPage) {
    make("scenes.swf");
    frames(1); // page 0 ("p1", 12 frames: 299 ms, not 300)
    EXPECT_TRUE(container->thumbnail().isNull());
    // 298 ms and then 1 more show that readiness comes at 299 ms exactly, counted from the tick
    // that reported the page.
    timers.advance(298);
    EXPECT_FALSE(container->thumbnailReady());
    timers.advance(1);
    EXPECT_TRUE(container->thumbnailReady());
    EXPECT_EQ(heard.filter("thumbChange"), QStringList({"swf.frame.thumbChange 0 0"}));
    const QImage first = container->thumbnail();
    EXPECT_EQ(first.size(), QSize(32, 24));
    EXPECT_FALSE(first.hasAlphaChannel());
    EXPECT_EQ(DocumentClips::colourOf(first), DocumentClips::RED);

    container->sync(1, 1, false); // "p2", 3 frames: 74 ms, not 75
    // The clock stands at 83 + 299 = 382 ms, so the next frame tick is at 5 x 83 = 415, and the 74
    // ms count from there.
    frames(1);
    EXPECT_FALSE(container->thumbnailReady()) << "a page change clears readiness";
    timers.advance(73);
    EXPECT_FALSE(container->thumbnailReady());
    timers.advance(1);
    EXPECT_TRUE(container->thumbnailReady());
    EXPECT_EQ(DocumentClips::colourOf(container->thumbnail()), DocumentClips::GREEN);

    container->sync(0, 3, false);
    frames(1);
    EXPECT_TRUE(container->thumbnailReady()) << "a cached page is ready at once";
    // Step 3 still gives the earlier picture, because the cache goes by page and not by step.
    EXPECT_EQ(container->thumbnail(), first);
}

TEST_F(AnimationPages, DisposeLetsGoOfTheClipAndASyncAfterwardsDoesNothing) {
    make("labels.swf");
    container->sync(2, 0, true);
    container->dispose();
    EXPECT_EQ(clip->listenerCount(), 0);
    EXPECT_EQ(timers.pendingCount(), 0) << "no frame clock and no thumbnail timer left";
    EXPECT_EQ(clip->currentSceneName(), "Scene 1");
    EXPECT_EQ(clip->currentFrame(), 1);
    EXPECT_FALSE(clip->isPlaying());
    container->sync(1, 0, true);
    EXPECT_EQ(clip->currentSceneName(), "Scene 1");
    EXPECT_TRUE(container->thumbnail().isNull());
}

TEST(AnimationWithoutPages, OneSceneOrASecondSceneWithoutLabelsGivesNoPagesAndNoReports) {
    platform::ManualTimerService timers;
    for (const char* scenes :
         {R"([{"name": "only", "frames": ["f.png", "f.png"]}])",
          R"([{"name": "s1", "frames": ["f.png"]}, {"name": "s2", "frames": ["f.png"]}])"}) {
        QTemporaryDir dir;
        QFile::copy(VEXA_TEST_FIXTURES "/clip/lesson.clip/a1.png", dir.filePath("f.png"));
        QFile manifest(dir.filePath("clip.json"));
        ASSERT_TRUE(manifest.open(QIODevice::WriteOnly));
        manifest.write(QByteArray(R"({"frameRate": 12, "scenes": )") + scenes + "}");
        // Closing writes out buffered data, so the package reader finds the whole manifest.
        manifest.close();
        auto package = platform::ClipPackage::fromFolder(dir.path());
        ASSERT_TRUE(package) << scenes;
        auto clip = std::make_shared<platform::ClipMovie>(package);
        lib::kidsAnmContainer container(clip, 7, &timers);
        QStringList heard;
        container.events().addEventListener(SwfFileEvent::PAGE_CHANGE,
                                            [&](const fw::Event& e) { heard << e.type(); });
        EXPECT_EQ(container.totalPageNum(), 0) << scenes;
        EXPECT_EQ(container.contentWidth(), 24) << "a package without a size takes its first frame's";
        container.sync(0, 1, true);
        // 500 ms covers six frame ticks of 83 ms, enough for a page report to show up if there
        // were one.
        timers.advance(500);
        EXPECT_TRUE(heard.isEmpty()) << scenes;
        EXPECT_FALSE(clip->isPlaying()) << scenes;
    }
}
