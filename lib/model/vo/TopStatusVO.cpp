/*
 * Merges the keys present into the lesson status and keeps the other fields.
 */
#include "lib/model/vo/TopStatusVO.h"

#include <QJsonValue>
#include <QVariant>

namespace vexa::lib {

void TopStatusVO::decodeJson(const QJsonObject& obj) {
    // Going through QVariant lets the text "2" become 2, where QJsonValue's own toInt would give
    // 0.
    if (obj.contains(QLatin1String("status")))
        status = obj.value(QLatin1String("status")).toVariant().toInt();
    if (obj.contains(QLatin1String("label")))
        label = obj.value(QLatin1String("label")).toVariant().toString();
    if (obj.contains(QLatin1String("icon"))) icon = obj.value(QLatin1String("icon")).toVariant().toString();
}

} // namespace vexa::lib
