/*
 * Checks the shared SoundManager in two parts: the overall output volume, which the mute and
 * unmute commands also drive, and the registry of named sounds, which play through fakes. The
 * manager is a singleton that outlives each test, so both fixtures clear their state in their
 * destructors. Fades run on manual timers, so a test advances the time itself and reads the volume
 * in between.
 */
#include "lib/media/SoundManager.h"
#include "lib/controller/stream/CloseAllSoundCommand.h"
#include "lib/controller/stream/OpenAllSoundCommand.h"
#include "platform/media/GlobalVolume.h"
#include "support/SessionContext.h"
#include "support/media/FakeSound.h"

#include <gtest/gtest.h>

using namespace vexa;
using namespace vexa::lib;
using platform::media::GlobalVolume;

namespace {

class SoundManagerFixture : public testing::Test {
protected:
    SoundManagerFixture() {
        // The output is attached before its volume is set, because attaching can push the
        // manager's own volume onto it, as the test with the later output shows.
        sound.setGlobalSound(output);
        output->setVolume(0.6);
    }
    ~SoundManagerFixture() override {
        // The timers belong to this fixture's session, so the manager must let go of them here.
        // The next two calls reset separate values: the one-argument globalVolume sets the
        // remembered volume, and setGlobalVolume sets the output itself.
        sound.setTimerService(nullptr);
        sound.globalVolume(1);
        sound.setGlobalVolume(1);
    }
    double volume() const { return output->volume(); }

