/*
 * Plays one shared video file through the real commands, file table and player model, with a
 * scripted engine in place of the decoder. Server states and media events go in over the bus,
 * while manifests, ticks and errors come in from the engine. Tests then compare the engine's
 * recorded calls, the stored file record and the events heard. Reading the calls also empties the
 * record, so each check covers what happened since the previous one. Two parameterised suites
 * cover the server states and the player's own seek rule.
 */
#include "lib/constants/AlertConstants.h"
#include "lib/constants/FileType.h"
#include "lib/constants/MediaStatus.h"
#include "lib/controller/media/CloseMediaCommand.h"
#include "lib/controller/media/MediaErrorCommand.h"
#include "lib/controller/media/MediaLoadedCommand.h"
#include "lib/controller/media/MediaStreemCommand.h"
#include "lib/controller/media/MediaTimeCommand.h"
#include "lib/controller/media/MediaTotalTimeCommand.h"
#include "lib/controller/media/OpenMediaCommand.h"
#include "lib/controller/media/ReFileSyncMediaStateCommand.h"
#include "lib/controller/media/SyncMediaCommand.h"
#include "lib/events/AlertEvent.h"
#include "lib/events/MediaEvent.h"
#include "lib/events/MediaPlayerEvent.h"
#include "lib/events/MediaStreamEvent.h"
#include "lib/events/NetStreamEvent.h"
#include "lib/events/packer/file/PackFileSyncMediaStateEvent.h"
#include "lib/events/packer/file/PackFileToServerSyncMediaStateEvent.h"
#include "lib/events/packer/file/PackFileToServerUpdateMediaStateEvent.h"
#include "lib/file/FileModel.h"
#include "lib/model/HLSModel.h"
#include "lib/service/parse/file/MediaVO.h"
#include "lib/utils/LanguageUtil.h"
#include "platform/StageReference.h"

#include "MediaSessionFixture.h"
#include "support/LogCapture.h"
#include "support/QtPrinters.h"
#include "support/media/ScriptedHlsEngine.h"

#include <QDomDocument>
#include <gtest/gtest.h>
#include <limits>

using namespace vexa::lib;
using vexa::platform::media::HlsState;
using vexa::test::EventRecorder;
using vexa::test::MediaSession;
using vexa::test::ScriptedHlsEngine;

namespace {

constexpr int kFile = 77;
constexpr int kTeacher = 1001;
constexpr int kStudent = 3001;
// Built from three parts: the media base ending in vod/, the fixed _definst_ segment and the
// file's path. The path course/mp4:lesson1 has its mp4: prefix moved to the front, giving
// mp4:course/lesson1, and playlist.m3u8 closes the address.
const QString kPlaylist =
    QStringLiteral("http://127.0.0.1:8088/vod/_definst_/mp4:course/lesson1/playlist.m3u8");

// A student in the main room, the teacher who opened video file 77, the file table, the player on a
// scripted engine and the bindings of the shared media file.
class Playback : public testing::Test {
protected:
    Playback() {
        // The language table gets a single entry, 574, whose text the player error test expects to
        // find in its alert.
        QDomDocument doc;
        doc.setContent(
            QStringLiteral("<root><content id=\"574\" str=\"小泽播放遇到了未知错误，请稍后再试~\"/></root>"));
        LanguageUtil::getInstance().initData(doc);
        // The stage is registered through a static call, so it has to be withdrawn again before
        // the window is destroyed.
        vexa::platform::StageReference::setStage(&stage);

        auto& in = s.ctx.injector;
        in.mapSingletonOf<IFileModel, FileModel>();
        // The injector hands out this very engine, so what the player model calls on it can be
        // read in the tests.
        in.mapValue<vexa::platform::media::IHlsEngine>(engine);
        in.mapSingletonOf<IMediaStreamModel, HLSModel>();
        auto& map = s.ctx.commands;
        // Four event types lead to the same command, which therefore has to tell them apart by the
        // event's type.
        for (const QString& type : {MediaStreamEvent::SEEK, MediaStreamEvent::PAUSE, MediaStreamEvent::REMUSE,
                                    MediaStreamEvent::VOLUME})
            map.mapEvent<MediaStreemCommand, MediaStreamEvent>(type);
        map.mapEvent<OpenMediaCommand, MediaEvent>(MediaEvent::OPEN);
        map.mapEvent<CloseMediaCommand, MediaEvent>(MediaEvent::CLOSE);
        map.mapEvent<SyncMediaCommand, MediaEvent>(MediaEvent::SYNC);
        map.mapEvent<ReFileSyncMediaStateCommand, PackFileSyncMediaStateEvent>(
            PackFileSyncMediaStateEvent::SYNC_MEDIA_STATE);
        map.mapEvent<MediaTotalTimeCommand, NetStreamEvent>(NetStreamEvent::DURATION);
        map.mapEvent<MediaLoadedCommand, MediaStreamEvent>(MediaStreamEvent::LOADED);
        map.mapEvent<MediaTimeCommand, MediaStreamEvent>(MediaStreamEvent::TIME);
        map.mapEvent<MediaErrorCommand, MediaStreamEvent>(MediaStreamEvent::ERROR);

        s.addTeacher(kTeacher);
        // The base has to be set before a file is opened, because the playlist address is built
        // from it.
        files()->setMediapath(QStringLiteral("http://127.0.0.1:8088/vod/"));
        file->id = kFile;
        file->fileType = FileType::VIDEO;
        file->pathUrl = QStringLiteral("course/mp4:lesson1");
        // The opener is the teacher. A test that logs in as the student is therefore a follower,
        // whose ticks must not overwrite the stored position.
        file->openUserId = kTeacher;
        file->roomIds = {QStringLiteral("1")};
        // The table works on this shared record, so tests can read status, seekTime and loaded
        // straight from file.
        files()->initFiles({file});
    }

