#pragma once

#include "lib/model/vo/IValueObj.h"

#include <QString>
#include <memory>

namespace vexa::lib {

// The top bar's lesson status.
class TopStatusVO : public IValueObj {
public:
    int status = 0;
    QString label;
    QString icon;
    bool editStatusAuth = false;

    // Reads "status", "label" and "icon"; the edit right is never taken from outside.
    void decodeJson(const QJsonObject& obj) override;
    QJsonValue encode2Json() const override { return {}; }
    void readXML(const QDomElement&) override {}
};

using TopStatusVOPtr = std::shared_ptr<TopStatusVO>;

} // namespace vexa::lib
