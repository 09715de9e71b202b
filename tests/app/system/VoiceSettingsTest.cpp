/*
 * Runs the application's commands on a real event bus with a recording microphone, camera and
 * socket, and checks where voice settings end up. Server replies and notices are dispatched as
 * events; the tests then read the device calls, the stored record of each user, the frames sent
 * and the events raised in answer. The fixture signs in user 56 as a member of room 1, and most
 * tests count on that user. The later tests cover switching speech for a whole room by role, and
 * the setting word whose bits open or close the room chooser.
 */
#include "app/controller/BootstrapCommands.h"
#include "app/model/UIModel.h"
#include "lib/constants/UserRoleType.h"
#include "lib/events/AlertEvent.h"
#include "lib/events/NetStreamSettingEvent.h"
#include "lib/events/TopStatusContainerEvent.h"
#include "lib/events/UserAudioEvent.h"
#include "lib/events/packer/meeting/PackMeetingEvent.h"
#include "lib/events/packer/system/PackSystemEvent.h"
#include "lib/events/packer/system/PackSystemGetVoiceSettingEvent.h"
#include "lib/events/packer/system/PackSystemSyncSettingEvent.h"
#include "lib/events/packer/user/PackUserSynAuthEvent.h"
#include "lib/model/ICamModel.h"
#include "lib/model/IMicMode.h"
#include "lib/model/vo/AudioSettingVO.h"
#include "lib/model/vo/GlobalSettingVO.h"
#include "lib/service/parse/system/PackSystemOut_16.h"
#include "support/JoinRoadContext.h"
#include "support/QtPrinters.h"
#include "support/media/ToneMicrophone.h"

#include <QtEndian>
#include <cmath>
#include <gtest/gtest.h>

using namespace vexa;
using namespace vexa::lib;
using test::JoinRoadContext;

namespace {

// Keeps every setting key and value in order; has a microphone unless told otherwise.
class RecordingMic final : public IMicMode {
public:
    platform::media::IMicrophone* getMic(int) override { return present ? &tone : nullptr; }
    // QVariant turns numbers and flags into text, so a gain of 80 is kept as "mic.gain=80" and a
    // flag as "true" or "false". Tests can then compare the whole sequence as plain strings.
    void micSetting(const QString& key, const QVariant& value) override {
        settings << key + u'=' + value.toString();
    }
    void nullMic() override {}
    // Read at each getMic call, so a test can take the microphone away after the set-up, as long
    // as it does so before the login.
    bool present = true;
    test::ToneMicrophone tone{QStringLiteral("Tone mic")};
    QStringList settings;
};

class RecordingCam final : public ICamModel {
public:
    platform::media::ICamera* getCam(const QString&) override { return nullptr; }
    void setKeyFrameInterval(int, const QString&) override {}
    int getKeyFrameInterval(const QString&) const override { return -1; }
    void setMode(int, int, double, bool, const QString&) override {}
    // The only camera call that leaves a trace; the tests compare this list to see which qualities
    // were passed on.
    void setQuality(int quality, const QString&) override { qualities << quality; }
    QList<int> qualities;
};

class VoiceSettings : public testing::Test {
protected:
    // Interfaces are mapped before the commands are started, so that commands asking the injector
    // for them get the recording versions. The defaults are in place before any login, because the
    // own record is first made from them.
    void SetUp() override {
        ctx.injector.mapSingletonOf<app::IUIModel, app::UIModel>();
        ctx.injector.mapValue<IMicMode>(mic);
        ctx.injector.mapValue<ICamModel>(cam);
        app::BootstrapCommands::run(ctx.commands);
        auto defaults = std::make_shared<AudioSettingVO>();
        defaults->volume = 80;
        defaults->noiseLevel = -20;
        defaults->quality = 6;
        defaults->isEchoSuppression = true;
        defaults->videoQuality = 70;
        defaults->fluent = 0;
        defaults->enhancedOptionMode = QStringLiteral("fullDuplex");
        ctx.settings()->initAudioSettingConfig(defaults);
        ctx.signIn(56, UserRoleType::MEMBER, 1);
    }
    // Stands for the server's answer to the meeting login of user 56. Calling it a second time
    // plays a reconnection, since the stored settings stay in the context between the calls.
    void meetingReply() {
        PackMeetingObj obj;
        obj.user = JoinRoadContext::record(56, UserRoleType::MEMBER, 1);
        obj.currentClassMode = 1;
        obj.currentSessionMode = 102;
        ctx.bus.dispatchEvent(PackMeetingEvent(PackMeetingEvent::PACK_MEETING_CONNECTED, obj));
    }
    void notice(const PackSystemOut_13& out) {
        ctx.bus.dispatchEvent(PackSystemGetVoiceSettingEvent(
            PackSystemGetVoiceSettingEvent::PACK_SYSTEM_GET_VOICE_SETTING, out));
    }
    // Each setting differs from the defaults in SetUp (volume 55 against 80, quality 8 against 6,
    // and so on), so a check can tell an applied notice from a leftover default.
    static PackSystemOut_13 ownNotice() {
        PackSystemOut_13 out;
        out.userId = 56;
        out.volume = 55;
        out.videoQuality = 40;
        out.isEchosuppression = 0;
        out.bufferTime = 0.5;
        out.noiseSuppressionLevel = -10;
        out.encodeQuality = 8;
        out.enhancedOptionMode = QStringLiteral("headset");
        return out;
    }
    // The gain of the voice block of a 7/14 frame (after the one-byte allow flag).
    static float sentVolume(const QByteArray& frame) { return qFromBigEndian<float>(frame.constData() + 28); }
    // Keeps the order of the socket's list, so index 0 is the frame of the first login and index 1
    // that of the second.
    QList<QByteArray> voiceFrames() const {
        QList<QByteArray> out;
        for (const QByteArray& f : ctx.socket->frames)
            if (test::RecordingSocket::module(f) == 7 && test::RecordingSocket::command(f) == 14) out << f;
        return out;
    }

