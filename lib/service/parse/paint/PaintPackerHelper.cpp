/*
 * Converts one drawing element between PackPaintVO and its wire record. PaintPack writes the
 * common fields through BasePaintObjectPack and then the geometry picked by paintObjectType, and
 * PaintUnPack mirrors it step by step. The record has no field tags, so each write and its
 * matching read must keep the same fields, widths and order. The reading functions do not report a
 * short frame themselves; PaintPacker tests the reader afterwards.
 */
#include "lib/service/parse/paint/PaintPackerHelper.h"
#include "lib/constants/PaintToolType.h"

#include <cmath>
#include <limits>

namespace vexa::lib {

namespace {

// A real cut to an integer, as the wire's integer fields take it; NaN and out-of-range values
// cannot be cut and travel as 0 or the nearest bound.
int cut(double value) {
    // NaN is tested first because it fails both comparisons below and would reach the conversion
    // to int, which is undefined for it.
    if (std::isnan(value)) return 0;
    // Converting a double outside the range of int is undefined, so the bounds are returned
    // directly: 1e12 gives 2147483647, while 2.9 gives 2 and -2.9 gives -2.
    if (value >= double(std::numeric_limits<int>::max())) return std::numeric_limits<int>::max();
    if (value <= double(std::numeric_limits<int>::min())) return std::numeric_limits<int>::min();
    return int(std::trunc(value));
}

// Both PaintPack and PaintUnPack ask this, so a tool added here changes the layout on both sides
// at once.
bool hasTwoPoints(int tool) {
    switch (tool) {
    case PaintToolType::LINE:
    case PaintToolType::RECTANGE:
    case PaintToolType::CIRCLE:
    case PaintToolType::ECLIPESE:
    case PaintToolType::ARROW:
    case PaintToolType::STARPOLYGON:
    case PaintToolType::FREEPOLYGON:
        return true;
    default:
        return false;
    }
}

} // namespace

ByteWriter& PaintPackerHelper::PaintObjectIdentityPack(const PackPaintVoIdentity& identity, ByteWriter& out) {
    out.writeInt32(identity.userId);
    out.writeInt32(identity.objectId);
    return out;
}

PackPaintVoIdentity& PaintPackerHelper::PaintObjectIdentityUnPack(ByteReader& in,
                                                                  PackPaintVoIdentity& identity) {
    identity.userId = in.readInt32();
    identity.objectId = in.readInt32();
    return identity;
}

ByteWriter& PaintPackerHelper::PaintSettingPack(const PackPaintStyleVO& style, ByteWriter& out) {
    // The cast keeps the bit pattern and the reader casts back to quint32, so a color with its top
    // bit set survives the trip.
    out.writeInt32(int(style.color));
    out.writeInt8(style.lineSytle);
    // A thickness of 300.7 is cut to 300 and goes out as 300 - 256 = 44.
    out.writeInt8(cut(style.thickness)); // low 8 bits of the cut value
    out.writeInt32(cut(style.alpha));
    out.writeUInt32(style.fillColor);
    return out;
}

PackPaintStyleVO& PaintPackerHelper::PaintSettingUnPack(ByteReader& in, PackPaintStyleVO& style) {
    style.color = quint32(in.readInt32());
    style.lineSytle = in.readInt8();
    style.thickness = in.readInt8();
    style.alpha = in.readInt32();
    style.fillColor = in.readUInt32();
    return style;
}

ByteWriter& PaintPackerHelper::BasePaintObjectPack(const PackPaintVO& element, ByteWriter& out) {
    out.writeInt32(element.creatorId);
    PaintObjectIdentityPack(element.paintId, out);
    out.writeFloat(element.rotation);
    PaintSettingPack(element.style, out);
    // The tool travels in the common block, ahead of the geometry, because PaintUnPack must know
    // it before it can tell what follows.
    out.writeInt8(element.paintObjectType);
    out.writeBool(element.selected);
    out.writeFloat(element.x);
    out.writeFloat(element.y);
    out.writeFloat(element.width);
    out.writeFloat(element.height);
    out.writeInt32(element.cmdType);
    return out;
}

PackPaintVO& PaintPackerHelper::BasePaintObjectUnPack(ByteReader& in, PackPaintVO& element) {
    element.creatorId = in.readInt32();
    PaintObjectIdentityUnPack(in, element.paintId);
    element.rotation = in.readFloat();
    // Style fields that do not travel, such as fillAlpha and solidLength, return to their defaults
    // here, so a reused element keeps none of its old style.
    element.style = PackPaintStyleVO();
    PaintSettingUnPack(in, element.style);
    element.paintObjectType = in.readInt8();
    element.selected = in.readBool();
    element.x = in.readFloat();
    element.y = in.readFloat();
    element.width = in.readFloat();
    element.height = in.readFloat();
    element.cmdType = in.readInt32();
    return element;
}

ByteWriter& PaintPackerHelper::PaintPack(const PackPaintVO& element, ByteWriter& out) {
    BasePaintObjectPack(element, out);
    const int tool = element.paintObjectType;
    if (hasTwoPoints(tool)) {
        out.writeFloat(element.startX);
        out.writeFloat(element.startY);
        out.writeFloat(element.endX);
        out.writeFloat(element.endY);
    } else if (tool == PaintToolType::FREE_DRAW) {
        const QList<double> track = element.track.value_or(QList<double>());
        // A track of 5 numbers gives 2 points and 4 floats; an element without a track is sent as
        // 0 points.
        const int points = int(track.size() / 2); // an odd last number is not sent
        out.writeInt32(points);
        for (int i = 0; i < points * 2; ++i)
            out.writeFloat(track[i]);
    } else if (tool == PaintToolType::TEXT) {
        out.writeUTF(element.text);
    }
    return out;
}

PackPaintVO& PaintPackerHelper::PaintUnPack(ByteReader& in, PackPaintVO& element) {
    BasePaintObjectUnPack(in, element);
    const int tool = element.paintObjectType;
    if (hasTwoPoints(tool)) {
        element.startX = in.readFloat();
        element.startY = in.readFloat();
        element.endX = in.readFloat();
        element.endY = in.readFloat();
    } else if (tool == PaintToolType::FREE_DRAW) {
        // A point is two 4-byte floats, so 8 bytes is what each counted point takes.
        const int points = in.readCount(8);
        // The list has to exist before the appends, and a line of 0 points so ends with an empty
        // track instead of none. A track already in the element keeps its points, and the new ones
        // follow them.
        if (!element.track) element.track.emplace();
        for (int i = 0; i < points; ++i) {
            element.track->append(in.readFloat());
            element.track->append(in.readFloat());
        }
    } else if (tool == PaintToolType::TEXT) {
        element.text = in.readUTF();
    }
    return element;
}

PackPaintVO PaintPackerHelper::PaintUnPack(ByteReader& in) {
    // Starting from a default element leaves the fields its tool does not carry at their defaults:
    // a text element has NaN end points and no track.
    PackPaintVO element;
    PaintUnPack(in, element);
    return element;
}

} // namespace vexa::lib
