/*
 * Checks how the client follows the server when a class is regrouped or a group room is deleted or
 * created. The Groups fixture sets up a class in groups over real models and fake connections, and
 * Trace turns the events on its bus into short labels. A GroupCase may first bring the class to
 * another starting point, then raises one packet, and the parameterised test compares the labels,
 * models, file list and stream registry with the values in the case. A Trace hears only what is
 * raised during its own life, so any preparation has to come before it is created. Two separate
 * tests cover the replay of the teacher's stream and the tab while the teacher's camera is on
 * show.
 */
#include "app/controller/BootstrapCommands.h"
#include "app/model/UIModel.h"
#include "lib/constants/UserAuthType.h"
#include "lib/constants/UserRoleType.h"
#include "lib/events/ChatOutPanelEvent.h"
#include "lib/events/CheckUserStreamsEvent.h"
#include "lib/events/FileEvent.h"
#include "lib/events/FileModelEvent.h"
#include "lib/events/GroupEvent.h"
#include "lib/events/MainViewEvent.h"
#include "lib/events/MaintTeacherEvent.h"
#include "lib/events/MediaEvent.h"
#include "lib/events/MediaPlayerEvent.h"
#include "lib/events/MeetingEvent.h"
#include "lib/events/MessageEvent.h"
#include "lib/events/ResetEvent.h"
#include "lib/events/RoomEvent.h"
#include "lib/events/RoomModelEvent.h"
#include "lib/events/UserAudioEvent.h"
#include "lib/events/UserModelHandsUpEvent.h"
#include "lib/events/UserVideoEvent.h"
#include "lib/events/packer/room/PackRoomCreateRoomEvent.h"
#include "lib/events/packer/room/PackRoomEvent.h"
#include "lib/model/CamModel.h"
#include "lib/model/MicModel.h"
#include "lib/model/StreamModel.h"
#include "lib/service/parse/file/DocumentVO.h"
#include "lib/service/parse/file/MediaVO.h"
#include "support/FakeResModel.h"
#include "support/JoinRoadContext.h"
#include "support/LogCapture.h"
#include "support/QtPrinters.h"

#include "lib/controller/media/MediaSessionFixture.h"

#include <gtest/gtest.h>

#include <functional>

using namespace vexa;
using namespace vexa::lib;
using test::JoinRoadContext;
using test::MediaSession;

namespace {

// The lists expected from heard() follow the fixed order it loops in (teacher, self, mate, main
// mate, trial), not the order of the numbers or of the audio events.
constexpr int TEACHER = 9, SELF = 56, MATE = 57, MAIN_MATE = 58, TRIAL = 60;

// Each event of the road as a short label, in the order heard.
class Trace {
public:
    // The bus is held by reference and has to outlive the Trace, since the destructor calls it
    // again.
    explicit Trace(fw::EventDispatcher& bus)
        : bus_(bus) {
        // Only these types reach label(). Its last return answers "rooms" for whatever no branch
        // above it has matched, so a type added here needs a branch there as well, or it shows up
        // in the trace as a room list update.
        const QStringList types = {ChatOutPanelEvent::CLEAR,
                                   MediaPlayerEvent::CLOSE,
                                   MediaEvent::CLOSE,
                                   MediaEvent::OPEN,
                                   FileEvent::CLOSE,
                                   FileEvent::OPEN,
                                   ResetEvent::RESET,
                                   GroupEvent::INIT_GROUP,
                                   RoomEvent::SELF_JOIN_MAINROOM,
                                   MessageEvent::MARQUEE,
                                   CheckUserStreamsEvent::CHECK_AUDIO_VIDEO,
                                   MaintTeacherEvent::INIT,
                                   UserAudioEvent::OPEN,
                                   MeetingEvent::MEETING_STATUS_CHANGE,
                                   MeetingEvent::MEETING_MODE_CHANGE,
                                   MainViewEvent::CHANGE_VIEWS_VISIBLE,
                                   UserModelHandsUpEvent::STOP_HANDS_UP,
                                   FileModelEvent::UPDATE,
                                   RoomModelEvent::UPDATE_ROOM_LIST};
        for (const QString& type : types)
            // Ahead of the bound commands, so each label stands where its event was raised.
            ids_.push_back(bus.addEventListener(
                type, [this](const fw::Event& e) { labels << label(e); }, 1000));
    }
    // The listeners capture this, and a Trace is a local of the test body while the bus belongs to
    // the fixture. Without the removal, an event raised after the body ends would append to labels
    // that no longer exist.
    ~Trace() {
        for (auto id : ids_)
            bus_.removeEventListener(id);
    }

