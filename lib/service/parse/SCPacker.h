#pragma once

#include "framework/Injector.h"
#include "lib/service/parse/IPacker.h"
#include "lib/service/parse/ScPackUtils.h"

#include <memory>

namespace vexa::lib {

// The router: encodes an outgoing record through the codec of its module, and cuts incoming bytes
// into frames that go to the codec of theirs. Codecs come from the injector: the shared instance of
// each module, a new one per frame or request for the system and heartbeat modules.
class SCPacker : public fw::Actor, public IPacker {
public:
    // The codec of a module number (the command number plays no part), or null for a module
    // without one.
    virtual std::shared_ptr<IPacker> getPacker(int module, int command = 0);

    // Through the codec of record.appModule; empty when no codec serves it or the codec refused.
    QByteArray pack(const PackCmdInVO& record) override;
    // One whole frame: handed to the codec of its module, which decodes it and raises its events.
    // A codec that throws, or whose reader failed, loses that frame only (logged as a decode
    // failure). A handler of a raised event that throws is the bus's to contain (see fw::Fault):
    // it never reaches here, and the frame's other handlers still run.
    void unpack(ByteUnPackData& frame) override;
    void route(ByteUnPackData& frame) { unpack(frame); }

    // A chunk of bytes from the socket: reassembled and dispatched frame by frame.
    ScPackUtils::Result unpack(const QByteArray& chunk);
    // Forgets buffered bytes (a new connection starts clean).
    void resetBuffer() { assembler_.clear(); }
    qsizetype buffered() const { return assembler_.buffered(); }

private:
    ScPackUtils assembler_;
};

} // namespace vexa::lib
