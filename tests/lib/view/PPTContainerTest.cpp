/*
 * Drives PPTContainer with a scripted player in place of a real presentation. A test calls sync on
 * the container, which passes a go-to to the player; the player records it and takes the position
 * the script gives. Nothing more happens until the test ticks the player's clock, and on a suspend
 * the container compares positions, repeats a go-to or announces a new thumbnail. Further tests
 * cover a player that becomes available late and thumbnails cached by position.
 */
#include "lib/view/PPTContainer.h"
#include "lib/events/SwfFileEvent.h"

#include <functional>
#include <gtest/gtest.h>
#include <ostream>

using namespace vexa::lib;
using Clock = IPresentationPlayer::ClockState;

namespace {

// A presentation player by script: its slides' step counts, whether it is available yet, and where
// a go-to lands (by default where it was asked; `landing` can send it elsewhere).
class ScriptedPlayer : public IPresentationPlayer {
public:
    // One received go-to. The time argument is not kept; the defaulted comparison lets whole lists
    // be checked at once.
    struct Goto {
        int slide, step;
        bool autostart;
        bool operator==(const Goto&) const = default;
    };

    explicit ScriptedPlayer(QList<int> steps, bool available = true)
        : steps(std::move(steps))
        , available(available) {}

    bool playerAvailable() const override { return available; }
    // Passing an empty function clears the callback, which the late-player test checks for.
    void setOnAvailable(std::function<void()> callback) override { onAvailable = std::move(callback); }
    void setPointerInputEnabled(bool enabled) override { pointerInput = enabled; }
    QSizeF declaredSize() const override { return {800, 600}; }
    QRectF bounds() const override { return {0, 0, 800, 600}; }
    QImage draw(QSize size, const QTransform&, bool) const override {
        // Counts real draws, so a cached thumbnail can be told from a new one.
        ++draws;
        QImage picture(size, QImage::Format_RGB32);
        // The colour encodes the position: slide 2 at step 3 is drawn as (20, 60, 0).
        picture.fill(QColor(10 * slide, 20 * step, 0));
        return picture;
    }
    int slideCount() const override { return int(steps.size()); }
    // QList::value gives 0 for a slide index out of range instead of failing.
    int animationStepCount(int s) const override { return steps.value(s); }
    void setKeyboardEnabled(bool enabled) override { keyboard = enabled; }
    void gotoTimestamp(int s, int st, double, bool autostart) override {
        // The request is recorded before the landing is applied, so `gotos` holds what was asked,
        // while slide and step hold where the player went. No clock tick is raised here; tests do
        // that themselves.
        gotos.append({s, st, autostart});
        const auto [landSlide, landStep] = landing ? landing(s, st) : std::pair{s, st};
        slide = landSlide;
        step = landStep;
    }
    int currentSlideIndex() const override { return slide; }
    int currentStepIndex() const override { return step; }
    ClockState clockState() const override { return clock; }
    void setOnClockStateChanged(std::function<void(ClockState)> callback) override {
        onClock = std::move(callback);
    }

    void becomeAvailable() {
        // Set first, so the callback already finds the player available.
        available = true;
        if (onAvailable) onAvailable();
    }
    void tick(ClockState state) {
        // The state is stored before the callback runs, so clockState() agrees with the reported
        // value.
        clock = state;
        if (onClock) onClock(state);
    }

