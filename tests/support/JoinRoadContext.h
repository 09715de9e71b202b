/*
 * Gives tests a signed-in style session without a network: the library's models are bound in the
 * injector around a socket that records instead of sending. A packet sent by the code under test
 * is encoded to its real bytes, lands in the socket's frame list, and is read back there by byte
 * offset. The constructor also fixes the clock and fills the meeting record, while users, rooms
 * and the library's senders are added by the test through the helpers.
 */
#pragma once

#include "framework/Injector.h"
#include "lib/controller/LibBootstrapClasses.h"
#include "lib/controller/LibBootstrapCommands.h"
#include "lib/file/FileModel.h"
#include "lib/model/HeartBeatModel.h"
#include "lib/model/ImageCacheModel.h"
#include "lib/model/MeetingModel.h"
#include "lib/model/MessageModel.h"
#include "lib/model/RoomModel.h"
#include "lib/model/RoomSettingModel.h"
#include "lib/model/SettingModel.h"
#include "lib/model/SystemModel.h"
#include "lib/model/UserModel.h"
#include "lib/paint/PaintModel.h"
#include "lib/service/parse/ParseUtils.h"
#include "lib/service/parse/SCPacker.h"
#include "lib/service/socket/ISocketService.h"
#include "support/SessionContext.h"

#include <QList>
#include <QPair>
#include <QtEndian>
#include <functional>

namespace vexa::test {

// A classroom socket that encodes through the real codecs and keeps every frame and connect call.
class RecordingSocket final : public fw::Actor, public lib::ISocketService {
public:
    void connect(const QString& host, int port) override { connects.append({host, port}); }
    void disConnect() override {}
    // Stays false even after connect(), so code that asks sees a socket that is not connected.
    bool connected() const override { return false; }
    void callRemote(const QByteArray& frame) override {
        frames.append(frame);
        // The frame is already in the list when the hook runs. If the hook causes another send,
        // that frame is appended after this one, so the order of sending is kept.
        if (onFrame) onFrame(frame);
    }
    QByteArray encode(const lib::PackCmdInVO& packet) override {
        return inject<lib::SCPacker>()->pack(packet);
    }
    int conect_times() const override { return 0; }
    void setConect_times(int) override {}
    // With conect_times() fixed at 0, this limit of 3 is never reached, however often connect() is
    // called.
    int conect_max_times() const override { return 3; }
    void setConect_max_times(int) override {}
    // Keeps the recorded frames and connects, so a test can still read them after the client has
    // cleared its socket.
    void clear() override {}

    // Frame layout: len 4, magic 1, protocol 1, module 2, command 2, then the base header
    // (user 4, room 4, send time 8, forward 1) and the body.
    static int module(const QByteArray& f) { return qFromBigEndian<quint16>(f.constData() + 6); }
    static int command(const QByteArray& f) { return qFromBigEndian<quint16>(f.constData() + 8); }
    static int headerUser(const QByteArray& f) { return qFromBigEndian<qint32>(f.constData() + 10); }
    static int headerRoom(const QByteArray& f) { return qFromBigEndian<qint32>(f.constData() + 14); }
    // Ten bytes of frame head and 17 of base header put the body at 27, so index 2 reads bytes 35
    // to 38. The index counts four-byte fields: it fits only where everything before it in the
    // body is that wide, and the frame must reach that far, as no length is checked.
    static int bodyInt(const QByteArray& f, int index) {
        return qFromBigEndian<qint32>(f.constData() + 27 + 4 * index);
    }

    // "module/command" of every frame, in order.
    QStringList kinds() const {
        QStringList out;
        for (const QByteArray& f : frames)
            out << QStringLiteral("%1/%2").arg(module(f)).arg(command(f));
        return out;
    }

