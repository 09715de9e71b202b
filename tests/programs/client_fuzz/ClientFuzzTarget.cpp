// End-to-end fuzz target of what a classroom server sends: the whole client (its root, context,
// bootstraps, models, commands and mediators, with views that have no looks) is invoked into a class
// once, then each input goes through the socket's reassembly and routing, the codecs, the real
// commands and the models, and the clock is moved on so that what the frames started (clocks,
// timeouts, reconnect attempts) runs too.
//
// The runtime's outside pieces are replaced: the classroom socket is a loop to the scripted class
// (without TCP), media connections stand at once, the HLS engine, the microphone, the web views, the
// probe and the browser do nothing, and every HTTP load goes to a proxy on a closed loopback port,
// so no input reaches the network.
//
// Input: one byte, whose low five bits give the size of the pieces the stream is cut into and whose
// high three bits how many seconds the clock moves afterwards; then the stream of frames.
#include "ClientFuzzTarget.h"

#include "app/Mobile.h"
#include "app/controller/TC4MBContext.h"
#include "framework/Application.h"
#include "lib/events/NetConnectEvent.h"
#include "lib/model/IMicMode.h"
#include "lib/model/ISystemModel.h"
#include "lib/service/parse/SCPacker.h"
#include "lib/service/socket/ISocketService.h"
#include "lib/service/socket/SocketEvent.h"
#include "lib/service/stream/IStreamService.h"
#include "platform/ApplicationQuit.h"
#include "platform/Invocation.h"
#include "platform/LogSink.h"
#include "platform/ManualTimerService.h"
#include "platform/input/KeyMonitor.h"
#include "platform/media/IHlsEngine.h"
#include "platform/net/IReachabilityProbe.h"
#include "platform/net/RecordingBrowser.h"
#include "platform/web/ScriptedWebView.h"
#include "support/classroom/ClassroomFrameReader.h"
#include "support/classroom/ClassroomSession.h"

#include <QCoreApplication>
#include <QNetworkProxy>
#include <QQuickWindow>
#include <QTimer>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <deque>
#include <memory>
#include <utility>

using namespace vexa;

namespace {

// The classroom socket as a loop to the scripted class: what the client sends is answered by the
// class's own logic, and the answers wait until the target hands them to the router.
class LoopSocket final : public fw::Actor, public lib::ISocketService {
public:
    void connect(const QString&, int) override {
        up_ = true;
        ++connection_;
        QTimer::singleShot(0, &context_, [this, at = connection_] {
            if (!up_ || at != connection_) return;
            dispatch(lib::SocketEvent(lib::SocketEvent::SUCCESS));
            for (const QByteArray& frame : std::exchange(queue_, {}))
                callRemote(frame);
        });
    }
    void disConnect() override { up_ = false; }
    bool connected() const override { return up_; }
    void callRemote(const QByteArray& frame) override {
        if (frame.isEmpty()) return;
        if (!up_) {
            queue_.push_back(frame);
            return;
        }
        bool ok = false;
        test::ReceivedFrame received = test::ClassroomFrameReader::parse(frame, &ok);
        if (!ok) return;
        received.connection = 1;
        for (const test::ClassroomOutgoing& out : session_.answer(received)) {
            answers_.push_back(out.bytes);
            if (all_.size() < 64) all_.push_back(out.bytes);
        }
    }
    QByteArray encode(const lib::PackCmdInVO& packet) override {
        return inject<lib::SCPacker>()->pack(packet);
    }
    int conect_times() const override { return times_; }
    void setConect_times(int value) override { times_ = value; }
    int conect_max_times() const override { return 3; }
    void setConect_max_times(int) override {}
    void scheduleAttempt(int delayMs, std::function<void()> attempt) override {
        QTimer::singleShot(0, &context_, [attempt = std::move(attempt)] { attempt(); });
        (void)delayMs;
    }
    bool attemptPending() const override { return false; }
    void clear() override { queue_.clear(); }

