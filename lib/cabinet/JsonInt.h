#pragma once

#include <QJsonValue>
#include <cmath>
#include <cstdint>

namespace vexa::lib {

// A JSON number kept in a 32-bit field: its integer part, wrapped at 32 bits. A value that is not a
// finite number gives the fallback (converting it would be undefined).
inline int jsonInt32(const QJsonValue& value, int fallback = 0) {
    if (!value.isDouble()) return fallback;
    const double n = value.toDouble();
    if (!std::isfinite(n)) return fallback;
    double wrapped = std::fmod(std::trunc(n), 4294967296.0);
    if (wrapped < 0) wrapped += 4294967296.0;
    return int(std::uint32_t(wrapped));
}

} // namespace vexa::lib
