#pragma once

#include "lib/cabinet/CourseItemVO.h"

#include <QList>
#include <QString>
#include <memory>

namespace vexa::lib {

// A label of the course catalogue with its items.
struct CourseLabelVO {
    static inline const QString DEFAULT_ID = QStringLiteral("defaultId");

    QString id = DEFAULT_ID;
    QString labelStr;
    QString fileStr;
    QList<std::shared_ptr<CourseItemVO>> items;
    QString url;
};

} // namespace vexa::lib
