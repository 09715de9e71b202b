#pragma once

#include <QJsonObject>
#include <QMetaType>
#include <QString>
#include <cmath>

namespace vexa::lib {

// One action of a courseware page on one resource.
struct ActionVO {
    QString resourceId;
    int action = 0; // ActionExecuterFactory code; 0 has no executer
    QJsonObject param;

    // A parameter as a finite number (a number or a text of one), or the fallback.
    double number(const char* key, double fallback) const {
        const QJsonValue value = param.value(QLatin1String(key));
        const double n = value.isString() ? value.toString().toDouble() : value.toDouble(fallback);
        return std::isfinite(n) ? n : fallback;
    }
};

} // namespace vexa::lib

Q_DECLARE_METATYPE(vexa::lib::ActionVO)
