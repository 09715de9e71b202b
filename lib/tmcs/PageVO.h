#pragma once

#include "lib/tmcs/ActionVO.h"

#include <QHash>
#include <QList>
#include <QString>

namespace vexa::lib {

// One courseware page: its actions per resource id, in the order the manifest lists them.
struct PageVO {
    QString id;
    QString title;
    QString parent;
    QHash<QString, QList<ActionVO>> resources;
};

} // namespace vexa::lib
