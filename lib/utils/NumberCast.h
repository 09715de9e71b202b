#pragma once

#include <QtGlobal>

#include <cmath>
#include <limits>

namespace vexa::lib {

// Conversions of numbers that come from outside: a double outside an integer's range, and the
// negation of the smallest integer, are undefined in C++, so they saturate here instead.
class NumberCast {
public:
    // Cut towards zero and held to the integer's range; not a number gives the fallback.
    template <class Int>
    static Int saturated(double value, Int fallback = 0) {
        if (std::isnan(value)) return fallback;
        // The largest values convert to a double exactly, so the bounds compare without rounding.
        constexpr double low = double(std::numeric_limits<Int>::min());
        constexpr double high = double(std::numeric_limits<Int>::max());
        if (value <= low) return std::numeric_limits<Int>::min();
        if (value >= high) return std::numeric_limits<Int>::max();
        return Int(value);
    }
    static int toInt(double value, int fallback = 0) { return saturated<int>(value, fallback); }
    static qint64 toInt64(double value, qint64 fallback = 0) { return saturated<qint64>(value, fallback); }

    // The absolute value, with the smallest integer held at the largest.
    static constexpr int magnitude(int value) {
        if (value == std::numeric_limits<int>::min()) return std::numeric_limits<int>::max();
        return value < 0 ? -value : value;
    }
};

} // namespace vexa::lib