    JoinRoadContext ctx;
    std::shared_ptr<RecordingMic> mic = std::make_shared<RecordingMic>();
    std::shared_ptr<RecordingCam> cam = std::make_shared<RecordingCam>();
    // Must stay below ctx: members are built in order of declaration, and this one needs the bus.
    // It exists before SetUp runs and is destroyed before the bus.
    test::EventRecorder heard{ctx.bus,
                              {AlertEvent::OPEN, NetStreamSettingEvent::CHANGE, UserAudioEvent::OPEN,
                               UserAudioEvent::CLOSE, PackUserSynAuthEvent::PACK_USER_SYN_AUTH}};
};

} // namespace

TEST_F(VoiceSettings, TheMeetingLoginAppliesTheOwnSettingToTheMicrophoneAndSendsIt) {
    meetingReply();
    // The comparison covers order as well as values, and a further setting would fail it too.
    EXPECT_EQ(mic->settings, QStringList({"mic.gain=80", "mic.noise=-20", "mic.quality=6",
                                          "mic.setUseEchoSuppression=true", "mic.enhancedmode=fullDuplex"}));
    // The name isn't among the defaults; it comes from the microphone, so it shows that the record
    // was filled in from the device.
    EXPECT_EQ(ctx.settings()->getAudioSetting("56")->name, "Tone mic");
    ASSERT_EQ(voiceFrames().size(), 1);
    EXPECT_EQ(heard.count(AlertEvent::OPEN), 0);
}

TEST_F(VoiceSettings, WithoutAMicrophoneTheLoginTellsAndGoesOn) {
    // Must come before the reply, because the login is what asks for the microphone.
    mic->present = false;
    meetingReply();
    ASSERT_EQ(heard.count(AlertEvent::OPEN), 1);
    EXPECT_TRUE(mic->settings.isEmpty());
    EXPECT_EQ(voiceFrames().size(), 1) << "the setting is still reported";
    EXPECT_TRUE(ctx.socket->kinds().contains("6/1")) << "and the join goes on";
}

