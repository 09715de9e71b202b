/*
 * Routes traffic between the socket side and the module codecs, using nothing but the module
 * number to choose. Outgoing records go straight to a codec and come back as bytes. Incoming
 * chunks go first to the assembler, which calls back into this object once per whole frame, so the
 * chunk overload of unpack ends up in the frame overload. Failures are logged here and stay within
 * one record or frame.
 */
#include "lib/service/parse/SCPacker.h"
#include "lib/service/parse/PackModuleType.h"
#include "lib/service/parse/chat/ChatPacker.h"
#include "lib/service/parse/file/FilePacker.h"
#include "lib/service/parse/heart/HeartPacker.h"
#include "lib/service/parse/meeting/MeetingPacker.h"
#include "lib/service/parse/message/MessagePacker.h"
#include "lib/service/parse/paint/PaintPacker.h"
#include "lib/service/parse/room/RoomPacker.h"
#include "lib/service/parse/system/SystemPacker.h"
#include "lib/service/parse/user/UserPacker.h"
#include "lib/utils/Logger.h"

#include <exception>

namespace vexa::lib {

// One row per module codec: the shared instance, or a new one for the system and heartbeat modules.
std::shared_ptr<IPacker> SCPacker::getPacker(int module, int) {
    fw::Injector& in = injector();
    switch (module) {
    case PackModuleType::MEETING:
        return in.getInstance<MeetingPacker>();
    case PackModuleType::ROOM:
        return in.getInstance<RoomPacker>();
    case PackModuleType::PAINT:
        return in.getInstance<PaintPacker>();
    case PackModuleType::FILE:
        return in.getInstance<FilePacker>();
    case PackModuleType::CHAT:
        return in.getInstance<ChatPacker>();
    case PackModuleType::USER:
        return in.getInstance<UserPacker>();
    case PackModuleType::SYSTEM:
        return in.instantiate<IPacker, SystemPacker>();
    case PackModuleType::MESSAGE:
        return in.getInstance<MessagePacker>();
    // Module 9 has no codec of its own and shares the heartbeat one.
    case PackModuleType::ERROR:
    case PackModuleType::HEART_BEAT:
        return in.instantiate<IPacker, HeartPacker>();
    default:
        return nullptr;
    }
}

QByteArray SCPacker::pack(const PackCmdInVO& record) {
    auto codec = getPacker(record.appModule, record.commandType);
    if (!codec) {
        Logger::error(QStringLiteral("pack"),
                      QStringLiteral("pack >> no codec for appModule %1").arg(record.appModule));
        return {};
    }
    return codec->pack(record);
}

void SCPacker::unpack(ByteUnPackData& frame) {
    auto codec = getPacker(frame.appModule, frame.commandType);
    // A frame of an unknown module is dropped without a log line; the assembler has already
    // stepped past its bytes, so the next frame is unaffected.
    if (!codec) return;
    // The bus stops a handler's fault at the handler, so what is caught here is the codec's own.
    try {
        codec->unpack(frame);
    } catch (const std::exception& e) {
        Logger::error(QStringLiteral("decode"),
                      QStringLiteral("decode >> appModule %1 commandType %2 failed: %3")
                          .arg(frame.appModule)
                          .arg(frame.commandType)
                          .arg(QString::fromUtf8(e.what())));
        // Leaves before the reader check below, so one bad frame is logged once.
        return;
    }
    // The codecs return quietly when a body ends early. They read through the frame's own reader,
    // so its failed state is still visible here.
    if (frame.packData.failed())
        Logger::error(QStringLiteral("decode"),
                      QStringLiteral("decode >> appModule %1 commandType %2 len %3: malformed frame dropped")
                          .arg(frame.appModule)
                          .arg(frame.commandType)
                          .arg(frame.len));
}

// Passes itself as the router; the frames found in the chunk are dispatched before this call
// returns.
ScPackUtils::Result SCPacker::unpack(const QByteArray& chunk) {
    return assembler_.decodeByte(chunk, *this);
}

} // namespace vexa::lib
