// The video area's own state as the player's notices leave it: the real area behind its mediator.
#include "app/view/VideoMediator.h"
#include "app/view/VideoView.h"
#include "lib/constants/MediaStatus.h"
#include "lib/events/MediaPlayerEvent.h"
#include "lib/events/NetStreamEvent.h"
#include "lib/service/parse/file/MediaVO.h"
#include "support/QtPrinters.h"
#include "support/SessionContext.h"
#include "support/ShippedTexts.h"

#include <gtest/gtest.h>

using namespace vexa;
using namespace vexa::lib;

namespace {

// Notices are dispatched on the session's bus and read back through the view's getters, so both
// the mediator's forwarding and the view's reaction are under test.
class VideoAreaStates : public testing::Test {
protected:
    VideoAreaStates() {
        // The texts are in place before any notice can ask for a label; the end label is compared
        // word for word.
        test::loadShippedTexts();
        mediator.attachContext(&ctx.injector, &ctx.bus);
        mediator.registerWith(&view, &view);
    }
    // Detaches the mediator while the view and the bus still exist.
    ~VideoAreaStates() override { mediator.remove(); }
    void status(int s) {
        auto file = std::make_shared<MediaVO>();
        file->status = s;
        MediaPlayerEvent e(MediaPlayerEvent::UPDATE_BTN_STATUS);
        e.file = file;
        ctx.bus.dispatchEvent(e);
    }
    // The argument says whether this user may replay, which is the opposite of whether the label
    // shows.
    void end(bool replay) {
        MediaPlayerEvent e(MediaPlayerEvent::SHOW_END);
        e.enabledReplayBtn = replay;
        ctx.bus.dispatchEvent(e);
    }

    test::SessionContext ctx;
    app::VideoView view;
    app::VideoMediator mediator;
};

} // namespace

TEST_F(VideoAreaStates, OnlyThePauseStatusShowsThePlayGlyph) {
    EXPECT_FALSE(view.playing()) << "a new bar shows the play glyph";
    ctx.bus.dispatchEvent(NetStreamEvent(NetStreamEvent::DURATION, {}, 12.0));
    EXPECT_TRUE(view.playing()) << "the duration switches to the pause glyph";
    struct Step {
        int status;
        bool playing;
    };
    // A pause stands before every other status so that each starts from the play glyph. Without
    // it, a status that left the glyph untouched would pass unnoticed. Even the seek-pause,
    // play-end and close statuses switch to the pause glyph.
    const Step steps[] = {{MediaStatus::MEDIA_PAUSE, false}, {MediaStatus::MEDIA_PLAY, true},
                          {MediaStatus::MEDIA_PAUSE, false}, {MediaStatus::MEDIA_SEEK_PLAY, true},
                          {MediaStatus::MEDIA_PAUSE, false}, {MediaStatus::MEDIA_SEEK_PAUSE, true},
                          {MediaStatus::MEDIA_PAUSE, false}, {MediaStatus::MEDIA_PLAY_END, true},
                          {MediaStatus::MEDIA_PAUSE, false}, {MediaStatus::MEDIA_CLOSE, true},
                          {MediaStatus::MEDIA_PAUSE, false}, {MediaStatus::MEDIA_SEEK, true}};
    for (const Step& s : steps) {
        status(s.status);
        EXPECT_EQ(view.playing(), s.playing) << "status " << s.status;
    }
}

TEST_F(VideoAreaStates, TheEndLabelShowsOnlyToThoseWhoCannotReplay) {
    end(true);
    EXPECT_FALSE(view.endVisible()) << "the file-play right replays instead";
    end(false);
    EXPECT_TRUE(view.endVisible());
    EXPECT_EQ(view.endText(), QStringLiteral("媒体播放已结束"));
    ctx.bus.dispatchEvent(MediaPlayerEvent(MediaPlayerEvent::REMOVE_END));
    EXPECT_FALSE(view.endVisible());
    // Puts the label up again, so that the next notice has something to take down.
    end(false);
    end(true);
    EXPECT_FALSE(view.endVisible()) << "a later end notice with the right takes it down";
}