    // The destructor body runs before the members are destroyed, so the static reference is gone
    // before the window is.
    ~Playback() override { vexa::platform::StageReference::reset(); }

    std::shared_ptr<IFileModel> files() { return s.get<IFileModel>(); }
    RoomVOPtr room() { return s.get<IRoomModel>()->getRoomById(1); }
    // The constructor adds the teacher but sets no own user, so a test has to call this before it
    // sends events.
    void self(int id, int role = UserRoleType::MEMBER) { s.addSelf({id, role, 1}); }

    // Takes the way of a state message from the server: the packet is filled and dispatched on the
    // bus. A file that is not yet loaded is opened by it when the status is a playing or paused
    // one.
    void serverState(int status, double seekTime) {
        PackFileCmdOt_4 state;
        state.id = kFile;
        state.status = status;
        state.seekTime = seekTime;
        state.openUserId = kTeacher;
        s.ctx.bus.dispatchEvent(
            PackFileSyncMediaStateEvent(PackFileSyncMediaStateEvent::SYNC_MEDIA_STATE, state));
    }
    // Opens the file directly, without a server state, so no status or position comes with the
    // request.
    void open() {
        MediaEvent event(MediaEvent::OPEN);
        event.fileId = kFile;
        s.ctx.bus.dispatchEvent(event);
    }
    // Opened, the manifest of a 10 s video read and the player at `at`, the engine's calls dropped.
    void playingAt(double at) {
        // The order matters: the play state opens the file, the manifest supplies the duration and
        // the tick then sets the position. The final take drops the calls of this preparation, so
        // a test sees only its own.
        serverState(MediaStatus::MEDIA_PLAY, 0);
        engine->manifest(10, 320, 240);
        engine->time(at);
        engine->take();
    }

