#pragma once

#include <QDomElement>
#include <QJsonObject>
#include <QJsonValue>

namespace vexa::lib {

// A record that can be filled from a plain object or from XML.
class IValueObj {
public:
    virtual ~IValueObj() = default;
    virtual void decodeJson(const QJsonObject& obj) = 0;
    // Null when the record has no plain form.
    virtual QJsonValue encode2Json() const = 0;
    virtual void readXML(const QDomElement& xml) = 0;
};

} // namespace vexa::lib
