#pragma once

#include <QList>
#include <QString>

namespace vexa::lib {

// One base header of either kind. A command header fills userId, roomId, sendTime, forwardType and
// forwardUserList; a response header sendTime, code, text and userId. The rest keep these defaults,
// so code is 0 on every command frame.
struct ByteBaseCommandData {
    int userId = 0;
    int roomId = 0;
    double sendTime = 0;
    int forwardType = 0;
    QList<int> forwardUserList;
    int code = 0;
    QString text;
};

} // namespace vexa::lib
