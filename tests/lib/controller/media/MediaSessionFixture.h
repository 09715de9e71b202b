/*
 * Builds a media session in memory: the real models are bound in an injector, while the stream
 * service and the devices are fakes. A test constructs MediaSession, adds participants, brings a
 * named connection up and then sends events or runs commands. Afterwards it looks up the resulting
 * stream by its id and inspects the fake transport behind it. The meeting record, the devices and
 * the service stay reachable as fields, so a test can change them while the session runs.
 */
#pragma once

#include "lib/constants/UserAuthType.h"
#include "lib/constants/UserConstants.h"
#include "lib/model/CamModel.h"
#include "lib/model/MeetingModel.h"
#include "lib/model/MessageModel.h"
#include "lib/model/MicModel.h"
#include "lib/model/RoomModel.h"
#include "lib/model/SettingModel.h"
#include "lib/model/Stream.h"
#include "lib/model/StreamModel.h"
#include "lib/model/SystemModel.h"
#include "lib/model/UserModel.h"
#include "lib/service/stream/IStreamService.h"
#include "lib/utils/ClientConfig.h"

#include "support/SessionContext.h"
#include "support/media/FakeMediaConnection.h"
#include "support/media/FakeMediaDevices.h"

#include <QMap>
#include <QSet>

namespace vexa::test {

// Named connections that are up when the test says so.
class FakeStreamService final : public lib::IStreamService {
public:
    // A connection under the name that has reported success.
    FakeMediaConnection& bringUp(const QString& name) {
        // Bringing up a name a second time replaces the earlier connection in the map. The
        // returned reference is borrowed from the shared pointer stored there.
        auto connection = std::make_shared<FakeMediaConnection>();
        connection->connect(QStringLiteral("rtmp://127.0.0.1/live"));
        connection->emitStatus(platform::media::ConnectionStatus::Succeeded);
        connections.insert(name, connection);
        up << name;
        return *connection;
    }

    // Marks the connections as down but keeps the objects, so getNc still returns them afterwards.
    void disConnectAll() override { up.clear(); }
    // Records the name and drops the callback, so nothing comes up until a test calls bringUp.
    void connect(const QString&, const QString& name, std::function<void()>) override { connects << name; }
    void reTryConnect(const QString&) override {}
    // Gives null for an unknown name, but also returns a connection that is down. Callers have to
    // ask hasConnected as well.
    std::shared_ptr<platform::media::IMediaConnection> getNc(const QString& name) const override {
        return connections.value(name);
    }
    void distory(const QString& name) override { up.remove(name); }
    bool hasConnected(const QString& name) const override { return up.contains(name); }

    QMap<QString, std::shared_ptr<FakeMediaConnection>> connections;
    // Kept apart from the map so that a connection can be held and yet be down.
    QSet<QString> up;
    QStringList connects;
};

// The session models a media command reads, a meeting on 15 March 2026 (meeting 1234, no
// organisation), the main room 1 and group 2, and participants made to order.
class MediaSession {
public:
    static constexpr int kGroup = 2;

    MediaSession() {
        auto& in = ctx.injector;
        in.mapSingletonOf<lib::IMeetingModel, lib::MeetingModel>();
        in.mapSingletonOf<lib::IUserModel, lib::UserModel>();
        in.mapSingletonOf<lib::ISystemModel, lib::SystemModel>();
        in.mapSingletonOf<lib::ISettingModel, lib::SettingModel>();
        in.mapSingletonOf<lib::IRoomModel, lib::RoomModel>();
        in.mapSingletonOf<lib::IMessageModel, lib::MessageModel>();
        in.mapValue<lib::IStreamService>(service);
        in.mapSingletonOf<lib::IStreamModel, lib::StreamModel>();
        in.mapValue<platform::media::IMediaDevices>(devices);
        in.mapSingletonOf<lib::IMicMode, lib::MicModel>();
        in.mapSingletonOf<lib::ICamModel, lib::CamModel>();
        // A static flag, set here so that a value left by an earlier test does not carry over.
        lib::SystemModel::IS_IOS = false;
        shippedStreamConfig();

        meeting->meetingId = QStringLiteral("1234");
        // The time is in milliseconds since the epoch and yields the 20260315 that opens the
        // stream ids below.
        meeting->meetingStartTime = QStringLiteral("1773576000000"); // 12:00 UTC: the 15th in any zone
        // Zero keeps the organisation out of the ids. With 12, the id would begin 20260315@12@1234
        // instead.
        meeting->orgId = 0;
        // The model works on this same record, so a later change to meeting->meetingId or
        // meeting->orgId shows in the next id built.
        in.getInstance<lib::IMeetingModel>()->setMeetingVO(meeting);

        QList<lib::RoomVOPtr> rooms;
        for (int id : {1, kGroup}) {
            auto room = std::make_shared<lib::RoomVO>();
            room->roomId = id;
            rooms << room;
        }
        in.getInstance<lib::IRoomModel>()->initRooms(rooms);
    }

