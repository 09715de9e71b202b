#pragma once

#include "support/Hex.h"

#include <QByteArray>
#include <QString>
#include <QtEndian>
#include <cstring>

namespace vexa::test {

// A test-side composer of big-endian wire bytes, independent of the client's codec, so long
// fixtures can be written field by field from the field tables.
class WireBytes {
public:
    WireBytes& i8(int v) {
        bytes.append(char(v & 0xFF));
        return *this;
    }
    WireBytes& i16(int v) { return be<quint16>(quint16(v & 0xFFFF)); }
    WireBytes& i32(qint32 v) { return be<quint32>(quint32(v)); }
    WireBytes& f32(float v) {
        quint32 bits;
        std::memcpy(&bits, &v, 4);
        return be<quint32>(bits);
    }
    WireBytes& lng(quint64 v) { return be<quint64>(v); }
    WireBytes& utf(const QString& text) {
        const QByteArray u = text.toUtf8();
        i16(int(u.size()));
        bytes.append(u);
        return *this;
    }
    WireBytes& hex(const char* text) {
        bytes.append(fromHex(text));
        return *this;
    }
    WireBytes& raw(const QByteArray& b) {
        bytes.append(b);
        return *this;
    }
    // A whole frame around this payload: len, magic, protocol type, module, command.
    QByteArray frame(int protocolType, int module, int command, int magic = 8) const {
        WireBytes head;
        head.i32(qint32(bytes.size())).i8(magic).i8(protocolType).i16(module).i16(command);
        return head.bytes + bytes;
    }

    QByteArray bytes;

private:
    template <class T>
    WireBytes& be(T v) {
        char b[sizeof(T)];
        qToBigEndian<T>(v, b);
        bytes.append(b, sizeof(T));
        return *this;
    }
};

// The command base header of a server command: user, room, send time, forward type 0..3.
inline WireBytes commandHeader(int userId, int roomId, quint64 sendTime = 1'700'000'000'000ULL,
                               int forward = 2) {
    WireBytes w;
    w.i32(userId).i32(roomId).lng(sendTime).i8(forward);
    return w;
}

// The response base header: send time, result code, text, user id.
inline WireBytes responseHeader(int code, quint64 sendTime = 1'700'000'000'000ULL, int userId = 0) {
    WireBytes w;
    w.lng(sendTime).i32(code).utf(QString()).i32(userId);
    return w;
}

} // namespace vexa::test
