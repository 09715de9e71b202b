#pragma once

#include "lib/service/parse/ByteReader.h"
#include "lib/service/parse/ByteWriter.h"

namespace vexa::lib {

// Helpers of the codec bodies; the long encoding is the one of ByteUtils.
class PackUtils {
public:
    static double readLong(ByteReader& in) { return in.readLong(); }
    static void writeLong(ByteWriter& out, double value) { out.writeLong(value); }
};

} // namespace vexa::lib
