#pragma once

#include <QList>
#include <QString>
#include <optional>

namespace vexa::lib {

// The base of every outgoing packet record. A sender fills the common fields (and a subclass its
// command's own fields) and hands it to ISocketService::encode. The heartbeat request is a plain
// PackCmdInVO.
class PackCmdInVO {
public:
    virtual ~PackCmdInVO() = default;

    int appModule = 0;
    int commandType = 0;
    int forwardType = 0;
    // Written only with forward type 4; absent and empty both write the count 0.
    std::optional<QList<int>> forwardUserList;
    int userId = 0;
    int roomId = 0;
    // For the codecs that take the frame header's magic and protocol type from the record.
    int magic = 0;
    int protocolType = 0;
    QString sessionKey; // never written to a frame
};

} // namespace vexa::lib
