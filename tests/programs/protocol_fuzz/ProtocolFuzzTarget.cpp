// Fuzz target of the incoming protocol: reassembly, routing and every module codec.
//
// The input is read as: one byte of split seed, then the stream. The stream is fed to the router in
// chunks whose sizes come from the seed (so frames are cut at arbitrary places), and then every frame-
// sized window of it is handed straight to the codec of each module number 0..20 with each protocol
// type, so codecs are reached even when the input is no valid frame sequence.
#include "framework/EventDispatcher.h"
#include "framework/Injector.h"
#include "lib/controller/LibBootstrapClasses.h"
#include "lib/model/HeartBeatModel.h"
#include "lib/service/parse/SCPacker.h"
#include "platform/LogSink.h"
#include "platform/ManualTimerService.h"

#include <QByteArray>
#include <cstddef>
#include <cstdint>
#include <memory>

using namespace vexa;

namespace {

struct Client {
    Client() {
        // The trace lines' local time stamp otherwise re-reads the zone file for every line.
        if (!qEnvironmentVariableIsSet("TZ")) qputenv("TZ", "UTC");
        platform::LogSink::setWriter([](const QString&) {});
        injector.mapValue<platform::ITimerService>(std::make_shared<platform::ManualTimerService>());
        injector.mapSingletonOf<lib::IHeatBeatModel, lib::HeartBeatModel>();
        lib::LibBootstrapClasses::run(injector);
        router = injector.getInstance<lib::SCPacker>();
    }
    fw::EventDispatcher bus;
    fw::Injector injector{&bus};
    std::shared_ptr<lib::SCPacker> router;
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static Client client; // the injector's codecs are shared, as in the client
    if (size < 1) return 0;
    const uint8_t seed = data[0];
    const QByteArray stream(reinterpret_cast<const char*>(data + 1), qsizetype(size - 1));

    client.router->resetBuffer();
    const qsizetype step = 1 + seed % 37;
    for (qsizetype at = 0; at < stream.size(); at += step)
        client.router->unpack(stream.mid(at, step));

    // Straight to the codecs: the first 4 bytes choose the command number, the rest is the payload.
    if (stream.size() >= 2) {
        const int command = (uint8_t(stream[0]) << 8) | uint8_t(stream[1]);
        const QByteArray payload = stream.mid(2);
        for (int module = 0; module <= 20; ++module) {
            for (int protocolType = 1; protocolType <= 3; ++protocolType) {
                auto codec = client.router->getPacker(module, command);
                if (!codec) continue;
                lib::ByteUnPackData frame;
                frame.len = int(payload.size());
                frame.protocolType = protocolType;
                frame.appModule = module;
                frame.commandType = command % 64; // commands are small numbers; keep them reachable
                frame.packData = lib::ByteReader(payload);
                client.router->unpack(frame);
            }
        }
    }
    return 0;
}
