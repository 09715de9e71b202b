#include "lib/media/SoundManager.h"
#include "lib/controller/stream/CloseAllSoundCommand.h"
#include "lib/controller/stream/OpenAllSoundCommand.h"
#include "platform/media/GlobalVolume.h"
#include "support/SessionContext.h"

#include <gtest/gtest.h>

using namespace vexa;
using namespace vexa::lib;
using platform::media::GlobalVolume;

namespace {

class SoundManagerFixture : public testing::Test {
protected:
    SoundManagerFixture() { GlobalVolume::setVolume(0.6); }
    ~SoundManagerFixture() override {
        sound.setTimerService(nullptr);
        sound.globalVolume(1);
        GlobalVolume::setVolume(1);
    }
    test::SessionContext ctx;
    SoundManager& sound = SoundManager::getInstance();
};

TEST_F(SoundManagerFixture, MuteRemembersTheVolumeAndRestoreSetsItBack) {
    ctx.commands.execute<CloseAllSoundCommand>();
    EXPECT_DOUBLE_EQ(GlobalVolume::volume(), 0);
    EXPECT_DOUBLE_EQ(sound.globalVolume(), 0.6);
    ctx.commands.execute<OpenAllSoundCommand>();
    EXPECT_DOUBLE_EQ(GlobalVolume::volume(), 0.6);

    // The login road stores 1 before it restores.
    sound.globalVolume(1);
    ctx.commands.execute<OpenAllSoundCommand>();
    EXPECT_DOUBLE_EQ(GlobalVolume::volume(), 1);
}

TEST_F(SoundManagerFixture, TwoMutesInARowKeepTheSoundOffUntilTheNextLogin) {
    ctx.commands.execute<CloseAllSoundCommand>();
    ctx.commands.execute<CloseAllSoundCommand>();
    EXPECT_DOUBLE_EQ(sound.globalVolume(), 0);
    ctx.commands.execute<OpenAllSoundCommand>();
    EXPECT_DOUBLE_EQ(GlobalVolume::volume(), 0);
}

TEST_F(SoundManagerFixture, ANonNumberVolumeChangesNothingAndAFadeMovesInSteps) {
    sound.setGlobalVolume(std::numeric_limits<double>::quiet_NaN());
    EXPECT_DOUBLE_EQ(GlobalVolume::volume(), 0.6);

    sound.setGlobalVolume(0.2, 1); // no clock: at once
    EXPECT_DOUBLE_EQ(GlobalVolume::volume(), 0.2);

    sound.setTimerService(ctx.timers);
    sound.setGlobalVolume(1, 1);
    EXPECT_DOUBLE_EQ(GlobalVolume::volume(), 0.2);
    ctx.timers->advance(500);
    EXPECT_NEAR(GlobalVolume::volume(), 0.6, 1e-9);
    ctx.timers->advance(500);
    EXPECT_DOUBLE_EQ(GlobalVolume::volume(), 1);
    EXPECT_EQ(ctx.timers->pendingCount(), 0);
    sound.setGlobalVolume(0.5, 1);
    sound.setGlobalVolume(0.3);
    ctx.timers->advance(2000);
    EXPECT_DOUBLE_EQ(GlobalVolume::volume(), 0.3) << "setting at once ends a fade";
}

} // namespace