    QList<QPair<QString, int>> connects;
    QList<QByteArray> frames;
    std::function<void(const QByteArray&)> onFrame;
};

// The session models, the real codecs and the library's senders around a recording socket.
class JoinRoadContext : public SessionContext {
public:
    JoinRoadContext() {
        lib::LibBootstrapClasses::run(injector);
        // Binds the very object the test holds in `socket`, so what the client sends can be read
        // there.
        injector.mapValue<lib::ISocketService>(socket);
        injector.mapSingletonOf<lib::IMeetingModel, lib::MeetingModel>();
        injector.mapSingletonOf<lib::IUserModel, lib::UserModel>();
        injector.mapSingletonOf<lib::ISystemModel, lib::SystemModel>();
        injector.mapSingletonOf<lib::ISettingModel, lib::SettingModel>();
        injector.mapSingletonOf<lib::IHeatBeatModel, lib::HeartBeatModel>();
        injector.mapSingletonOf<lib::IMessageModel, lib::MessageModel>();
        injector.mapSingletonOf<lib::IRoomModel, lib::RoomModel>();
        injector.mapSingletonOf<lib::IRoomSettingModel, lib::RoomSettingModel>();
        injector.mapSingletonOf<lib::IFileModel, lib::FileModel>();
        injector.mapSingletonOf<lib::IImageCacheModel, lib::ImageCacheModel>();
        injector.mapSingleton<lib::PaintModel>();
        // A constant time makes everything that reads the clock through ParseUtils repeatable from
        // run to run.
        lib::ParseUtils::setTimeSource([] { return qint64(1'700'000'000'000); });

        auto meetingVo = std::make_shared<lib::MeetingVO>();
        meetingVo->meetingId = QStringLiteral("m1");
        meetingVo->remote_url = QStringLiteral("127.0.0.1");
        meetingVo->remote_port = 9100;
        meetingVo->token = QStringLiteral("SeCrEtToKeN==");
        // Needs the IMeetingModel mapping above, since meetings() asks the injector for it.
        meetings()->setMeetingVO(meetingVo);
    }
    // The time source is set through a static call, not through this context's injector, so it is
    // taken back here to keep it from reaching the next test.
    ~JoinRoadContext() { lib::ParseUtils::setTimeSource({}); }

    // Not part of the constructor, so a test chooses whether the library's commands answer events;
    // DocumentContext runs the client's own command table instead.
    void bindLibrarySenders() { lib::LibBootstrapCommands::run(commands); }

    // These getters ask the injector each time; the models are mapped as singletons, so tests and
    // client share the same state.
    std::shared_ptr<lib::IUserModel> users() { return injector.getInstance<lib::IUserModel>(); }
    std::shared_ptr<lib::IRoomModel> rooms() { return injector.getInstance<lib::IRoomModel>(); }
    std::shared_ptr<lib::IMeetingModel> meetings() { return injector.getInstance<lib::IMeetingModel>(); }
    std::shared_ptr<lib::ISystemModel> system() { return injector.getInstance<lib::ISystemModel>(); }
    std::shared_ptr<lib::ISettingModel> settings() { return injector.getInstance<lib::ISettingModel>(); }
    std::shared_ptr<lib::IFileModel> files() { return injector.getInstance<lib::IFileModel>(); }
    lib::MeetingVOPtr meeting() { return meetings()->meetingVO(); }

    static lib::UserVOPtr record(int userId, int role, int roomId, const QString& nick = {}) {
        auto vo = std::make_shared<lib::UserVO>();
        vo->userId = userId;
        vo->role = role;
        vo->roomId = roomId;
        // Without a nick the name comes from the id: user 3001 becomes "u3001", as both nickName
        // and userName.
        vo->nickName = nick.isEmpty() ? QStringLiteral("u%1").arg(userId) : nick;
        vo->userName = vo->nickName;
        return vo;
    }
    // A registered participant (not the own one).
    lib::IUserPtr addUser(int userId, int role, int roomId) {
        // The role is given twice, to choose the kind of user here and to fill its record, which
        // is set before addUser so that the model receives a complete user.
        auto user = users()->createUser(role);
        user->setUservo(record(userId, role, roomId));
        return users()->addUser(user);
    }
    // The own participant, registered as the login road leaves it.
    lib::IUserPtr signIn(int userId, int role, int roomId) {
        auto user = users()->createUser(role);
        user->setUservo(record(userId, role, roomId));
        // Made the own user before it is registered, so the model already knows who is self when
        // addUser runs.
        users()->setUserself(user);
        return users()->addUser(user);
    }
    // Only builds the record; the caller adds it to rooms(), as DocumentContext does.
    static lib::RoomVOPtr room(int roomId, int hosterId) {
        auto vo = std::make_shared<lib::RoomVO>();
        vo->roomId = roomId;
        vo->hosterId = hosterId;
        vo->roomName = QStringLiteral("room%1").arg(roomId);
        return vo;
    }

    // Created by its initialiser before the constructor's body runs, so it is there to be mapped.
    std::shared_ptr<RecordingSocket> socket = std::make_shared<RecordingSocket>();
};

} // namespace vexa::test
