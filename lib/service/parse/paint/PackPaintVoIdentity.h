#pragma once

#include <QString>

namespace vexa::lib {

// The identity of a drawing element as it travels: the element id and a second part (0 here).
struct PackPaintVoIdentity {
    int userId = 0;
    int objectId = 0;

    QString toString() const {
        return QString::number(userId) + QLatin1Char('_') + QString::number(objectId);
    }
    PackPaintVoIdentity clone() const { return *this; }
};

} // namespace vexa::lib
