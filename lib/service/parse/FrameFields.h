#pragma once

#include <QByteArray>
#include <QList>
#include <optional>

namespace vexa::lib {

// What a module codec hands ParseUtils::encode: the body and the header values of one frame. A field
// the codec leaves alone is written as 0 (that is how meeting frames get magic 0).
struct FrameFields {
    QByteArray data; // the body; may be empty
    int userId = 0;
    int roomId = 0;
    int forwardType = 0;
    std::optional<QList<int>> forwardUserList;
    int magic = 0;
    int protocolType = 0;
    int appModule = 0;
    int commandType = 0;
};

} // namespace vexa::lib