TEST_F(VoiceSettings, AnOwnNoticeReachesMicrophoneCameraAndOwnStreamAndTheNextLoginSendsIt) {
    meetingReply();
    // Drops the five entries of the login, so that the next check sees only what the notice
    // caused.
    mic->settings.clear();
    notice(ownNotice());
    // Unlike the login, a notice sets echo suppression before quality and does not pass on the
    // enhanced mode, which is only kept in the record.
    EXPECT_EQ(mic->settings, QStringList({"mic.gain=55", "mic.noise=-10", "mic.setUseEchoSuppression=false",
                                          "mic.quality=8"}));
    EXPECT_EQ(cam->qualities, QList<int>({40}));
    const auto* buffer = heard.last<NetStreamSettingEvent>(NetStreamSettingEvent::CHANGE);
    // Stops the test here if no such event was heard, since the lines below read through the
    // pointer.
    ASSERT_NE(buffer, nullptr);
    EXPECT_EQ(buffer->property, "ns.bufferTime");
    EXPECT_EQ(buffer->value, "0.5");
    EXPECT_TRUE(buffer->id.contains("56")) << buffer->id.toStdString();
    EXPECT_EQ(ctx.settings()->getAudioSetting("56")->enhancedOptionMode, "headset") << "stored, not applied";

    meetingReply(); // a reconnection's login
    // One frame for each login: the notice in between sends none of its own.
    ASSERT_EQ(voiceFrames().size(), 2);
    EXPECT_EQ(sentVolume(voiceFrames()[1]), 55.0f) << "the stored record, not the defaults";
}

TEST_F(VoiceSettings, AnotherUsersNoticeIsOnlyStored) {
    PackSystemOut_13 out = ownNotice();
    // User 57 was never added to the room, yet the record must exist afterwards.
    out.userId = 57;
    notice(out);
    EXPECT_TRUE(mic->settings.isEmpty());
    EXPECT_TRUE(cam->qualities.isEmpty());
    EXPECT_EQ(heard.count(NetStreamSettingEvent::CHANGE), 0);
    // The notice's bufferTime is kept in the record under the name fluent.
    EXPECT_EQ(ctx.settings()->getAudioSetting("57")->fluent, 0.5);
}

// The first five values go into the notice, and the five ending in After are what the record must
// hold. The doubles come before the ints in both halves, which matters because the cases below are
// filled in by position.
struct ClampCase {
    const char* name;
    double volume, bufferTime;
    int noise, quality, videoQuality;
    double volumeAfter, fluentAfter;
    int noiseAfter, qualityAfter, videoAfter;
};

class VoiceClamp : public VoiceSettings, public testing::WithParamInterface<ClampCase> {};

TEST_P(VoiceClamp, KeepsValuesWithinWhatTheDevicesAccept) {
    const ClampCase& c = GetParam();
    // The login has to come first: a value that is not a number falls back to the current record,
    // which must already exist with known values.
    meetingReply(); // own record from the defaults: 80, 0, -20, 6, 70
    PackSystemOut_13 out = ownNotice();
    out.volume = c.volume;
    out.bufferTime = c.bufferTime;
    out.noiseSuppressionLevel = c.noise;
    out.encodeQuality = c.quality;
    out.videoQuality = c.videoQuality;
    notice(out);
    auto record = ctx.settings()->getAudioSetting("56");
    EXPECT_EQ(record->volume, c.volumeAfter) << c.name;
    EXPECT_EQ(record->fluent, c.fluentAfter) << c.name;
    EXPECT_EQ(record->noiseLevel, c.noiseAfter) << c.name;
    EXPECT_EQ(record->quality, c.qualityAfter) << c.name;
    EXPECT_EQ(record->videoQuality, c.videoAfter) << c.name;
    // The camera must get the limited value too, and not the raw one from the notice.
    EXPECT_EQ(cam->qualities.last(), c.videoAfter) << c.name;
}

// The limits are 0 to 100 for volume and video quality, 0 to 1 for fluent, -30 to 0 for noise and
// 0 to 10 for quality. So in the "above" case 250 becomes 100, 9 becomes 1 and a noise of 12
// becomes 0. NAN compares false with everything, so it needs a case of its own: volume stays at 80
// and fluent at 0.
INSTANTIATE_TEST_SUITE_P(Values, VoiceClamp,
                         testing::Values(ClampCase{"in range", 30, 0.2, -5, 3, 90, 30, 0.2, -5, 3, 90},
                                         ClampCase{"above", 250, 9, 12, 40, 400, 100, 1, 0, 10, 100},
                                         ClampCase{"below", -5, -1, -90, -3, -7, 0, 0, -30, 0, 0},
                                         ClampCase{"not a number keeps the current", NAN, NAN, -20, 6, 70, 80,
                                                   0, -20, 6, 70}));

