#pragma once

#include "lib/service/parse/ByteReader.h"
#include "lib/service/parse/ByteWriter.h"
#include "lib/service/parse/paint/PackPaintVO.h"

namespace vexa::lib {

// Writes and reads one drawing element, the paint object record: the sixteen common fields
// (creator, identity, rotation, style, tool, selected, x, y, width, height, cmdType), then the
// geometry of its tool: two points for tools 1, 2, 5, 6, 8, 9 and 10, a point list for 3, a text
// for 11, nothing for the others.
class PaintPackerHelper {
public:
    static ByteWriter& PaintPack(const PackPaintVO& element, ByteWriter& out);
    static PackPaintVO& PaintUnPack(ByteReader& in, PackPaintVO& element);
    static PackPaintVO PaintUnPack(ByteReader& in);

    static ByteWriter& BasePaintObjectPack(const PackPaintVO& element, ByteWriter& out);
    // Fills the element's identity and gives it a new style.
    static PackPaintVO& BasePaintObjectUnPack(ByteReader& in, PackPaintVO& element);

    static ByteWriter& PaintObjectIdentityPack(const PackPaintVoIdentity& identity, ByteWriter& out);
    static PackPaintVoIdentity& PaintObjectIdentityUnPack(ByteReader& in, PackPaintVoIdentity& identity);

    static ByteWriter& PaintSettingPack(const PackPaintStyleVO& style, ByteWriter& out);
    static PackPaintStyleVO& PaintSettingUnPack(ByteReader& in, PackPaintStyleVO& style);

    // The smallest element on the wire (no geometry), to bound counts read from a frame.
    static constexpr int MIN_ELEMENT_BYTES = 52;
};

} // namespace vexa::lib