    QStringList labels;
    // A space separates the labels, so no label may contain one; the test joins the expected list
    // in the same way.
    QString text() const { return labels.join(u' '); }

private:
    static QString label(const fw::Event& e) {
        const QString& t = e.type();
        if (t == ChatOutPanelEvent::CLEAR) return QStringLiteral("chat-clear");
        if (t == MediaPlayerEvent::CLOSE) return QStringLiteral("player-close");
        // The cast is needed to reach the file id: closing media 401 gives "media-close:401".
        // Whatever is not OPEN is labelled as a close, which holds because OPEN and CLOSE are the
        // only MediaEvent types subscribed to.
        if (const auto* m = dynamic_cast<const MediaEvent*>(&e))
            return (t == MediaEvent::OPEN ? QStringLiteral("media-open:") : QStringLiteral("media-close:")) +
                   QString::number(m->fileId);
        if (const auto* f = dynamic_cast<const FileEvent*>(&e))
            return (t == FileEvent::OPEN ? QStringLiteral("doc-open:") : QStringLiteral("doc-close:")) +
                   QString::number(f->fileId);
        if (t == ResetEvent::RESET) return QStringLiteral("reset");
        if (t == GroupEvent::INIT_GROUP) return QStringLiteral("init");
        if (t == RoomEvent::SELF_JOIN_MAINROOM) return QStringLiteral("arrival");
        if (t == MessageEvent::MARQUEE) return QStringLiteral("marquee");
        if (t == CheckUserStreamsEvent::CHECK_AUDIO_VIDEO) return QStringLiteral("check");
        if (t == MaintTeacherEvent::INIT) return QStringLiteral("teacher");
        // The label names the user but not the room or the outcome. "audio:9" says that the
        // teacher's audio was asked for, and whether a stream came of it is checked through the
        // registry.
        if (const auto* a = dynamic_cast<const UserAudioEvent*>(&e))
            return QStringLiteral("audio:") + QString::number(a->userId);
        // A status event carries its number, as in "status:2", while a mode event is reduced to
        // the bare word, so the trace does not show which mode was announced.
        if (const auto* m = dynamic_cast<const MeetingEvent*>(&e))
            return t == MeetingEvent::MEETING_MODE_CHANGE
                       ? QStringLiteral("mode")
                       : QStringLiteral("status:") + QString::number(m->value);
        if (const auto* v = dynamic_cast<const MainViewEvent*>(&e))
            return QStringLiteral("tab:") + v->value.toString();
        if (t == UserModelHandsUpEvent::STOP_HANDS_UP) return QStringLiteral("hand-down");
        if (t == FileModelEvent::UPDATE) return QStringLiteral("files");
        return QStringLiteral("rooms");
    }