    QQuickWindow stage;
    MediaSession s;
    std::shared_ptr<ScriptedHlsEngine> engine = std::make_shared<ScriptedHlsEngine>();
    std::shared_ptr<MediaVO> file = std::make_shared<MediaVO>();
};

TEST_F(Playback, OpeningLoadsThePlaylistTheFileTableBuildsAndTheManifestStartsItAtTheStoredState) {
    self(kStudent);
    EventRecorder heard(s.ctx.bus,
                        {NetStreamEvent::DURATION, MediaPlayerEvent::OPEN, MediaStreamEvent::LOADED});
    serverState(MediaStatus::MEDIA_PAUSE, 3.5); // not loaded: the sync opens the file
    // One state message both makes the file the room's focus and starts the load.
    EXPECT_EQ(room()->focusMediaId, kFile);
    EXPECT_EQ(engine->loaded.toString(), kPlaylist);
    EXPECT_EQ(s.get<IMediaStreamModel>()->id(), QStringLiteral("77"));
    EXPECT_TRUE(engine->hardwareDecoding);
    EXPECT_DOUBLE_EQ(engine->maxBufferLength, 60);
    // Loading has only been asked for at this point. The file counts as loaded once the manifest
    // has arrived.
    EXPECT_FALSE(file->loaded);
    // Drops the load call, so the later check starts with what the manifest causes.
    engine->take();

    engine->manifest(12.5, 320, 240);
    // The progress bar's notice comes from inside the duration's command, so it is heard first.
    EXPECT_EQ(heard.types(),
              (QStringList{MediaPlayerEvent::OPEN, NetStreamEvent::DURATION, MediaStreamEvent::LOADED}));
    EXPECT_DOUBLE_EQ(file->totalTime, 12.5);
    EXPECT_TRUE(file->loaded);
    const auto* loaded = heard.last<MediaStreamEvent>(MediaStreamEvent::LOADED);
    EXPECT_EQ(loaded->info.value(QStringLiteral("width")).toInt(), 320);
    EXPECT_EQ(loaded->info.value(QStringLiteral("height")).toInt(), 240);
    // The event carries the sink as a plain pointer in a std::any, and the cast has to name
    // exactly that type.
    EXPECT_EQ(std::any_cast<QVideoSink*>(loaded->value), &engine->sink);
    EXPECT_FALSE(heard.last<MediaPlayerEvent>(MediaPlayerEvent::OPEN)->showSyncBtn); // not the opener
    // Started, then the paused state applied with its jump.
    EXPECT_EQ(engine->take(),
              (QStringList{QStringLiteral("play"), QStringLiteral("seek 3.5"), QStringLiteral("pause")}));
}

TEST_F(Playback, ABurstOfStatesLoadsOnceAndOnlyStatesOfAPlayingOrPausedFileOpenIt) {
    self(kStudent);
    for (int status : {MediaStatus::MEDIA_PLAY_END, MediaStatus::MEDIA_SEEK, 0})
        serverState(status, 1);
    EXPECT_TRUE(engine->take().isEmpty()) << "an ended or unknown state opens nothing";

    // No manifest arrives during the burst, so the file is not yet marked as loaded while these
    // states come in. The single load shows that a load under way is not started again.
    for (int status : {MediaStatus::MEDIA_PLAY, MediaStatus::MEDIA_PAUSE, MediaStatus::MEDIA_SEEK_PLAY,
                       MediaStatus::MEDIA_SEEK_PAUSE, MediaStatus::MEDIA_PLAY})
        serverState(status, 2);
    EXPECT_EQ(engine->take(), QStringList{QStringLiteral("load ") + kPlaylist});

    // Closed, the next play state loads it again.
    serverState(MediaStatus::MEDIA_CLOSE, 0);
    serverState(MediaStatus::MEDIA_PLAY, 0);
    EXPECT_EQ(engine->take(), (QStringList{QStringLiteral("close"), QStringLiteral("load ") + kPlaylist}));
}

// One server state and its result. The stored status can differ from the one sent: 3 is kept as 1
// and 4 as 2, because the jump is done once and only playing or paused remains.
struct StateCase {
    const char* name;
    int status;
    double seekTime;
    QStringList engineCalls; // after the state, the player at 5.0 s of 10 s
    int storedStatus;
    double storedSeek;
};

class ServerState : public Playback, public testing::WithParamInterface<StateCase> {};

TEST_P(ServerState, MovesThePlayerAsTheStatusAsks) {
    const StateCase& c = GetParam();
    self(kStudent);
    // The player has to be under way first, since a state for a file that is not loaded would open
    // it instead of moving it.
    playingAt(5.0);
    serverState(c.status, c.seekTime);
    EXPECT_EQ(engine->take(), c.engineCalls) << c.name;
    EXPECT_EQ(file->status, c.storedStatus) << c.name;
    EXPECT_DOUBLE_EQ(file->seekTime, c.storedSeek) << c.name;
}

// A value that is not a number compares false with everything, so range checks alone would let it
// through. It needs its own case.
const double kNaN = std::numeric_limits<double>::quiet_NaN();
const double kInf = std::numeric_limits<double>::infinity();

// The player stands at 5.0 s of 10 s in each row. Pausing at 6 is 1 s away and jumps, while 5.1 is
// 0.1 s away, inside the 0.2 s tolerance, so only the pause follows and 5.1 is still stored. 99 is
// cut to 10 before it is used and stored. Infinity becomes 0 and not the end, so it is not treated
// as a large position. Closing stores 0 whatever position was sent.
INSTANTIATE_TEST_SUITE_P(
    All, ServerState,
    testing::Values(
        StateCase{"play from 0 restarts and resumes", 1, 0, {"seek 0", "resume"}, 1, 0},
        StateCase{"play elsewhere only resumes", 1, 4, {"resume"}, 1, 4},
        StateCase{"pause jumps to the position and pauses", 2, 6, {"seek 6", "pause"}, 2, 6},
        StateCase{"pause within 0.2 s does not jump", 2, 5.1, {"pause"}, 2, 5.1},
        StateCase{"jump and play is stored as play", 3, 7, {"seek 7"}, 1, 7},
        StateCase{"jump and pause is stored as pause and waits for the tick", 4, 8, {"seek 8"}, 2, 8},
        StateCase{"end jumps to its position", 5, 10, {"seek 10"}, 5, 10},
        StateCase{"close closes the focused file", 6, 3, {"close"}, 6, 0},
        StateCase{"seek state is only stored", 7, 2, {}, 7, 2},
        StateCase{"a position beyond the end is clamped to it", 2, 99, {"seek 10", "pause"}, 2, 10},
        StateCase{"a position that is no number is the start", 2, kNaN, {"seek 0", "pause"}, 2, 0},
        StateCase{"an endless position is the start", 2, kInf, {"seek 0", "pause"}, 2, 0},
        StateCase{"a position before the start is the start", 2, -3, {"seek 0", "pause"}, 2, 0}));

TEST_F(Playback, APausedFileIsHeldAtItsPositionByTheTicks) {
    self(kStudent);
    playingAt(5.0);
    // This state is stored as paused at 8 but issues only the jump. The pause itself is left to
    // the ticks that follow.
    serverState(MediaStatus::MEDIA_SEEK_PAUSE, 8);
    EXPECT_EQ(engine->take(), QStringList{QStringLiteral("seek 8")});
    // 7.0 is 1 s short of 8, more than the tolerance of 0.2 s, so the jump is repeated. At 7.9 the
    // distance is 0.1 s and the player is paused.
    engine->time(7.0); // the jump is not there yet: sent back
    EXPECT_EQ(engine->take(), QStringList{QStringLiteral("seek 8")});
    engine->time(7.9); // within 0.2 s: paused there
    EXPECT_EQ(engine->take(), QStringList{QStringLiteral("pause")});
    EXPECT_DOUBLE_EQ(file->seekTime, 8) << "a follower's ticks leave the teacher's position";
}

TEST_F(Playback, ATickWithinAFifthOfASecondOfTheEndEndsTheFileAndTheBarReadsTheWholeDuration) {
    self(kStudent, UserRoleType::AUDITOR); // a role without the file-play right
    playingAt(5.0);
    // No tick reports -1, so the later 10 has to come from an event.
    double drawnAt = -1;
    // Registered after the fixture bound the time command to the same event. For the 9.81 tick it
    // must read 10, the whole duration, and not the time the engine gave.
    s.ctx.bus.addEventListener(MediaStreamEvent::TIME, [&](const vexa::fw::Event& e) {
        drawnAt = static_cast<const MediaStreamEvent&>(e).time;
    });
    EventRecorder heard(s.ctx.bus, {MediaPlayerEvent::SHOW_END, MediaPlayerEvent::UPDATE_BTN_STATUS,
                                    PackFileToServerSyncMediaStateEvent::SYNC_MEIDA_STATE});
    // 10 minus 9.79 leaves 0.21 s, just over the limit of 0.2 s, so the file plays on.
    engine->time(9.79);
    EXPECT_EQ(file->status, MediaStatus::MEDIA_PLAY);
    EXPECT_EQ(heard.count(MediaPlayerEvent::SHOW_END), 0);
    EXPECT_TRUE(engine->take().isEmpty());

    // 10 minus 9.81 leaves 0.19 s, which counts as the end: the player is paused and the status
    // becomes ended.
    engine->time(9.81);
    EXPECT_EQ(file->status, MediaStatus::MEDIA_PLAY_END);
    EXPECT_EQ(engine->take(), QStringList{QStringLiteral("pause")});
    EXPECT_DOUBLE_EQ(drawnAt, 10);
    ASSERT_EQ(heard.count(MediaPlayerEvent::SHOW_END), 1);
    EXPECT_FALSE(heard.last<MediaPlayerEvent>(MediaPlayerEvent::SHOW_END)->enabledReplayBtn);
    EXPECT_EQ(heard.count(PackFileToServerSyncMediaStateEvent::SYNC_MEIDA_STATE), 0) << "no file-play right";

    // A tick away from the end while the status still says ended repeats the end notice.
    engine->time(9.0);
    EXPECT_EQ(heard.count(MediaPlayerEvent::SHOW_END), 2);
}

TEST_F(Playback, TheOpenerReportsTheEndAndEveryTenthTickWithItsOwnPosition) {
    // The local user is a second teacher, and the next line makes it the opener in place of the
    // fixture's teacher. Only then do its ticks go to the server.
    self(kTeacher + 1, UserRoleType::TEACHER);
    file->openUserId = kTeacher + 1;
    EventRecorder heard(s.ctx.bus, {PackFileToServerUpdateMediaStateEvent::UPDATE_MEDIA_STATE,
                                    PackFileToServerSyncMediaStateEvent::SYNC_MEIDA_STATE});
    // The counter starts from zero so that the tenth tick falls at a known place.
    files()->setTimeCount(0);
    playingAt(0.5); // the first acted-on tick
    // With the tick at 0.5, this loop adds nine more from 1.0 to 5.0. The tenth sends one update,
    // leaves 5.0 in the record and puts the counter back to 0.
    for (int i = 2; i <= 10; ++i)
        engine->time(0.5 * i);
    ASSERT_EQ(heard.count(PackFileToServerUpdateMediaStateEvent::UPDATE_MEDIA_STATE), 1);
    const auto* update = heard.last<PackFileToServerUpdateMediaStateEvent>(
        PackFileToServerUpdateMediaStateEvent::UPDATE_MEDIA_STATE);
    EXPECT_EQ(update->file, file) << "the opener reports the record itself";
    EXPECT_DOUBLE_EQ(file->seekTime, 5.0);
    EXPECT_EQ(files()->timeCount(), 0);

    // 0.1 s before the end, so this tick ends the file. The report carries 5, the same number the
    // state table uses for an ended file.
    engine->time(9.9);
    const auto* end = heard.last<PackFileToServerSyncMediaStateEvent>(
        PackFileToServerSyncMediaStateEvent::SYNC_MEIDA_STATE);
    ASSERT_NE(end, nullptr);
    EXPECT_EQ(end->forwardType, 5);
}

TEST_F(Playback, TicksOfAnotherFileOrBeforeTheDurationAreIgnoredAndAnUnchangedTimeIsNotReported) {
    self(kStudent);
    EventRecorder heard(s.ctx.bus, {MediaStreamEvent::TIME, MediaPlayerEvent::UPDATE_BTN_STATUS});
    open();
    // The time event still goes out, but without a duration the command cannot place the tick
    // within the file and leaves the buttons alone.
    engine->time(1.0); // no duration yet
    EXPECT_EQ(heard.count(MediaStreamEvent::TIME), 1);
    EXPECT_EQ(heard.count(MediaPlayerEvent::UPDATE_BTN_STATUS), 0);
    engine->time(1.0); // a paused player: the same time again
    EXPECT_EQ(heard.count(MediaStreamEvent::TIME), 1);

    engine->manifest(10);
    // Closes the player model directly and not through the close event, so the room's focus is not
    // cleared by a command. The next tick then belongs to no file being played.
    s.get<IMediaStreamModel>()->close(); // the player no longer plays the focused file
    engine->time(2.0);
    EXPECT_EQ(heard.count(MediaPlayerEvent::UPDATE_BTN_STATUS), 0);
}

TEST_F(Playback, AClosedFileThatIsNotFocusedIsResetAndThePlayerKeepsPlaying) {
    self(kStudent);
    playingAt(5.0);
    auto other = std::make_shared<MediaVO>();
    other->id = 78;
    other->fileType = FileType::AUDIO;
    // Loaded and at 4 s, so that the reset below can be told from the starting values.
    other->loaded = true;
    other->seekTime = 4;
    files()->addFiles({other});
    MediaEvent close(MediaEvent::CLOSE);
    close.fileId = 78;
    // The command compares the closed file with the focused one. File 78 is not in focus, so its
    // record is reset while the engine gets no call and the focus stays at 77.
    s.ctx.bus.dispatchEvent(close);
    EXPECT_FALSE(other->loaded);
    EXPECT_DOUBLE_EQ(other->seekTime, 0);
    EXPECT_EQ(other->status, MediaStatus::MEDIA_CLOSE);
    EXPECT_TRUE(engine->take().isEmpty());
    EXPECT_EQ(room()->focusMediaId, kFile);
}

TEST_F(Playback, APlayerErrorAlertsOnceAndItsButtonClosesTheFocusedFile) {
    self(kStudent);
    playingAt(5.0);
    EventRecorder alerts(s.ctx.bus, {AlertEvent::OPEN});
    // Neither the code nor the text of the failure is shown to the user. The alert takes its
    // wording from language entry 574.
    engine->fail(QStringLiteral("1"), QStringLiteral("segment not found"));
    ASSERT_EQ(alerts.count(AlertEvent::OPEN), 1);
    const AlertVOPtr vo = alerts.last<AlertEvent>(AlertEvent::OPEN)->vo;
    EXPECT_EQ(vo->depictStr, QStringLiteral("小泽播放遇到了未知错误，请稍后再试~"));
    EXPECT_EQ(vo->type, AlertConstants::REPEAT);
    EXPECT_FALSE(vo->closeIsShow);
    ASSERT_EQ(vo->typeArr.size(), 1);
    EXPECT_EQ(vo->typeArr[0].type(), AlertConstants::BUTTON_CONFIRM);
    EXPECT_TRUE(engine->take().isEmpty()) << "the error itself neither closes nor retries";

    // The callback stands for pressing confirm. Closing waits for it: the engine is closed, the
    // focus goes to 0 and the file is stored as closed.
    vo->typeArr[0].callBack()();
    EXPECT_EQ(engine->take(), QStringList{QStringLiteral("close")});
    EXPECT_EQ(room()->focusMediaId, 0);
    EXPECT_EQ(file->status, MediaStatus::MEDIA_CLOSE);
}

TEST_F(Playback, APlaylistAddressOnAnythingButAWebBaseIsRefused) {
    self(kStudent);
    for (const QString& base : {QStringLiteral("file:///etc/"), QStringLiteral("rtmp://127.0.0.1/vod/"),
                                QStringLiteral("javascript:alert(1)//"), QStringLiteral("")}) {
        // A new capture for each base, so every refusal has to write its own log line.
        vexa::test::LogCapture log;
        files()->setMediapath(base);
        open();
        EXPECT_TRUE(engine->take().isEmpty()) << qPrintable(base);
        EXPECT_GE(log.indexOf(QStringLiteral("refused playlist address")), 0) << qPrintable(base);
    }
    // The scheme is accepted in capitals and appears in lower case in the address that is loaded.
    // The same file opens here after the refusals, so a refused open must not leave it marked as
    // loading.
    files()->setMediapath(QStringLiteral("HTTPS://cdn.example.invalid/"));
    open();
    EXPECT_EQ(engine->take(),
              QStringList{QStringLiteral(
                  "load https://cdn.example.invalid/_definst_/mp4:course/lesson1/playlist.m3u8")});
}

struct SeekCase {
    const char* name;
    double at;
    double target;
    QStringList calls;
};

class PlayerSeek : public Playback, public testing::WithParamInterface<SeekCase> {};

TEST_P(PlayerSeek, MovesOnlyBeyondAFifthOfASecondAndWithinTheFile) {
    const SeekCase& c = GetParam();
    // The first number is the duration, 20 s, against which targets are limited. It is set
    // directly, so no manifest and no file record take part.
    engine->level = {20, 0, 0};
    engine->pos = c.at;
    // Called on the player model itself, below the commands, to test the seek rule alone.
    s.get<IMediaStreamModel>()->seek(c.target);
    QStringList calls = engine->take();
    // Calls other than jumps are left out, since this suite judges only whether the position moves
    // and where to.
    calls.removeIf([](const QString& call) { return !call.startsWith(QLatin1String("seek")); });
    EXPECT_EQ(calls, c.calls) << c.name;
}

// From 10.0, a target of 10.1 is within 0.2 s and stays, while 10.3 is beyond it and jumps. 25 is
// cut to 20 and -1 is raised to 0. A target that is no number is ignored here, whereas a server
// state turns it into 0 before the player is asked.
INSTANTIATE_TEST_SUITE_P(All, PlayerSeek,
                         testing::Values(SeekCase{"0.1 s away stays", 10.0, 10.1, {}},
                                         SeekCase{"0.3 s away seeks", 10.0, 10.3, {"seek 10.3"}},
                                         SeekCase{"beyond the end goes to the end", 3, 25, {"seek 20"}},
                                         SeekCase{"before the start goes to the start", 3, -1, {"seek 0"}},
                                         SeekCase{"no number stays", 3, kNaN, {}}));

} // namespace
