#pragma once

#include "lib/service/parse/PackCmdInVO.h"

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

    // The header values of an outgoing record around its encoded body; magic and protocol type come
    // from the record too, for the codecs that let the sender choose them.
    static FrameFields of(const PackCmdInVO& record, QByteArray body) {
        FrameFields fields;
        fields.data = std::move(body);
        fields.userId = record.userId;
        fields.roomId = record.roomId;
        fields.appModule = record.appModule;
        fields.commandType = record.commandType;
        fields.forwardType = record.forwardType;
        fields.forwardUserList = record.forwardUserList;
        fields.magic = record.magic;
        fields.protocolType = record.protocolType;
        return fields;
    }
};

} // namespace vexa::lib