    fw::EventDispatcher& bus_;
    std::vector<fw::ListenerId> ids_;
};

// The mobile command table over the real session models and the real stream registry on fake
// connections: a class in groups with the teacher, the own student and another in the main room,
// a student and a trial guest in group 2. The main room shows document 301 and media 401, group 2
// document 302 on the blackboard tab. The teacher is heard and seen, the own hand is up.
class Groups : public testing::Test {
public:
    // The order matters: services and models are mapped before the command table runs, both
    // connections are up before the teacher's streams are asked for, and the rooms exist before
    // anyone is put into them.
    void SetUp() override {
        auto& in = ctx.injector;
        in.mapSingletonOf<app::IUIModel, app::UIModel>();
        in.mapValue<IStreamService>(service);
        in.mapSingletonOf<IStreamModel, StreamModel>();
        in.mapValue<platform::media::IMediaDevices>(devices);
        in.mapSingletonOf<IMicMode, MicModel>();
        in.mapSingletonOf<ICamModel, CamModel>();
        in.mapValue<IResModel>(std::make_shared<test::FakeResModel>());
        // This flag is static and outlives the fixture, so it is set for each test instead of
        // relying on what an earlier one left.
        SystemModel::IS_IOS = false;
        MediaSession::shippedStreamConfig();
        app::BootstrapCommands::run(ctx.commands);

        const MeetingVOPtr meeting = ctx.meeting();
        meeting->meetingId = QStringLiteral("1234");
        meeting->meetingStartTime = QStringLiteral("1773576000000");
        meeting->orgId = 0;
        meeting->status = 2;
        service->bringUp(QStringLiteral("audioFMS"));
        service->bringUp(QStringLiteral("videoFMS"));
        ctx.system()->setLoginSuccessed(true);

        // The last three arguments are the focused document, the focused media file and the tab.
        // The resets expected later depend on them: leaving room 1 closes media 401 and document
        // 301.
        ctx.rooms()->initRooms({room(1, TEACHER, 301, 401, 0), room(2, MATE, 302, 0, 2)});
        ctx.files()->initFiles({document(301, "1|"), media(401, "1|"), document(302, "2|")});
        teacher = ctx.addUser(TEACHER, UserRoleType::TEACHER, 1);
        teacher->uservo()->mainTeacher = 1;
        teacher->uservo()->auth = UserAuthType::SPEAK | UserAuthType::CAMERA;
        teacher->uservo()->isSpeakOn = true;
        teacher->uservo()->isVideoOn = true;
        self = ctx.signIn(SELF, UserRoleType::MEMBER, 1);
        ctx.addUser(MAIN_MATE, UserRoleType::MEMBER, 1);
        ctx.addUser(MATE, UserRoleType::MEMBER, 2);
        ctx.addUser(TRIAL, UserRoleType::TRIAL, 2);
        // These two events put the teacher's audio and video into the registry; the assertions at
        // the end of the setup confirm it, and a failure there keeps the test body from running.
        ctx.bus.dispatchEvent(UserAudioEvent(UserAudioEvent::OPEN, TEACHER));
        ctx.bus.dispatchEvent(UserVideoEvent(UserVideoEvent::OPEN, TEACHER));
        // The hand is raised so that a reset has one to lower, which the cases see as "hand-down".
        ctx.users()->startHandsUp(1, SELF);
        // Seeded from the model because the listener below runs only on an UPDATE. A case whose
        // trace has no "files" label therefore still expects the list from here: 301, 302, 401.
        tableFiles = ctx.files()->getAllFiles();
        ctx.bus.addEventListener(FileModelEvent::UPDATE, [this](const fw::Event& e) {
            tableFiles = static_cast<const FileModelEvent&>(e).files;
        });
        ASSERT_TRUE(inRegistry(MediaSession::audioId(TEACHER)));
        ASSERT_TRUE(inRegistry(MediaSession::videoId(TEACHER)));
    }

    static RoomVOPtr room(int id, int host, int document, int mediaId, int tab) {
        RoomVOPtr r = JoinRoadContext::room(id, host);
        r->focusDocumentId = document;
        r->focusMediaId = mediaId;
        r->focusNavigationTab = tab;
        return r;
    }
    static FileVOPtr document(int id, const char* owners) {
        auto f = std::make_shared<DocumentVO>();
        f->id = id;
        f->fileType = 1;
        // The owners are room ids, each followed by a bar. "1|" splits into "1" and an empty
        // piece, and SkipEmptyParts drops the latter, leaving one room.
        f->roomIds = QString::fromLatin1(owners).split(u'|', Qt::SkipEmptyParts);
        return f;
    }
    static FileVOPtr media(int id, const char* owners) {
        auto f = std::make_shared<MediaVO>();
        f->id = id;
        f->fileType = 3;
        f->roomIds = QString::fromLatin1(owners).split(u'|', Qt::SkipEmptyParts);
        return f;
    }
    static UserVOPtr at(int userId, int role, int roomId) {
        return JoinRoadContext::record(userId, role, roomId);
    }

