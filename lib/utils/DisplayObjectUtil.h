#pragma once

class QQuickItem;

namespace vexa::lib {

class DisplayObjectUtil {
public:
    // Whether `ancestor` is `item` itself or stands on the chain of its parents.
    static bool doParent(const QQuickItem* item, const QQuickItem* ancestor);
};

} // namespace vexa::lib
