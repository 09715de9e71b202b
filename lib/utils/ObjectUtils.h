#pragma once

#include <QVariant>

namespace vexa::lib {

class ObjectUtils {
public:
    // A deep copy as plain data: maps and lists copied recursively, an object turned into a map of
    // its readable properties (without its class), anything else copied by value.
    static QVariant clone(const QVariant& value);
};

} // namespace vexa::lib
