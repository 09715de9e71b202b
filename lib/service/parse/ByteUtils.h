#pragma once

#include "lib/service/parse/ByteReader.h"
#include "lib/service/parse/ByteWriter.h"

namespace vexa::lib {

// The long encoding as the base headers use it (PackUtils is the same encoding for codec bodies).
class ByteUtils {
public:
    static double readLong(ByteReader& in) { return in.readLong(); }
    static void writeLong(ByteWriter& out, double value) { out.writeLong(value); }
};

} // namespace vexa::lib