    // The configuration's stream values as shipped.
    static void shippedStreamConfig() {
        using C = lib::ClientConfig;
        // These are static values, so each new session writes them again. The audio tests expect 0
        // and 0.5 as the ordinary buffers and 0.1 and 1 for trial participants.
        C::bufferTime = 0;
        C::bufferTimeMax = 0.5;
        C::tralBufferTime = 0.1;
        C::tralBufferTimeMax = 1;
        C::maxPauseBufferTime = 0;
        C::audioReliable = false;
        C::videoReliable = false;
        C::audioSampleAccess = true;
        C::useJitterBuffer = true;
        C::profile = QStringLiteral("baseline");
        C::level = QStringLiteral("2.1");
    }

    template <class I>
    std::shared_ptr<I> get() {
        return ctx.injector.getInstance<I>();
    }

    // Tests fill this by position, as in {6, role, room, auth, true}, so the order of the fields
    // must not change. {6} alone is a silent member of room 1 without rights.
    struct Who {
        int id;
        int role = lib::UserRoleType::MEMBER;
        int room = 1;
        int auth = 0;
        bool speakOn = false;
        bool videoOn = false;
        bool mainTeacher = false;
    };

    lib::IUserPtr add(const Who& who) {
        auto users = get<lib::IUserModel>();
        auto vo = std::make_shared<lib::UserVO>();
        vo->userId = who.id;
        vo->role = who.role;
        vo->roomId = who.room;
        vo->auth = who.auth;
        vo->isSpeakOn = who.speakOn;
        vo->isVideoOn = who.videoOn;
        vo->mainTeacher = who.mainTeacher ? lib::UserConstants::MAIN_TEACHER : 0;
        lib::IUserPtr user = users->createUser(who.role);
        // The record is attached before the user joins the table, so the table is never handed a
        // user without an id or room.
        user->setUservo(vo);
        users->addUser(user);
        return user;
    }
    // The own user is also an ordinary entry of the table, so code that walks the participants
    // meets it there.
    lib::IUserPtr addSelf(const Who& who) {
        auto user = add(who);
        get<lib::IUserModel>()->setUserself(user);
        return user;
    }
    // The teacher of the class, with camera and speaking granted and both on unless told otherwise.
    lib::IUserPtr addTeacher(int id, int room = 1, bool speakOn = true, bool videoOn = true) {
        return add({id, lib::UserRoleType::TEACHER, room,
                    lib::UserAuthType::CAMERA | lib::UserAuthType::SPEAK, speakOn, videoOn, true});
    }
    void loggedIn(bool on = true) { get<lib::ISystemModel>()->setLoginSuccessed(on); }

    // Written out by hand: date@meeting@user@kind@flag.
    static QString audioId(int user) { return QStringLiteral("20260315@1234@%1@audio@1").arg(user); }
    // The final 1 belongs to meeting 1234. The audio tests show a 0 in that place for meeting
    // 3456.
    static QString videoId(int user) { return QStringLiteral("20260315@1234@%1@video@1").arg(user); }

    // The transport's stream under a stream id, or null when the registry holds none.
    FakeLiveStream* live(const QString& streamId) {
        // The cast holds because the streams come from the fake connections of this session. The
        // pointer is not owning, and the lookup gives null once the stream has been closed.
        const auto stream = get<lib::IStreamModel>()->getStream(streamId);
        return stream ? static_cast<FakeLiveStream*>(&stream->live()) : nullptr;
    }
    std::shared_ptr<lib::StreamSettingVO> settingOf(const QString& streamId) {
        const auto stream = get<lib::IStreamModel>()->getStream(streamId);
        return stream ? stream->settingVO() : nullptr;
    }

    std::shared_ptr<FakeMediaDevices> devices = std::make_shared<FakeMediaDevices>();
    SessionContext ctx;
    lib::MeetingVOPtr meeting = std::make_shared<lib::MeetingVO>();
    // Member initialisers run before the constructor body, so the service is ready to be mapped
    // there although it is declared last.
    std::shared_ptr<FakeStreamService> service = std::make_shared<FakeStreamService>();
};

} // namespace vexa::test
