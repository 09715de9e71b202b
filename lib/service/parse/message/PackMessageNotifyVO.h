#pragma once

#include <QString>

namespace vexa::lib {

// A server notice of the message module; timestamp is the frame's send time in milliseconds.
struct PackMessageNotifyVO {
    int type = 0;
    QString msg;
    double timestamp = 0;
};

} // namespace vexa::lib
