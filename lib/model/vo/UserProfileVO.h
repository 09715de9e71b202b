#pragma once

#include "lib/model/vo/IValueObj.h"

#include <QString>
#include <memory>

namespace vexa::lib {

// A participant's web profile, as the profile service answers it in JSON.
class UserProfileVO : public IValueObj {
public:
    int user_id = 0;
    int sex = 0;
    QString username;
    QString contact;
    QString mail;
    QString photo_url;
    QString birthday;
    QString userDetails;
    int constellation = 0;
    QString hometown;
    QString home;
    int somatotype = 0;
    int bloodGroup = 0;
    int status = 0;
    int marriage = 0;

    // Keys naming a field are copied (converted to the field's type); a profile without its own id
    // takes "parent_id".
    void decodeJson(const QJsonObject& obj) override;
    QJsonValue encode2Json() const override { return {}; }
    void readXML(const QDomElement&) override {}
};

using UserProfileVOPtr = std::shared_ptr<UserProfileVO>;

} // namespace vexa::lib