TEST_F(VoiceSettings, BulkSpeakOnReachesTheRegularStudentsOfTheOwnRoomOnly) {
    ctx.addUser(57, UserRoleType::MEMBER, 1);
    ctx.addUser(58, UserRoleType::TRIAL, 1);
    ctx.addUser(59, UserRoleType::EMBED_GUEST, 1);
    // A regular member, but in room 2, so only the room keeps this user out.
    ctx.addUser(60, UserRoleType::MEMBER, 2);
    PackSystemOut_16 value;
    value.allMember = true;
    // 1 switches speech on, and 0, used further down, switches it off.
    value.audioType = 1;
    value.vedioType = 2; // leaves the camera
    ctx.bus.dispatchEvent(PackSystemEvent(PackSystemEvent::CHANGE_ALL_SETTING, value));
    QList<int> opened;
    for (const auto* e : heard.all<UserAudioEvent>(UserAudioEvent::OPEN))
        opened << e->userId;
    // Sorted so that the check depends on who was reached and not on the order in which the users
    // were visited.
    std::sort(opened.begin(), opened.end());
    // 56 is the signed-in user from the fixture, who is switched like any other member of the
    // room.
    EXPECT_EQ(opened, QList<int>({56, 57}));
    EXPECT_TRUE(ctx.users()->getUser(57)->uservo()->isSpeakOn);
    // Bit 2 of auth is the speak right, so the switch grants the right as well as opening the
    // audio.
    EXPECT_EQ(ctx.users()->getUser(57)->uservo()->auth & 2, 2);
    EXPECT_EQ(heard.count(PackUserSynAuthEvent::PACK_USER_SYN_AUTH), 2);

    // Forgets the events of the first switch, so the second half sees only its own.
    heard.clear();
    value.allMember = false; // every student role: trial users too, never embed guests
    value.audioType = 0;
    ctx.bus.dispatchEvent(PackSystemEvent(PackSystemEvent::CHANGE_ALL_SETTING, value));
    QList<int> closed;
    for (const auto* e : heard.all<UserAudioEvent>(UserAudioEvent::CLOSE))
        closed << e->userId;
    // Each is closed by the switch and again by the withdrawn speak right it raises.
    std::sort(closed.begin(), closed.end());
    // unique() removes only neighbouring duplicates, which is why the list is sorted first: 56,
    // 56, 57 becomes 56, 57.
    closed.erase(std::unique(closed.begin(), closed.end()), closed.end());
    // 58 is closed although it was never opened: the wider list takes in trial users, and
    // switching off does not ask for the earlier state.
    EXPECT_EQ(closed, QList<int>({56, 57, 58}));
    EXPECT_EQ(ctx.users()->userself()->uservo()->auth & 2, 0) << "the own speak right is withdrawn";
}

TEST_F(VoiceSettings, ASettingWordFromTheServerIsStoredAndDecodedAsReceived) {
    // Set so that the last check means something: even with this mode, a bare setting word must
    // not turn video teaching on.
    ctx.meeting()->mode = 1;
    ctx.bus.dispatchEvent(
        PackSystemSyncSettingEvent(PackSystemSyncSettingEvent::PACK_SYSTEM_SYNC_SETTING, 4 | 64));
    // 4 | 64 is 68, and the whole word must reach both the system model and the meeting, not just
    // the decoded flags.
    EXPECT_EQ(ctx.system()->setting(), 68);
    EXPECT_EQ(ctx.meeting()->setting, 68);
    EXPECT_TRUE(ctx.settings()->globalSetting()->isChangeRoom);
    EXPECT_TRUE(ctx.settings()->globalSetting()->isWZ);
    ctx.bus.dispatchEvent(
        PackSystemSyncSettingEvent(PackSystemSyncSettingEvent::PACK_SYSTEM_SYNC_SETTING, 0));
    EXPECT_FALSE(ctx.settings()->globalSetting()->isChangeRoom);
    EXPECT_FALSE(ctx.settings()->globalSetting()->isVideoTeaching) << "no mode adjustment outside the login";
}

