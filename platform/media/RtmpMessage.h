#pragma once

#include <QByteArray>
#include <QtGlobal>

namespace vexa::platform::media {

// One RTMP message, as the chunk layer assembles or splits it.
struct RtmpMessage {
    enum Type : quint8 {
        SetChunkSize = 1,
        Abort = 2,
        Acknowledgement = 3,
        UserControl = 4,
        WindowAckSize = 5,
        SetPeerBandwidth = 6,
        Audio = 8,
        Video = 9,
        DataAmf3 = 15,
        CommandAmf3 = 17,
        DataAmf0 = 18,
        CommandAmf0 = 20,
        Aggregate = 22,
    };
    // User control event kinds.
    enum Event : quint16 {
        StreamBegin = 0,
        StreamEof = 1,
        StreamDry = 2,
        SetBufferLength = 3,
        StreamIsRecorded = 4,
        PingRequest = 6,
        PingResponse = 7,
    };

    quint32 chunkStreamId = 0;
    quint32 timestamp = 0; // absolute, in ms
    quint8 type = 0;
    quint32 streamId = 0;
    QByteArray payload;
};

} // namespace vexa::platform::media
