/*
 * Copies six JSON keys into an entry, leaving a field as it was when its key is absent.
 */
#include "lib/cabinet/ZamicSystemVO.h"

#include "lib/cabinet/JsonInt.h"

#include <QJsonObject>

namespace vexa::lib {

void ZamicSystemVO::decodeJson(const QJsonObject& obj) {
    orgId = jsonInt32(obj.value(QStringLiteral("orgId")), orgId);
    id = jsonInt32(obj.value(QStringLiteral("id")), id);
    // Going through QVariant turns a numeric name into text; QJsonValue's own toString() would
    // give an empty string.
    if (obj.contains(QStringLiteral("name"))) name = obj.value(QStringLiteral("name")).toVariant().toString();
    if (obj.contains(QStringLiteral("pictureUrl")))
        pictureUrl = obj.value(QStringLiteral("pictureUrl")).toVariant().toString();
    // Wraps at 32 bits: 4294967301 is stored as 5.
    createDate = jsonInt32(obj.value(QStringLiteral("createDate")), createDate);
    publishDate = jsonInt32(obj.value(QStringLiteral("publishDate")), publishDate);
}

} // namespace vexa::lib
