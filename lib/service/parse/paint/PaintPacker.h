#pragma once

#include "framework/Injector.h"
#include "lib/service/parse/IPacker.h"
#include "lib/service/parse/paint/PackPaintWithCommandVO.h"

#include <optional>

namespace vexa::lib {

// The paint module's codec (module 3): live drawing commands, a page's objects, a page's stored
// command history and page clears.
class PaintPacker final : public fw::Actor, public IPacker {
public:
    // Magic and protocol type come from the record. A command without a layout gets an empty body;
    // a record that does not carry its command's fields is refused (empty result).
    QByteArray pack(const PackCmdInVO& record) override;
    void unpack(ByteUnPackData& frame) override;

protected:
    // A drawing command body at the reader's position, with the room of the header held.
    PackPaintWithCommandVO buildPaintCommand(ByteReader& in);

private:
    // The header of the frame being decoded; each stored command of a history replaces it.
    std::optional<ByteBaseCommandData> base_;
};

} // namespace vexa::lib
