#pragma once

#include "lib/model/vo/IValueObj.h"

#include <QString>
#include <QVariant>

namespace vexa::lib {

// One entry of the courseware service's organisation listing.
class ZamicSystemVO final : public IValueObj {
public:
    int orgId = 0;
    int id = 0;
    QString name;
    QString code;
    int status = 0;
    QString pictureUrl;
    int platformCategoryMainId = 0;
    int star = 0;
    int createDate = 0;
    int publishDate = 0;
    int deleteDate = 0;
    QVariant qcMode;
    QVariant adminIds;
    QVariant canCustomize;
    QVariant longDesc;
    QVariant statusDisp;
    int courseNum = 0;
    QVariant admins;
    QVariant catalog;

    // Reads only orgId, id, name, pictureUrl, createDate and publishDate.
    void decodeJson(const QJsonObject& obj) override;
    QJsonValue encode2Json() const override { return {}; }
    void readXML(const QDomElement&) override {}
};

} // namespace vexa::lib