TEST_F(VoiceSettings, ASettingWordChangeOpensAndClosesTheRoomChooserToStudents) {
    // A recorder of its own, because the fixture's one does not listen for this event type.
    test::EventRecorder chooser(ctx.bus, {TopStatusContainerEvent::UPDATE_GROUP_BTN});
    QList<bool> open;
    // Only bit 4 decides: 68 contains it and opens the chooser, while 64 | 16, which is 80, does
    // not and closes it. The other bits must make no difference.
    for (int word : {4, 0, 4 | 64, 64 | 16, 4}) {
        ctx.bus.dispatchEvent(
            PackSystemSyncSettingEvent(PackSystemSyncSettingEvent::PACK_SYSTEM_SYNC_SETTING, word));
        // Each word must raise exactly one event, and the assertion also makes sure that there is
        // a last event to read.
        ASSERT_EQ(chooser.count(TopStatusContainerEvent::UPDATE_GROUP_BTN), open.size() + 1) << word;
        open << chooser.last<TopStatusContainerEvent>(TopStatusContainerEvent::UPDATE_GROUP_BTN)
                    ->changeRoomAuth;
    }
    EXPECT_EQ(open, QList<bool>({true, false, true, false, true}));
}

namespace {

struct BulkRole {
    const char* name;
    int role;
    bool allMember;
    // Whether a user of this role must end up switched on.
    bool switched;
    friend void PrintTo(const BulkRole& r, std::ostream* os) { *os << r.name; }
};

class BulkSpeakRoles : public VoiceSettings, public testing::WithParamInterface<BulkRole> {};

} // namespace

TEST_P(BulkSpeakRoles, ReachTheRolesOfTheirList) {
    const BulkRole& r = GetParam();
    // Placed in room 1, the signed-in user's own room, so that the role alone decides the outcome.
    auto user = ctx.addUser(57, r.role, 1);
    PackSystemOut_16 value;
    value.allMember = r.allMember;
    value.audioType = 1;
    value.vedioType = 2;
    ctx.bus.dispatchEvent(PackSystemEvent(PackSystemEvent::CHANGE_ALL_SETTING, value));
    bool opened = false;
    // The signed-in member 56 is in the room as well and may be opened too, so events count only
    // when they name user 57.
    for (const auto* e : heard.all<UserAudioEvent>(UserAudioEvent::OPEN))
        opened |= e->userId == 57;
    // Event, flag and speak right must agree: a role outside the list may get none of the three.
    EXPECT_EQ(opened, r.switched) << r.name;
    EXPECT_EQ(user->uservo()->isSpeakOn, r.switched) << r.name;
    EXPECT_EQ((user->uservo()->auth & 2) != 0, r.switched) << r.name;
}

// Nine roles, each tried with both lists. The lists differ only for the trial user and the trial
// for all, which "students" takes in and "all members" leaves out. With no name function given,
// the tests are numbered, and the text shows up only in messages.
INSTANTIATE_TEST_SUITE_P(
    Roles, BulkSpeakRoles,
    testing::Values(BulkRole{"all members: member", UserRoleType::MEMBER, true, true},
                    BulkRole{"all members: trial member", UserRoleType::TRIAL_MEMBER, true, true},
                    BulkRole{"all members: auditor", UserRoleType::AUDITOR, true, true},
                    BulkRole{"all members: VIP guest", UserRoleType::VIP_GUEST, true, true},
                    BulkRole{"all members: trial user", UserRoleType::TRIAL, true, false},
                    BulkRole{"all members: trial for all", UserRoleType::TRIAL_ALL, true, false},
                    BulkRole{"all members: embed guest", UserRoleType::EMBED_GUEST, true, false},
                    BulkRole{"all members: teacher", UserRoleType::TEACHER, true, false},
                    BulkRole{"all members: tech support", UserRoleType::TECH_SUPPORT, true, false},
                    BulkRole{"students: member", UserRoleType::MEMBER, false, true},
                    BulkRole{"students: trial member", UserRoleType::TRIAL_MEMBER, false, true},
                    BulkRole{"students: auditor", UserRoleType::AUDITOR, false, true},
                    BulkRole{"students: VIP guest", UserRoleType::VIP_GUEST, false, true},
                    BulkRole{"students: trial user", UserRoleType::TRIAL, false, true},
                    BulkRole{"students: trial for all", UserRoleType::TRIAL_ALL, false, true},
                    BulkRole{"students: embed guest", UserRoleType::EMBED_GUEST, false, false},
                    BulkRole{"students: teacher", UserRoleType::TEACHER, false, false},
                    BulkRole{"students: tech support", UserRoleType::TECH_SUPPORT, false, false}));