    bool inRegistry(const QString& id) {
        return ctx.injector.getInstance<IStreamModel>()->getStream(id) != nullptr;
    }
    // What the transport under a registered stream was told to play, close or publish, in order.
    QStringList playsAndCloses(const QString& id) {
        // An absent stream gives an empty list, the same as a stream with no matching call. Of the
        // calls the fake has recorded, only "close" and those starting with "play:" are kept, so
        // publishing does not appear in the result. The cast relies on the service being the fake
        // one mapped in SetUp.
        const auto stream = ctx.injector.getInstance<IStreamModel>()->getStream(id);
        if (!stream) return {};
        QStringList out;
        for (const QString& call : static_cast<test::FakeLiveStream&>(stream->live()).calls)
            if (call.startsWith(QStringLiteral("play:")) || call == QStringLiteral("close")) out << call;
        return out;
    }
    // The participants whose audio is in the registry, of the five of the class.
    QList<int> heard() {
        QList<int> out;
        for (int id : {TEACHER, SELF, MATE, MAIN_MATE, TRIAL})
            if (inRegistry(MediaSession::audioId(id))) out << id;
        return out;
    }
    // The file list the table was last given.
    QList<int> fileIds() {
        // Read from the last list sent with an update, not from the model, so it shows what a
        // listener was told. roomIds() below asks the model itself.
        QList<int> out;
        for (const FileVOPtr& f : tableFiles)
            out << f->id;
        return out;
    }
    QList<int> roomIds() {
        QList<int> out;
        for (const RoomVOPtr& r : ctx.rooms()->getAllRoom())
            out << r->roomId;
        return out;
    }