    // The class's answers so far, in order.
    std::deque<QByteArray> takeAnswers() { return std::exchange(answers_, {}); }
    // The first answers of the class, the join road's among them.
    const QList<QByteArray>& firstAnswers() const { return all_; }

private:
    QObject context_;
    test::ClassroomSession session_;
    std::deque<QByteArray> queue_;
    std::deque<QByteArray> answers_;
    QList<QByteArray> all_;
    bool up_ = false;
    int connection_ = 0;
    int times_ = 0;
};

class InstantStreams final : public fw::Actor, public lib::IStreamService {
public:
    void disConnectAll() override { standing_.clear(); }
    void connect(const QString&, const QString& name, std::function<void()>) override {
        QTimer::singleShot(0, &context_, [this, name] {
            standing_ << name;
            dispatch(lib::NetConnectEvent(lib::NetConnectEvent::SUCCESS, name));
        });
    }
    void reTryConnect(const QString&) override {}
    std::shared_ptr<platform::media::IMediaConnection> getNc(const QString&) const override {
        return nullptr;
    }
    void distory(const QString& name) override { standing_.removeAll(name); }
    bool hasConnected(const QString& name) const override { return standing_.contains(name); }

private:
    QObject context_;
    QStringList standing_;
};

class NoMicrophone final : public lib::IMicMode {
public:
    platform::media::IMicrophone* getMic(int) override { return nullptr; }
    void micSetting(const QString&, const QVariant&) override {}
    void nullMic() override {}
};

class QuietHls final : public platform::media::IHlsEngine {
public:
    void setHardwareDecoding(bool) override {}
    void setMaxBufferLength(double) override {}
    void load(const QUrl&) override {}
    void play() override {}
    void pause() override {}
    void resume() override {}
    void seek(double) override {}
    void close() override {}
    void setVolume(double) override {}
    double position() const override { return 0; }
    platform::media::HlsLevel startLevel() const override { return {}; }
    QVideoSink* videoSink() override { return nullptr; }
    void setListener(Listener) override {}
};

class SilentProbe final : public platform::IReachabilityProbe {
public:
    void start(const QUrl&, std::function<void(bool)>) override {}
    void stop() override {}
};

class Client {
public:
    Client() {
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
        if (qEnvironmentVariableIsEmpty("QT_QUICK_BACKEND")) qputenv("QT_QUICK_BACKEND", "software");
        if (!qEnvironmentVariableIsSet("TZ")) qputenv("TZ", "UTC");
        qputenv("VEXA_WEB_BASE", "http://127.0.0.1:9");
        qputenv("VEXA_PROBE_URL", "http://127.0.0.1:9/ping");
        // CLIENT_FUZZ_LOG=1 keeps the client's log, to see what an input did.
        if (!qEnvironmentVariableIsSet("CLIENT_FUZZ_LOG"))
            platform::LogSink::setWriter([](const QString&) {});
        static int argc = 1;
        static char name[] = "client_fuzz";
        static char* argv[] = {name, nullptr};
        app_ = std::make_unique<fw::Application>(argc, argv);
        QNetworkProxy::setApplicationProxy(
            QNetworkProxy(QNetworkProxy::HttpProxy, QStringLiteral("127.0.0.1"), 9));
        window_ = std::make_unique<QQuickWindow>();
        window_->resize(540, 960);
        root_ = std::make_unique<app::Mobile>(window_.get(), [this](fw::Injector& in) {
            in.mapValue<platform::ITimerService>(timers_);
            in.mapValue<platform::IWebViewFactory>(std::make_shared<platform::ScriptedWebViewFactory>());
            in.mapValue<platform::IReachabilityProbe>(std::make_shared<SilentProbe>());
            in.mapValue<platform::ISystemBrowser>(std::make_shared<platform::RecordingBrowser>());
            in.mapValue<platform::KeyMonitor>(std::make_shared<platform::KeyMonitor>([] {}));
            in.mapValue<platform::ApplicationQuit>(std::make_shared<platform::ApplicationQuit>([] {}));
            in.mapValue<platform::media::IHlsEngine>(std::make_shared<QuietHls>());
            in.mapValue<lib::IStreamService>(std::make_shared<InstantStreams>());
            in.mapValue<lib::IMicMode>(std::make_shared<NoMicrophone>());
            in.mapValue<lib::ISocketService>(socket_);
        });
        root_->creationComplete();
        root_->applicationComplete();
        injector().getInstance<platform::Invocation>()->invoke({QStringLiteral(
            "vexaapp://token=T0kEn&sessionId=305&user_id=1002&role=1&remote_url=127.0.0.1"
            "&remote_port=9&audioFMS_url=rtmp://127.0.0.1:9/a&videoFMS_url=rtmp://127.0.0.1:9/v")});
        for (int turn = 0; turn < 200 && !loggedIn(); ++turn)
            settle();
    }

    fw::Injector& injector() { return root_->context()->injector(); }
    const QList<QByteArray>& joinFrames() const { return socket_->firstAnswers(); }
    QByteArray pack(const lib::PackCmdInVO& record) { return router()->pack(record); }
    bool loggedIn() { return injector().getInstance<lib::ISystemModel>()->loginSuccessed(); }

    // Lets the event loop and the class's answers run until nothing more comes.
    void settle() {
        for (int round = 0; round < 4; ++round) {
            QCoreApplication::processEvents();
            auto answers = socket_->takeAnswers();
            if (answers.empty()) continue;
            for (const QByteArray& bytes : answers)
                router()->unpack(bytes);
        }
    }

    void receive(const QByteArray& stream, int piece, int seconds) {
        router()->resetBuffer();
        for (qsizetype at = 0; at < stream.size(); at += piece)
            router()->unpack(stream.mid(at, piece));
        settle();
        for (int s = 0; s < seconds; ++s) {
            timers_->advance(1000);
            settle();
        }
    }

private:
    std::shared_ptr<lib::SCPacker> router() { return injector().getInstance<lib::SCPacker>(); }

    std::unique_ptr<fw::Application> app_;
    std::shared_ptr<platform::ManualTimerService> timers_ = std::make_shared<platform::ManualTimerService>();
    std::shared_ptr<LoopSocket> socket_ = std::make_shared<LoopSocket>();
    std::unique_ptr<QQuickWindow> window_;
    std::unique_ptr<app::Mobile> root_;
};

// Made once: a class session lasts across inputs, as in the client.
Client* one = nullptr;

Client& client() {
    if (!one) {
        one = new Client;
        // Both forms end by leaving the process (libFuzzer through exit()): the client is ended in
        // order first, so that no thread of Qt's (the network's) still runs while the static objects
        // it uses are destroyed. Qt's own were made before this, so they go after it.
        std::atexit([] { delete std::exchange(one, nullptr); });
    }
    return *one;
}

} // namespace

bool clientFuzzEnteredClass() {
    return client().loggedIn();
}

QList<QByteArray> clientFuzzJoinFrames() {
    return client().joinFrames();
}

QByteArray clientFuzzPack(const lib::PackCmdInVO& record) {
    return client().pack(record);
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 1) return 0;
    const int piece = 1 + (data[0] & 31) * 7;
    const int seconds = data[0] >> 5;
    client().receive(QByteArray(reinterpret_cast<const char*>(data + 1), qsizetype(size - 1)), piece,
                     seconds);
    return 0;
}
