#pragma once

#include "platform/media/RtmpMessage.h"

namespace vexa::platform::media {

// Splits outgoing messages into chunks. Each message starts with a full header; the chunks that
// continue it carry only the basic header.
class RtmpChunkWriter {
public:
    QByteArray write(const RtmpMessage& message) const;
    void setChunkSize(quint32 size) { chunkSize_ = size; }
    quint32 chunkSize() const { return chunkSize_; }

private:
    static void basicHeader(QByteArray& out, int fmt, quint32 csid);
    quint32 chunkSize_ = 128;
};

} // namespace vexa::platform::media