    test::SessionContext ctx;
    std::shared_ptr<GlobalVolume> output = std::make_shared<GlobalVolume>(); // the devices' volume
    SoundManager& sound = SoundManager::getInstance();
};

TEST_F(SoundManagerFixture, MuteRemembersTheVolumeAndRestoreSetsItBack) {
    // Muting stores the output's current 0.6 in the manager and then sets the output to 0.
    // Unmuting copies the stored value back.
    ctx.commands.execute<CloseAllSoundCommand>();
    EXPECT_DOUBLE_EQ(volume(), 0);
    EXPECT_DOUBLE_EQ(sound.globalVolume(), 0.6);
    ctx.commands.execute<OpenAllSoundCommand>();
    EXPECT_DOUBLE_EQ(volume(), 0.6);

    // The login road stores 1 before it restores.
    sound.globalVolume(1);
    ctx.commands.execute<OpenAllSoundCommand>();
    EXPECT_DOUBLE_EQ(volume(), 1);
}

TEST_F(SoundManagerFixture, AMuteBeforeTheOutputIsMadeHoldsOnTheOutput) {
    ctx.commands.execute<CloseAllSoundCommand>();
    auto later = std::make_shared<GlobalVolume>();
    // The manager is muted at this point, so the new output takes over the 0. The remembered 0.6
    // is not lost, and the unmute applies it to the new output only.
    sound.setGlobalSound(later);
    EXPECT_DOUBLE_EQ(later->volume(), 0) << "the new output starts muted";
    ctx.commands.execute<OpenAllSoundCommand>();
    EXPECT_DOUBLE_EQ(later->volume(), 0.6);
    EXPECT_DOUBLE_EQ(volume(), 0) << "the output given up is no longer driven";
    // The fixture's destructor resets whichever output is attached, so the first one is put back.
    sound.setGlobalSound(output);
}

TEST_F(SoundManagerFixture, TwoMutesInARowKeepTheSoundOffUntilTheNextLogin) {
    ctx.commands.execute<CloseAllSoundCommand>();
    // The second mute reads an output that is already at 0 and stores that over the 0.6. The
    // unmute then has only 0 to restore, until something stores another volume.
    ctx.commands.execute<CloseAllSoundCommand>();
    EXPECT_DOUBLE_EQ(sound.globalVolume(), 0);
    ctx.commands.execute<OpenAllSoundCommand>();
    EXPECT_DOUBLE_EQ(volume(), 0);
}

TEST_F(SoundManagerFixture, ANonNumberVolumeChangesNothingAndAFadeMovesInSteps) {
    // NaN fails every comparison, so an ordinary range check might let it through. The volume must
    // stay as it was.
    sound.setGlobalVolume(std::numeric_limits<double>::quiet_NaN());
    EXPECT_DOUBLE_EQ(volume(), 0.6);

    sound.setGlobalVolume(0.2, 1); // no clock: at once
    EXPECT_DOUBLE_EQ(volume(), 0.2);

    sound.setTimerService(ctx.timers);
    // The fade goes from 0.2 to 1 in one second and leaves the volume alone until time passes.
    // Halfway it has covered half of 0.8, so it stands at 0.6.
    sound.setGlobalVolume(1, 1);
    EXPECT_DOUBLE_EQ(volume(), 0.2);
    ctx.timers->advance(500);
    EXPECT_NEAR(volume(), 0.6, 1e-9);
    ctx.timers->advance(500);
    EXPECT_DOUBLE_EQ(volume(), 1);
    // A finished fade must leave no timer running.
    EXPECT_EQ(ctx.timers->pendingCount(), 0);
    sound.setGlobalVolume(0.5, 1);
    sound.setGlobalVolume(0.3);
    // The time runs well past the end of the replaced fade, so a leftover tick would have moved
    // the volume towards 0.5.
    ctx.timers->advance(2000);
    EXPECT_DOUBLE_EQ(volume(), 0.3) << "setting at once ends a fade";
}

class SoundRegistry : public testing::Test {
protected:
    ~SoundRegistry() override {
        // Sounds, factory and timers are all released here because the manager outlives the test.
        // The factory set in one test captures a local list by reference, so it must not stay
        // registered.
        sound.removeAllSounds();
        sound.setSoundFactory(nullptr);
        sound.setTimerService(nullptr);
    }
    // Registers a fake under the name and hands it back.
    test::FakeSound* add(const QString& name) {
        // The pointer is filled in while addLibrarySound runs the factory. The manager owns the
        // fake, so the result is valid only while the name stays registered. It is null if the
        // name was refused.
        test::FakeSound* made = nullptr;
        EXPECT_TRUE(sound.addLibrarySound(
            [&made] {
                auto s = std::make_unique<test::FakeSound>();
                made = s.get();
                return s;
            },
            name));
        return made;
    }
    static QStringList names(const QList<std::shared_ptr<SoundManager::SoundEntry>>& entries) {
        QStringList out;
        for (const auto& e : entries)
            out << e->name;
        return out;
    }
    test::SessionContext ctx;
    SoundManager& sound = SoundManager::getInstance();
};

TEST_F(SoundRegistry, ANameIsRegisteredOnceAndEntriesKeepTheirOrder) {
    auto* a = add("click");
    add("bell");
    const auto first = sound.getSoundObject("click");
    bool made = false;
    EXPECT_FALSE(sound.addLibrarySound(
        [&made] {
            made = true;
            return std::make_unique<test::FakeSound>();
        },
        "click"));
    EXPECT_FALSE(made) << "no sound is made for a name that exists";
    EXPECT_EQ(sound.getSoundObject("click"), first);
    EXPECT_EQ(sound.getSoundObject("click").get(), a);
    EXPECT_EQ(names(sound.sounds()), (QStringList{"click", "bell"}));
    // This reference does not keep the entry alive, so it is read before "click" is removed
    // further down.
    const auto& entry = *sound.sounds().first();
    EXPECT_TRUE(entry.paused);
    EXPECT_FALSE(entry.pausedByAll);
    EXPECT_EQ(entry.volume, 1);
    EXPECT_EQ(entry.loops, 0);

    // Names that are not registered: nothing happens.
    sound.playSound("nothing");
    sound.pauseSound("nothing");
    sound.fadeSound("nothing");
    EXPECT_EQ(sound.getSoundObject("nothing"), nullptr);
    EXPECT_FALSE(sound.isSoundPaused("nothing"));
    EXPECT_EQ(sound.getSoundVolume("nothing"), 0);

    sound.removeSound("click");
    EXPECT_EQ(names(sound.sounds()), QStringList{"bell"});
    // The name is free again after removeSound, so the factory runs and a new entry is made.
    EXPECT_TRUE(sound.addLibrarySound([] { return std::make_unique<test::FakeSound>(); }, "click"))
        << "a removed name can be registered again";
    sound.removeAllSounds();
    EXPECT_TRUE(sound.sounds().isEmpty());
    EXPECT_EQ(sound.getSoundObject("bell"), nullptr);
}

TEST_F(SoundRegistry, APausedSoundResumesWhereItStoppedAndAPlayingOneStartsAnew) {
    auto* s = add("music");
    // The arguments are volume, start time in milliseconds and loops. The start time of 200 has no
    // effect here because the entry still counts as paused.
    sound.playSound("music", 0.5, 200, 2);
    ASSERT_EQ(s->plays.size(), 1);
    // A new entry counts as paused at position 0, so its first play starts there.
    EXPECT_EQ(s->plays[0].startMs, 0);
    EXPECT_EQ(s->plays[0].loops, 2);
    EXPECT_EQ(sound.getSoundVolume("music"), 0.5);
    EXPECT_FALSE(sound.isSoundPaused("music"));

    // The position is set on the fake before the pause, which is when the manager takes it over as
    // the place to resume from.
    s->setPosition(700);
    sound.pauseSound("music");
    EXPECT_TRUE(sound.isSoundPaused("music"));
    EXPECT_EQ(s->stops, 1);
    sound.playSound("music");
    EXPECT_EQ(s->plays.last().startMs, 700) << "a paused sound resumes at its position";

    s->setPosition(900);
    // The sound is still playing, so its position of 900 is ignored and the given start time of 50
    // is used.
    sound.playSound("music", 1, 50);
    EXPECT_EQ(s->plays.last().startMs, 50) << "a playing sound starts a new playback from the start time";
    EXPECT_EQ(s->stops, 1) << "the earlier playback is not stopped";

    s->setPosition(1200);
    sound.stopSound("music");
    sound.playSound("music");
    EXPECT_EQ(s->plays.last().startMs, 1200) << "a stopped sound resumes at its position too";
    EXPECT_EQ(sound.getSoundPosition("music"), 1200);
    EXPECT_EQ(sound.getSoundDuration("music"), 1500);
}

TEST_F(SoundRegistry, TheAllOperationsMarkOnlyPlayingSoundsAndPlayBackOnlyTheMarked) {
    auto* a = add("a");
    auto* b = add("b");
    auto* c = add("c");
    sound.playSound("a");
    sound.playSound("b");

    // Only "a" and "b" are playing, so only they get the mark that playAllSounds(true) looks for.
    sound.pauseAllSounds();
    EXPECT_TRUE(sound.isSoundPausedByAll("a"));
    EXPECT_TRUE(sound.isSoundPausedByAll("b"));
    EXPECT_FALSE(sound.isSoundPausedByAll("c")) << "a sound that was not playing is not marked";
    EXPECT_FALSE(a->playing);
    EXPECT_FALSE(b->playing);

    sound.playAllSounds(true);
    EXPECT_TRUE(a->playing);
    EXPECT_TRUE(b->playing);
    EXPECT_TRUE(c->plays.isEmpty()) << "only the marked ones play again";
    EXPECT_FALSE(sound.isSoundPausedByAll("a")) << "playing clears the mark";

    sound.stopAllSounds(false);
    EXPECT_FALSE(a->playing);
    EXPECT_FALSE(sound.isSoundPausedByAll("a")) << "without the flag nothing is marked";
    sound.playAllSounds();
    EXPECT_EQ(c->plays.size(), 1) << "without the flag every sound plays";
    // Three playbacks: the single play at the start, the one for marked sounds and the one for
    // every sound.
    EXPECT_EQ(a->plays.size(), 3);
}

TEST_F(SoundRegistry, MuteKeepsEachVolumeForTheUnmuteAndAFadeMovesTheChannelInSteps) {
    auto* a = add("a");
    auto* b = add("b");
    sound.playSound("a", 0.8);
    sound.playSound("b", 0.4);
    // Muting sets the channels to 0 but leaves each entry's own volume alone, which is why the
    // unmute can bring back 0.8 and 0.4 separately.
    sound.muteAllSounds();
    EXPECT_EQ(a->volume(), 0);
    EXPECT_EQ(b->volume(), 0);
    sound.unmuteAllSounds();
    EXPECT_DOUBLE_EQ(a->volume(), 0.8);
    EXPECT_DOUBLE_EQ(b->volume(), 0.4);

    sound.setSoundVolume("a", 0.3);
    EXPECT_DOUBLE_EQ(sound.getSoundVolume("a"), 0.3);
    sound.unmuteAllSounds();
    EXPECT_DOUBLE_EQ(a->volume(), 0.8) << "the channel volume is set, the entry's stays";

    sound.setTimerService(ctx.timers);
    // The fade starts from the channel's 0.8 and takes one second, so it stands at 0.4 after half
    // of it.
    sound.fadeSound("a", 0, 1);
    ctx.timers->advance(500);
    EXPECT_NEAR(a->volume(), 0.4, 1e-9);
    ctx.timers->advance(500);
    EXPECT_DOUBLE_EQ(a->volume(), 0);
    EXPECT_EQ(ctx.timers->pendingCount(), 0);
}

TEST_F(SoundRegistry, AnExternalSoundThatFailsToLoadTellsItsNameAndLeavesTheRegistry) {
    QList<test::FakeSound*> made;
    // The list holds plain pointers in the order of creation, while the manager owns the sounds.
    sound.setSoundFactory([&made] {
        auto s = std::make_unique<test::FakeSound>();
        made << s.get();
        return s;
    });
    QStringList failed;
    EXPECT_TRUE(sound.addExternalSound("sounds/notice.wav", "notice", 1000, false,
                                       [&failed](const QString& name) { failed << name; }));
    EXPECT_TRUE(sound.addExternalSound("sounds/bell.wav", "bell"));
    EXPECT_FALSE(sound.addExternalSound("sounds/other.wav", "notice"));
    // The refused third call used a name that was taken and made no sound, so only two exist.
    ASSERT_EQ(made.size(), 2);
    EXPECT_EQ(made[0]->loadedFrom, "sounds/notice.wav");
    // The second call gave no buffer time, so this is the default.
    EXPECT_EQ(made[1]->loadBufferMs, 1000);
    EXPECT_TRUE(sound.isSoundPaused("notice"));

    made[0]->fail();
    EXPECT_EQ(failed, QStringList{"notice"});
    EXPECT_EQ(sound.getSoundObject("notice"), nullptr);
    made[1]->fail(); // no callback: removed all the same
    EXPECT_TRUE(sound.sounds().isEmpty());
}

} // namespace
