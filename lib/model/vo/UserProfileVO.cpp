/*
 * Fills a web profile from JSON through two tables that pair a key with a member pointer, one for
 * ints and one for texts. Each table has its own converter, and absent keys leave their fields
 * alone. The id fallback runs last because it depends on what the int table stored.
 */
#include "lib/model/vo/UserProfileVO.h"

#include <QJsonValue>
#include <QVariant>

namespace vexa::lib {

namespace {

// The QVariant step accepts numbers sent as text: "12" gives 12, while null or unreadable text
// gives 0.
int toInt(const QJsonValue& v) {
    return v.toVariant().toInt();
}

QString toText(const QJsonValue& v) {
    if (v.isNull() || v.isUndefined()) return {};
    return v.toVariant().toString();
}

} // namespace

void UserProfileVO::decodeJson(const QJsonObject& obj) {
    struct IntField {
        const char* key;
        int UserProfileVO::*field;
    };
    struct TextField {
        const char* key;
        QString UserProfileVO::*field;
    };
    static const IntField ints[] = {
        {"user_id", &UserProfileVO::user_id},
        {"sex", &UserProfileVO::sex},
        {"constellation", &UserProfileVO::constellation},
        {"somatotype", &UserProfileVO::somatotype},
        {"bloodGroup", &UserProfileVO::bloodGroup},
        {"status", &UserProfileVO::status},
        {"marriage", &UserProfileVO::marriage},
    };
    static const TextField texts[] = {
        {"username", &UserProfileVO::username}, {"contact", &UserProfileVO::contact},
        {"mail", &UserProfileVO::mail},         {"photo_url", &UserProfileVO::photo_url},
        {"birthday", &UserProfileVO::birthday}, {"userDetails", &UserProfileVO::userDetails},
        {"hometown", &UserProfileVO::hometown}, {"home", &UserProfileVO::home},
    };
    for (const auto& f : ints)
        if (obj.contains(QLatin1String(f.key))) this->*f.field = toInt(obj.value(QLatin1String(f.key)));
    for (const auto& f : texts)
        if (obj.contains(QLatin1String(f.key))) this->*f.field = toText(obj.value(QLatin1String(f.key)));
    // An explicit "user_id" of 0 counts as no id too; an id left by an earlier decode blocks the
    // fallback.
    if (user_id == 0 && obj.contains(QLatin1String("parent_id")))
        user_id = toInt(obj.value(QLatin1String("parent_id")));
}

} // namespace vexa::lib
