#pragma once

#include "lib/model/vo/IValueObj.h"

#include <QString>
#include <QVariant>
#include <QVariantMap>

namespace vexa::lib {

// An item of the course catalogue; further named values may be attached to it.
class CourseItemVO final : public IValueObj {
public:
    QString id;
    int type = 0;
    QString nameStr;
    int iconType = 0;
    QString iconUrl;
    bool isSetected = false;
    QString fileType;
    QVariant data;
    int mode = 0;
    int asType = 0;
    int fileId = 0;
    QVariantMap extra;

    void decodeJson(const QJsonObject&) override {}
    QJsonValue encode2Json() const override { return {}; }
    void readXML(const QDomElement&) override {}
};

} // namespace vexa::lib
