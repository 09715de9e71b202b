/*
 * Fills a listing page from JSON by merging: paging numbers and variants keep their old values
 * when their key is absent, but the entries are replaced as a whole.
 */
#include "lib/cabinet/ZamicOrgVO.h"

#include "lib/cabinet/JsonInt.h"

#include <QJsonArray>
#include <QJsonObject>

namespace vexa::lib {

void ZamicOrgVO::decodeJson(const QJsonObject& obj) {
    // An empty object changes nothing, so even the old entries stay.
    if (obj.isEmpty()) return;
    // Each key is paired with its field's address; the field's present value is the fallback for a
    // missing or non-numeric one.
    for (auto [key, field] : {std::pair{"defaultPageNo", &defaultPageNo}, std::pair{"pageSize", &pageSize},
                              std::pair{"pageNo", &pageNo}, std::pair{"totalCount", &totalCount},
                              std::pair{"totalPage", &totalPage}, std::pair{"lastResult", &lastResult},
                              std::pair{"firstResult", &firstResult}})
        *field = jsonInt32(obj.value(QLatin1String(key)), *field);
    if (obj.contains(QStringLiteral("dataObject")))
        dataObject = obj.value(QStringLiteral("dataObject")).toVariant();
    if (obj.contains(QStringLiteral("pageUrl"))) pageUrl = obj.value(QStringLiteral("pageUrl")).toVariant();
    // A listing without a "datas" list has no entries.
    datas.clear();
    // An entry that is not an object decodes as an empty one and still adds a default element.
    for (const QJsonValue entry : obj.value(QStringLiteral("datas")).toArray()) {
        auto vo = std::make_shared<ZamicSystemVO>();
        vo->decodeJson(entry.toObject());
        datas.append(vo);
    }
}

} // namespace vexa::lib
