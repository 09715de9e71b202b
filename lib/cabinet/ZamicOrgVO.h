/*
 * Holds the paging numbers of a listing together with its entries. Data flows one way, from JSON
 * into the fields through decodeJson().
 */
#pragma once

#include "lib/cabinet/ZamicSystemVO.h"

#include <QList>
#include <QVariant>
#include <memory>

namespace vexa::lib {

// One page of the courseware service's organisation listing.
class ZamicOrgVO final : public IValueObj {
public:
    int defaultPageNo = 0;
    int pageSize = 0;
    int pageNo = 0;
    int totalCount = 0;
    int totalPage = 0;
    QList<std::shared_ptr<ZamicSystemVO>> datas;
    QVariant dataObject;
    QVariant pageUrl;
    int lastResult = 0;
    int firstResult = 0;

    void decodeJson(const QJsonObject& obj) override;
    // Gives a JSON null whatever the fields hold, so a page does not survive a round trip.
    QJsonValue encode2Json() const override { return {}; }
    void readXML(const QDomElement&) override {}
};

} // namespace vexa::lib
