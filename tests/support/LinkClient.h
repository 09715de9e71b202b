/*
 * Runs the real client in the test process against a classroom server on the loopback, with media
 * connections, microphone and quitting replaced. The constructor serves the class, binds the
 * replacements, starts the client and only then begins to record alerts. A test calls invoke() to
 * hand over the launch address, or enterClass() to wait for the login as well. It then reads the
 * outcome from three sides: the client's views and models, the recorded alerts, and the frames the
 * server received.
 */
#pragma once

#include "app/view/MainRoomView.h"
#include "app/view/WaitingView.h"
#include "lib/events/AlertEvent.h"
#include "lib/events/NetConnectEvent.h"
#include "lib/model/IMicMode.h"
#include "lib/model/ISystemModel.h"
#include "lib/service/socket/ISocketService.h"
#include "lib/service/stream/IStreamService.h"
#include "platform/ApplicationQuit.h"
#include "platform/Invocation.h"
#include "support/LoginFakes.h"
#include "support/NoOutsideNetwork.h"
#include "support/SessionContext.h"
#include "support/Spin.h"
#include "support/classroom/ScriptedClassroomServer.h"
#include "support/media/ToneMicrophone.h"

#include <QTimer>
#include <memory>

namespace vexa::test {

// Media connections that stand on the next turn of the event loop; the test counts how they are
// closed.
class InstantStreamService final : public fw::Actor, public lib::IStreamService {
public:
    void disConnectAll() override {
        // Counts calls, not connections: closing while three stand adds 1.
        ++closedAll;
        standing.clear();
    }
    void connect(const QString&, const QString& name, std::function<void()>) override {
        // Deferred so that connect() returns before success is announced. The name is captured by
        // value because the reference may be gone by then, and a call still pending is dropped
        // when context_ dies with the service.
        QTimer::singleShot(0, &context_, [this, name] {
            // Listed before the event goes out, so a listener that asks hasConnected() gets true.
            standing << name;
            dispatch(lib::NetConnectEvent(lib::NetConnectEvent::SUCCESS, name));
        });
    }
    void reTryConnect(const QString&) override {}
    std::shared_ptr<platform::media::IMediaConnection> getNc(const QString&) const override {
        return nullptr;
    }
    void distory(const QString& name) override {
        // Recorded even for a name that never stood; a name connected twice loses both entries at
        // once.
        destroyed << name;
        standing.removeAll(name);
    }
    bool hasConnected(const QString& name) const override { return standing.contains(name); }

    QStringList standing;
    QStringList destroyed;
    int closedAll = 0;

private:
    QObject context_;
};

// A microphone that is there; its settings are taken and dropped.
class PresentMic final : public lib::IMicMode {
public:
    // The pointer is to a member, so this object keeps ownership and must outlive its use.
    platform::media::IMicrophone* getMic(int) override { return &tone; }
    void micSetting(const QString&, const QVariant&) override {}
    void nullMic() override {}
    ToneMicrophone tone;
};

// The whole client, with its looks, invoked into a class that the scripted classroom server plays on
// 127.0.0.1. Timers are manual; the media connections stand at once.
class LinkClient {
public:
    explicit LinkClient(const ClassroomScenario& scenario = ClassroomScenario::standardClass()) {
        qputenv("VEXA_WEB_BASE", "http://127.0.0.1:1");
        qputenv("VEXA_PROBE_URL", "http://127.0.0.1:1/ping");
        server.serveClass(scenario);
        auto base = fakes.overrides();
        client = std::make_unique<ClientHarness>(
            [this, base](fw::Injector& injector) {
                // The login fakes are bound first, then the pieces this class adds.
                base(injector);
                injector.mapValue<lib::IStreamService>(streams);
                injector.mapValue<platform::ApplicationQuit>(quit);
                injector.mapValue<lib::IMicMode>(mic);
            },
            true);
        client->window.show();
        client->start();
        // Needs the client's bus, so it comes last; an alert dispatched inside start() is not
        // counted.
        recorder = std::make_unique<EventRecorder>(
            client->context().bus(), QStringList{lib::AlertEvent::OPEN, lib::AlertEvent::CLOSE});
    }
    ~LinkClient() {
        // The recorder removes its listeners from the client's bus, so it must go while the client
        // still exists.
        recorder.reset();
        client.reset();
        keepOutsideAddressesOnLoopback();
    }

    // Invokes the client as student 56 with a meeting record that points at the server.
    void invoke(const QString& extra = {}) {
        // The port fills %1 and `extra` lands right behind the video address, so it must bring its
        // own separator: "&x=1" gives ".../v&x=1".
        inject<platform::Invocation>()->invoke(
            {QStringLiteral(
                 "vexaapp://token=T0kEn&sessionId=305&user_id=56&role=1&remote_url=127.0.0.1"
                 "&remote_port=%1&audioFMS_url=rtmp://127.0.0.1:1/a&videoFMS_url=rtmp://127.0.0.1:1/v%2")
                 .arg(server.port())
                 .arg(extra)});
    }
    // Invoked and through the join road: logged in to the class.
    bool enterClass() {
        invoke();
        // False when the login has not come within spinUntil's default guard of ten seconds.
        return spinUntil([&] { return loggedIn(); });
    }
    bool loggedIn() { return inject<lib::ISystemModel>()->loginSuccessed(); }

    template <class T>
    std::shared_ptr<T> inject() {
        return client->context().injector().getInstance<T>();
    }
    fw::EventDispatcher& bus() { return client->context().bus(); }
    app::WaitingView* waiting() { return client->findView<app::WaitingView>(); }
    app::MainRoomView* room() { return client->findView<app::MainRoomView>(); }
    // Null before the first OPEN. The recorder owns the event, so the pointer ends with it.
    const lib::AlertEvent* lastAlert() const {
        return recorder->last<lib::AlertEvent>(lib::AlertEvent::OPEN);
    }
    int alerts() const { return recorder->count(lib::AlertEvent::OPEN); }
    // One connection's frames in the server's order, as module/command: module 3 with command 7
    // reads "3/7".
    QStringList serverCommands(int connection) const {
        QStringList out;
        for (const ReceivedFrame& f : server.frames())
            if (f.connection == connection)
                out << QStringLiteral("%1/%2").arg(f.appModule).arg(f.commandType);
        return out;
    }

    ScriptedClassroomServer server;
    LoginFakes fakes;
    std::shared_ptr<InstantStreamService> streams = std::make_shared<InstantStreamService>();
    std::shared_ptr<PresentMic> mic = std::make_shared<PresentMic>();
    std::shared_ptr<platform::ApplicationQuit> quit = std::make_shared<platform::ApplicationQuit>([] {});
    std::unique_ptr<ClientHarness> client;
    std::unique_ptr<EventRecorder> recorder;
};

} // namespace vexa::test