    QList<int> steps;
    bool available;
    // Both inputs start enabled, so the tests can see the container switch them off.
    bool pointerInput = true;
    bool keyboard = true;
    int slide = 0;
    int step = 0;
    ClockState clock = ClockState::Stopped;
    QList<Goto> gotos;
    std::function<std::pair<int, int>(int, int)> landing;
    std::function<void()> onAvailable;
    std::function<void(ClockState)> onClock;
    mutable int draws = 0;
};

// Parallel lists with one entry per event, in the order heard.
struct Heard {
    QList<QString> types;
    QList<int> pages;
    QList<QList<int>> frames;
};

void listen(PPTContainer& container, Heard& heard) {
    for (const QString& type : {SwfFileEvent::REDY, SwfFileEvent::THUMB_CHANGE, SwfFileEvent::PAGE_CHANGE,
                                SwfFileEvent::FRAME_CHANGE})
        container.events().addEventListener(type, [&heard](const vexa::fw::Event& e) {
            const auto& swf = static_cast<const SwfFileEvent&>(e);
            heard.types.append(swf.type());
            heard.pages.append(swf.totalPageNum);
            heard.frames.append(swf.totalFrames);
        });
}

// Steps on the container: syncs and clock ticks in order, and the go-tos the player received.
struct StepCase {
    // Also serves as the test's name in the suite, so it must be unique and made of letters,
    // digits and underscores.
    const char* name;
    std::function<std::pair<int, int>(int, int)> landing;
    std::function<void(PPTContainer&, ScriptedPlayer&)> steps;
    QList<ScriptedPlayer::Goto> gotos;
    // The player is available from the start, so the container is ready before listen() runs and
    // no REDY appears here.
    QList<QString> heardAfterReady;
    friend void PrintTo(const StepCase& c, std::ostream* os) { *os << c.name; }
};

class SlideShowSteps : public testing::TestWithParam<StepCase> {};

TEST_P(SlideShowSteps, ReachThePlayerAsScripted) {
    const StepCase& c = GetParam();
    auto player = std::make_shared<ScriptedPlayer>(QList<int>{0, 2, 5});
    player->landing = c.landing;
    PPTContainer container(player, 42);
    Heard heard;
    listen(container, heard);
    c.steps(container, *player);
    EXPECT_EQ(player->gotos, c.gotos);
    EXPECT_EQ(heard.types, c.heardAfterReady);
}

// Lands one slide too far on each go-to, so the position never matches the one asked for.
const auto elsewhere = [](int s, int st) { return std::pair{s + 1, st}; };

INSTANTIATE_TEST_SUITE_P(
    All, SlideShowSteps,
    testing::Values(StepCase{"a_sync_goes_to_its_slide_and_step_and_plays",
                             {},
                             [](PPTContainer& c, ScriptedPlayer& p) {
                                 // One THUMB_CHANGE is expected for the two ticks, since a
                                 // thumbnail is offered once playing has suspended.
                                 c.sync(1, 2);
                                 p.tick(Clock::Started);
                                 p.tick(Clock::Suspended);
                             },
                             {{1, 2, true}},
                             {SwfFileEvent::THUMB_CHANGE}},
                    StepCase{"a_first_sync_landing_elsewhere_is_synced_once_more",
                             [](int s, int st) {
                                 return s == 2 ? std::pair{2, 0} : std::pair{s, st};
                             },
                             [](PPTContainer& c, ScriptedPlayer& p) {
                                 // The correction repeats 2/3 with autostart true although the
                                 // sync asked for false, and no thumbnail is announced for the
                                 // wrong position.
                                 c.sync(2, 3, false);
                                 p.tick(Clock::Suspended); // landed at 2/0: corrected, playing
                             },
                             {{2, 3, false}, {2, 3, true}},
                             {}},
                    StepCase{"a_second_mismatch_is_not_corrected",
                             elsewhere,
                             [](PPTContainer& c, ScriptedPlayer& p) {
                                 // The first suspend finds 1/0 instead of 0/0 and repeats the
                                 // go-to. The second finds 1/0 again, leaves it there and
                                 // announces the thumbnail.
                                 c.sync(0, 0);
                                 p.tick(Clock::Suspended);
                                 p.tick(Clock::Suspended);
                             },
                             {{0, 0, true}, {0, 0, true}},
                             {SwfFileEvent::THUMB_CHANGE}},
                    StepCase{"a_mismatch_after_a_later_sync_is_not_corrected",
                             elsewhere,
                             [](PPTContainer& c, ScriptedPlayer& p) {
                                 // The clock ticks only after the second sync, so the landing at
                                 // 2/1 instead of 1/1 is accepted as it is.
                                 c.sync(0, 0);
                                 c.sync(1, 1);
                                 p.tick(Clock::Suspended);
                             },
                             {{0, 0, true}, {1, 1, true}},
                             {SwfFileEvent::THUMB_CHANGE}},
                    StepCase{"after_dispose_nothing_reaches_the_player",
                             {},
                             [](PPTContainer& c, ScriptedPlayer& p) {
                                 // Both the sync and the tick come after dispose: no go-to is sent
                                 // and no event is heard.
                                 c.dispose();
                                 c.sync(1, 0);
                                 p.tick(Clock::Suspended);
                                 EXPECT_FALSE(c.isReady());
                                 EXPECT_TRUE(c.thumbnail().isNull());
                             },
                             {},
                             {}}),
    [](const testing::TestParamInfo<StepCase>& info) { return std::string(info.param.name); });

TEST(SlideShow, AnAvailablePlayerIsReadyAtOnceWithItsSlidesAndSteps) {
    auto player = std::make_shared<ScriptedPlayer>(QList<int>{0, 2, 5});
    PPTContainer container(player, 42);
    EXPECT_TRUE(container.isReady());
    EXPECT_EQ(container.totalPageNum(), 3);
    EXPECT_EQ(container.totalFrames(), (QList<int>{0, 2, 5}));
    EXPECT_EQ(container.contentWidth(), 800);
    EXPECT_EQ(container.contentHeight(), 600);
    EXPECT_FALSE(player->keyboard);
    EXPECT_FALSE(player->pointerInput);
}

TEST(SlideShow, ALatePlayerAnnouncesReadinessAndDropsTheSyncThatCameBefore) {
    auto player = std::make_shared<ScriptedPlayer>(QList<int>{0, 2, 5}, false);
    PPTContainer container(player, 42);
    Heard heard;
    listen(container, heard);
    container.sync(2, 4);
    EXPECT_FALSE(container.isReady());
    EXPECT_TRUE(player->gotos.isEmpty());

    player->becomeAvailable();
    EXPECT_TRUE(container.isReady());
    EXPECT_EQ(heard.types, QList<QString>{SwfFileEvent::REDY});
    EXPECT_EQ(heard.pages, QList<int>{3});
    // The inner parentheses keep the commas in braces from being read as separate macro arguments.
    EXPECT_EQ(heard.frames, QList<QList<int>>{(QList<int>{0, 2, 5})});
    EXPECT_TRUE(player->gotos.isEmpty()) << "the early sync is not applied";
    EXPECT_EQ(container.syncCount(), 0);
    EXPECT_FALSE(player->onAvailable) << "no longer listening for availability";
}

TEST(SlideShow, ThumbnailsComeOnlyAfterASuspendAndAreCachedPerSlideAndStep) {
    auto player = std::make_shared<ScriptedPlayer>(QList<int>{0, 2, 5});
    PPTContainer container(player, 42);
    container.sync(1, 1);
    player->tick(Clock::Started);
    EXPECT_TRUE(container.thumbnail().isNull()) << "still playing";
    player->tick(Clock::Suspended);
    const QImage first = container.thumbnail();
    ASSERT_FALSE(first.isNull());
    EXPECT_EQ(first.size(), QSize(800, 600));
    EXPECT_EQ(first.pixelColor(5, 5), QColor(10, 20, 0));
    EXPECT_EQ(container.thumbnail(), first);
    EXPECT_EQ(player->draws, 1);

    // A new slide and step needs its own draw, which brings the count to 2.
    container.sync(2, 3);
    player->tick(Clock::Started);
    player->tick(Clock::Suspended);
    EXPECT_EQ(container.thumbnail().pixelColor(5, 5), QColor(20, 60, 0));
    EXPECT_EQ(player->draws, 2);
}

} // namespace
