/*
 * Climbs the parentItem chain from the item, comparing pointers; a null on either side answers
 * false.
 */
#include "lib/utils/DisplayObjectUtil.h"

#include <QQuickItem>

namespace vexa::lib {

bool DisplayObjectUtil::doParent(const QQuickItem* item, const QQuickItem* ancestor) {
    if (!item || !ancestor) return false;
    for (const QQuickItem* at = item; at; at = at->parentItem())
        if (at == ancestor) return true;
    return false;
}

} // namespace vexa::lib
