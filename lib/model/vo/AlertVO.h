#pragma once

#include "lib/model/vo/AlertBtnVO.h"

#include <QList>
#include <QString>
#include <memory>

namespace vexa::lib {

// An alert request. The room screen shows the title, the text and the buttons; the kind, the
// close-box wish and the time are carried for the roads that build alerts.
class AlertVO {
public:
    double time = 0;
    bool force = false;
    QString name;
    QString title;
    QString depictStr;
    int type = 0;
    QList<AlertBtnVO> typeArr;
    bool closeIsShow = false;
};

using AlertVOPtr = std::shared_ptr<AlertVO>;

} // namespace vexa::lib