    JoinRoadContext ctx;
    std::shared_ptr<test::FakeStreamService> service = std::make_shared<test::FakeStreamService>();
    std::shared_ptr<test::FakeMediaDevices> devices = std::make_shared<test::FakeMediaDevices>();
    IUserPtr teacher, self;
    QList<FileVOPtr> tableFiles;
};

PackRoomOt_12 layout(int mode, QList<RoomVOPtr> rooms, QList<UserVOPtr> users,
                     QMap<int, QList<FileVOPtr>> files) {
    PackRoomOt_12 out;
    out.mode = mode;
    out.roomList = std::move(rooms);
    // The loop has to read out.roomList, since the parameter was moved from on the line before.
    // Settings are made for the rooms passed in here; a case that changes roomList afterwards
    // leaves roomSettings as they were.
    for (const RoomVOPtr& r : out.roomList) {
        auto s = std::make_shared<RoomSettingVO>();
        s->roomId = r->roomId;
        out.roomSettings << s;
    }
    out.userList = std::move(users);
    out.filesDic = std::move(files);
    return out;
}

using Step = std::function<void(Groups&, fw::EventDispatcher&)>;

// One row of the table. It is filled by position, so the order of the fields is part of every case
// below, and a field added in the middle shifts the values after it.
struct GroupCase {
    const char* name;
    // Brings the class where the case starts (may be empty), then raises the server's packet.
    Step before;
    // Only this step is traced; events raised by the step before it do not count.
    Step packet;
    QStringList trace;
    int ownRoom;
    QList<int> heard; // audio in the registry afterwards
    // Whether the teacher's video is in the registry afterwards. It is true in the cases that end
    // with the own student in the main room and false where he ends in a group.
    bool teacherSeen;
    QList<int> files;
    QList<int> rooms;
    int status;
    // Lets the test framework print a failing case by its name instead of dumping the bytes of the
    // struct.
    friend void PrintTo(const GroupCase& c, std::ostream* os) { *os << c.name; }
};

// Joins the fixture with the case parameter. The helpers are static so that the lambdas in the
// table, which have no test object of this class, and the plain Groups tests can call them.
class GroupRoad : public Groups, public testing::WithParamInterface<GroupCase> {
public:
    static void regroup(fw::EventDispatcher& bus, PackRoomOt_12 data) {
        bus.dispatchEvent(PackRoomEvent(PackRoomEvent::UPDATE, std::move(data)));
    }
    // The main room's new focus, the files and the moved users travel in the same packet as the
    // deletion. Of mainFocus the cases fill in at most the focus fields and leave its id alone.
    static void deleted(fw::EventDispatcher& bus, int roomId, int mode, RoomVOPtr mainFocus,
                        QList<FileVOPtr> files, QList<UserVOPtr> users) {
        PackRoomOt_15 out;
        out.deleteRoomId = roomId;
        out.mode = mode;
        out.mainRoom = std::move(mainFocus);
        out.files = std::move(files);
        out.userList = std::move(users);
        bus.dispatchEvent(PackRoomEvent(PackRoomEvent::DELETE_ROOM, out));
    }
};

TEST_P(GroupRoad, ResetsInitialisesAndReplacesTheModelsAsTheServerSays) {
    const GroupCase& c = GetParam();
    test::LogCapture log;
    // Runs ahead of the Trace so that the events of the preparation stay out of the comparison.
    if (c.before) c.before(*this, ctx.bus);
    Trace trace(ctx.bus);
    c.packet(*this, ctx.bus);
    // The whole sequence is compared as one string, so a missing, additional or misplaced event
    // fails, and the message shows both orders in full.
    EXPECT_EQ(trace.text(), c.trace.join(u' ')) << c.name;
    EXPECT_EQ(self->roomId(), c.ownRoom) << c.name;
    EXPECT_EQ(heard(), c.heard) << c.name;
    EXPECT_EQ(inRegistry(MediaSession::videoId(TEACHER)), c.teacherSeen) << c.name;
    EXPECT_EQ(fileIds(), c.files) << c.name;
    EXPECT_EQ(roomIds(), c.rooms) << c.name;
    EXPECT_EQ(ctx.meeting()->status, c.status) << c.name;
}

// Every room and user as the fixture holds them, with the own student in `ownRoom`.
PackRoomOt_12 sameLayout(int mode, int ownRoom, bool listSelf = true) {
    QList<UserVOPtr> users = {JoinRoadContext::record(TEACHER, UserRoleType::TEACHER, 1),
                              JoinRoadContext::record(MAIN_MATE, UserRoleType::MEMBER, 1),
                              JoinRoadContext::record(MATE, UserRoleType::MEMBER, 2),
                              JoinRoadContext::record(TRIAL, UserRoleType::TRIAL, 2)};
    // The teacher is addressed by index, which stays right because the own student is inserted
    // behind him, at position 1.
    users[0]->mainTeacher = 1;
    users[0]->auth = UserAuthType::SPEAK | UserAuthType::CAMERA;
    users[0]->isSpeakOn = true;
    users[0]->isVideoOn = true;
    // With listSelf false the own student is absent from the packet and ownRoom has no effect; the
    // cases then pass 0.
    if (listSelf) users.insert(1, JoinRoadContext::record(SELF, UserRoleType::MEMBER, ownRoom));
    // The rooms get no focus here and the file map is empty, so each case adds just what its
    // packet should open or list.
    return layout(mode, {JoinRoadContext::room(1, TEACHER), JoinRoadContext::room(2, MATE)}, users, {});
}

// The main room's arrival as the Part's steps raise it: the notice 535, the own stream check, the
// main teacher's video (its notice 537) and audio, then the room's audio.
#define MAIN_ARRIVAL "init", "arrival", "marquee", "check", "marquee", "audio:9", "audio:9"

// Leaves the own student in group 2 with something for a later reset to undo: a focused media file
// and a raised hand. Room 3 is added so that there is also a group room he is not in.
Step intoGroupTwo = [](Groups& g, fw::EventDispatcher& bus) {
    auto data = sameLayout(2, 2);
    data.roomList << JoinRoadContext::room(3, 0);
    data.filesDic = {{2, {}}};
    GroupRoad::regroup(bus, data);
    // This has to follow the regroup, which replaces the file table with the empty list given for
    // room 2 and would drop 402. The focus is also set afterwards, so the regroup does not open
    // the file; its closing appears later as "media-close:402".
    g.ctx.files()->initFiles({Groups::media(402, "2|")});
    g.ctx.rooms()->getRoomById(2)->focusMediaId = 402;
    g.ctx.users()->startHandsUp(2, SELF);
};

INSTANTIATE_TEST_SUITE_P(
    All, GroupRoad,
    testing::Values(
        GroupCase{"a regroup that leaves the own student in the main room closes the streams and the "
                  "document, keeps chat, player and media, and opens the room again",
                  {},
                  [](Groups&, fw::EventDispatcher& bus) {
                      // The student stays in room 1, so there is no reset and media 401 is not
                      // closed, yet document 301 is closed for the old focus and opened again for
                      // the new one.
                      auto data = sameLayout(2, 1);
                      data.roomList[0]->focusDocumentId = 301;
                      data.roomList[0]->focusMediaId = 401;
                      // The map is keyed by room, and the entry of the own room becomes the table.
                      // Document 302 is not in it, so 301 and 401 remain.
                      data.filesDic = {{1, {Groups::document(301, "1|"), Groups::media(401, "1|")}}};
                      GroupRoad::regroup(bus, data);
                  },
                  {"doc-close:301", "rooms", "files", MAIN_ARRIVAL, "doc-open:301", "media-open:401",
                   "status:2", "mode", "tab:0"},
                  1,
                  {TEACHER},
                  true,
                  {301, 401},
                  {1, 2},
                  2},
        GroupCase{
            "a regroup that moves the own student into group 2 resets the main room before the "
            "models change, then everyone of the group but the trial guest speaks",
            {},
            [](Groups&, fw::EventDispatcher& bus) {
                // Index 1 is room 2, the student's new room. Its focus gives "doc-open:302" and
                // "tab:2" at the end of the trace.
                auto data = sameLayout(2, 2);
                data.roomList[1]->focusDocumentId = 302;
                data.roomList[1]->focusNavigationTab = 2;
                // Both rooms have an entry, but only that of group 2 counts for a student who is
                // now there, hence the expected list of 302 alone.
                data.filesDic = {{1, {Groups::document(301, "1|")}}, {2, {Groups::document(302, "2|")}}};
                GroupRoad::regroup(bus, data);
            },
            {"reset", "chat-clear", "player-close", "hand-down", "media-close:401", "doc-close:301", "rooms",
             "files", "init", "teacher", "audio:57", "audio:56", "doc-open:302", "status:2", "mode", "tab:2"},
            2,
            {SELF, MATE},
            false,
            {302},
            {1, 2},
            2},
        GroupCase{"a regroup whose list lacks the own student resets, keeps his room and takes its files",
                  {},
                  [](Groups&, fw::EventDispatcher& bus) {
                      // Being absent from the list is enough for the full reset even though his
                      // room does not change. He stays in room 1, so the entry for room 1 supplies
                      // the files and the main room's arrival follows.
                      auto data = sameLayout(2, 0, false);
                      data.filesDic = {{1, {Groups::media(401, "1|")}}, {2, {}}};
                      GroupRoad::regroup(bus, data);
                  },
                  {"reset", "chat-clear", "player-close", "hand-down", "media-close:401", "doc-close:301",
                   "rooms", "files", MAIN_ARRIVAL, "status:2", "mode", "tab:0"},
                  1,
                  {TEACHER},
                  true,
                  {401},
                  {1, 2},
                  2},
        GroupCase{"a regroup in mode 1 empties the room list to the main room, then takes the packet's",
                  {},
                  [](Groups&, fw::EventDispatcher& bus) {
                      auto data = sameLayout(1, 1);
                      data.roomList = {JoinRoadContext::room(1, TEACHER)};
                      // An entry with an empty list is not the same as no entry: the table is
                      // emptied and "files" is raised. Without an entry for the own room the table
                      // is left alone, as the case with room 5 shows.
                      data.filesDic = {{1, {}}};
                      GroupRoad::regroup(bus, data);
                  },
                  {"doc-close:301", "rooms", "rooms", "files", MAIN_ARRIVAL, "status:1", "mode", "tab:0"},
                  1,
                  {TEACHER},
                  true,
                  {},
                  {1},
                  1},
        GroupCase{"deleting a group room the own student is not in takes the main room's focus, the files "
                  "and the users, and sets up the main room he is in, streams untouched",
                  {},
                  [](Groups&, fw::EventDispatcher& bus) {
                      // Only the document and the tab are filled in. They come back as
                      // "doc-open:301" and "tab:2", and with no media file set there is no
                      // "media-open".
                      auto focus = std::make_shared<RoomVO>();
                      focus->focusDocumentId = 301;
                      focus->focusNavigationTab = 2;
                      // The teacher's streams stay up, and the trace has one "marquee" and one
                      // "audio:9" where MAIN_ARRIVAL has two of each.
                      GroupRoad::deleted(bus, 2, 1, focus, {Groups::document(301, "1|")},
                                         {JoinRoadContext::record(MATE, UserRoleType::MEMBER, 1)});
                  },
                  {"rooms", "files", "rooms", "init", "arrival", "marquee", "check", "audio:9",
                   "doc-open:301", "status:1", "mode", "tab:2"},
                  1,
                  {TEACHER},
                  true,
                  {301},
                  {1},
                  1},
        GroupCase{"deleting the own group room moves the student back: the reset, then the main room's "
                  "arrival, its teacher and its audio",
                  intoGroupTwo,
                  [](Groups&, fw::EventDispatcher& bus) {
                      // The packet deletes room 2 but carries mode 1, which brings the second
                      // "rooms" label and cuts the list down to the main room. Room 3 from the
                      // preparation goes too, so only room 1 is expected.
                      GroupRoad::deleted(bus, 2, 1, std::make_shared<RoomVO>(), {},
                                         {JoinRoadContext::record(SELF, UserRoleType::MEMBER, 1),
                                          JoinRoadContext::record(MATE, UserRoleType::MEMBER, 1)});
                  },
                  {"reset", "chat-clear", "player-close", "hand-down", "media-close:402", "rooms", "files",
                   "rooms", MAIN_ARRIVAL, "status:1", "mode", "tab:0"},
                  1,
                  {TEACHER},
                  true,
                  {},
                  {1},
                  1},
        GroupCase{"a deleted room while the own student stays in his group changes no stream and sets up "
                  "nothing",
                  intoGroupTwo,
                  [](Groups&, fw::EventDispatcher& bus) {
                      // Mode 2 keeps the class in groups, so "rooms" comes once and no status is
                      // raised. The packet's files still replace the table: 402 from the
                      // preparation gives way to 302.
                      GroupRoad::deleted(bus, 3, 2, std::make_shared<RoomVO>(), {Groups::document(302, "2|")},
                                         {});
                  },
                  {"rooms", "files"},
                  2,
                  {SELF, MATE},
                  false,
                  {302},
                  {1, 2},
                  2},
        GroupCase{"a new group room sets the class in groups and shares the main room's files with it",
                  [](Groups& g, fw::EventDispatcher&) { g.ctx.meeting()->status = 1; },
                  [](Groups& g, fw::EventDispatcher& bus) {
                      // The case first sets the status to 1, so the 2 expected at the end can only
                      // come from this packet.
                      PackRoomOt_21 created;
                      created.room = JoinRoadContext::room(4, 0);
                      created.setting = std::make_shared<RoomSettingVO>();
                      bus.dispatchEvent(
                          PackRoomCreateRoomEvent(PackRoomCreateRoomEvent::CREATE_ROOM, created));
                      // Checked inside the step because GroupCase has no field for owners; the
                      // packet has been handled by the time dispatchEvent returns. The files of
                      // room 1 gain owner 4, while 302 belongs to room 2 alone and keeps its
                      // single owner.
                      EXPECT_EQ(g.ctx.files()->getFile(301)->roomIds, QStringList({"1", "4"}));
                      EXPECT_EQ(g.ctx.files()->getFile(401)->roomIds, QStringList({"1", "4"}));
                      EXPECT_EQ(g.ctx.files()->getFile(302)->roomIds, QStringList({"2"}));
                  },
                  {"rooms", "status:2", "mode"},
                  1,
                  {TEACHER},
                  true,
                  {301, 302, 401},
                  {1, 2, 4},
                  2},
        GroupCase{"a regroup into a room the list lacks, without its files: the room's focus and the file "
                  "table are left, the rest of the road runs",
                  {},
                  [](Groups&, fw::EventDispatcher& bus) {
                      // Room 5 is neither among the packet's rooms nor a key of its file map. That
                      // is why "files" and the closing "tab" are missing from the trace and the
                      // table still holds the three files from the setup.
                      auto data = sameLayout(2, 5);
                      data.filesDic = {{1, {}}};
                      GroupRoad::regroup(bus, data);
                  },
                  {"reset", "chat-clear", "player-close", "hand-down", "media-close:401", "doc-close:301",
                   "rooms", "init", "teacher", "audio:56", "status:2", "mode"},
                  5,
                  {SELF},
                  false,
                  {301, 302, 401},
                  {1, 2},
                  2},
        GroupCase{"focus ids that name no file of the table open and close nothing",
                  [](Groups& g, fw::EventDispatcher&) {
                      // These change the focus that the reset would close. 999 is in no table and
                      // 301 is of the wrong kind for media, so the trace has neither "media-close"
                      // nor "doc-close".
                      g.ctx.rooms()->getRoomById(1)->focusDocumentId = 999;
                      g.ctx.rooms()->getRoomById(1)->focusMediaId = 301; // a document, not a media file
                  },
                  [](Groups&, fw::EventDispatcher& bus) {
                      auto data = sameLayout(2, 0, false);
                      // The same check for opening: the new focus names ids that the packet's own
                      // file list does not hold.
                      data.roomList[0]->focusDocumentId = 998;
                      data.roomList[0]->focusMediaId = 997;
                      data.filesDic = {{1, {Groups::document(301, "1|")}}};
                      GroupRoad::regroup(bus, data);
                  },
                  {"reset", "chat-clear", "player-close", "hand-down", "rooms", "files", MAIN_ARRIVAL,
                   "status:2", "mode", "tab:0"},
                  1,
                  {TEACHER},
                  true,
                  {301},
                  {1, 2},
                  2}));

TEST_F(Groups, StayingInTheRoomPlaysTheTeacherAgainOnAFreshStart) {
    const QString voice = MediaSession::audioId(TEACHER);
    // Fixes the starting point: one play, from the audio event raised in SetUp.
    ASSERT_EQ(playsAndCloses(voice), QStringList({"play:" + voice}));
    auto data = sameLayout(2, 1);
    data.filesDic = {{1, {}}};
    GroupRoad::regroup(ctx.bus, data);
    // Closed by the regroup, then played again by the room's setup on the pooled stream.
    EXPECT_EQ(playsAndCloses(voice), QStringList({"play:" + voice, "close", "play:" + voice}));
}

TEST_F(Groups, WithTheTeachersCameraOnShowTheTabIsLeftAndTheMainRoomRestoresTheOwnSpeakState) {
    // Set before the regroup, whose trace would otherwise end in "tab:0", as in the first case of
    // the table.
    ctx.injector.getInstance<app::IUIModel>()->setShowTeacherCamera(true);
    // Switched off so that the return to the main room has a silent state to restore; the last
    // expectation checks that no own audio stream is opened.
    self->uservo()->isSpeakOn = false;
    Trace trace(ctx.bus);
    auto data = sameLayout(2, 1);
    data.filesDic = {{1, {}}};
    GroupRoad::regroup(ctx.bus, data);
    EXPECT_FALSE(trace.labels.contains(QStringLiteral("tab:0")));
    EXPECT_FALSE(inRegistry(MediaSession::audioId(SELF)));
}

} // namespace
