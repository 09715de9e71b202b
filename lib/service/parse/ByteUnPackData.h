#pragma once

#include "lib/service/parse/ByteBaseCommandData.h"
#include "lib/service/parse/ByteReader.h"

#include <QString>
#include <QVariantMap>
#include <optional>

namespace vexa::lib {

// One decoded frame as the router hands it to a module codec: the header fields as read and the
// payload behind a bounded reader positioned at its start.
struct ByteUnPackData {
    ByteReader packData;
    int len = 0;
    int magic = 0;
    int protocolType = 0;
    int appModule = 0; // 20 for every frame of protocol type 3
    int commandType = 0;
    QString sessionKey;                                 // never filled by the decoder
    std::optional<ByteBaseCommandData> baseCommandData; // filled by BytePackBaseUtils::parseBase
    QVariantMap packObj;                                // not used by the codecs
};

} // namespace vexa::lib
