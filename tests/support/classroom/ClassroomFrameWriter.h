#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QtGlobal>
#include <cstring>

namespace vexa::test {

// The scripted server's own frame writer, written from the wire tables and sharing no code with the
// client's codec, so the client is never checked against itself.
//
//   ClassroomFrameWriter body;  body.i32(7).utf("x");
//   server.send(ClassroomFrameWriter::command(1, 3, 42, 3, body.bytes()));
class ClassroomFrameWriter {
public:
    ClassroomFrameWriter& i8(int v) {
        out_.append(char(v & 0xFF));
        return *this;
    }
    ClassroomFrameWriter& i16(int v) { return i8(v >> 8).i8(v); }
    ClassroomFrameWriter& i32(qint64 v) {
        return i8(int(v >> 24)).i8(int(v >> 16)).i8(int(v >> 8)).i8(int(v));
    }
    ClassroomFrameWriter& u64(quint64 v) { return i32(qint64(v >> 32)).i32(qint64(v & 0xFFFFFFFFu)); }
    ClassroomFrameWriter& boolean(bool v) { return i8(v ? 1 : 0); }
    ClassroomFrameWriter& f32(double v) {
        const float f = float(v);
        quint32 bits;
        std::memcpy(&bits, &f, sizeof bits);
        return i32(bits);
    }
    ClassroomFrameWriter& utf(const QString& text) {
        const QByteArray b = text.toUtf8();
        i16(int(b.size()));
        out_.append(b);
        return *this;
    }
    ClassroomFrameWriter& raw(const QByteArray& b) {
        out_.append(b);
        return *this;
    }
    const QByteArray& bytes() const { return out_; }

    // A whole frame: the 10-byte header around a payload.
    static QByteArray frame(int protocolType, int module, int command, const QByteArray& payload,
                            int magic = 8) {
        ClassroomFrameWriter w;
        w.i32(payload.size()).i8(magic).i8(protocolType).i16(module).i16(command).raw(payload);
        return w.out_;
    }
    // Protocol type 1 with the command base header (forward type 4 writes the list).
    static QByteArray command(int module, int command, int userId, int roomId, const QByteArray& body,
                              int forwardType = 0, const QList<int>& list = {},
                              quint64 sendTime = 1'700'000'000'000ull) {
        ClassroomFrameWriter p;
        p.i32(userId).i32(roomId).u64(sendTime).i8(forwardType);
        if (forwardType == 4) {
            p.i32(list.size());
            for (int id : list)
                p.i32(id);
        }
        p.raw(body);
        return frame(1, module, command, p.out_);
    }
    // Protocol type 2 with the response base header.
    static QByteArray response(int module, int command, int code, const QByteArray& body, int userId = 0,
                               const QString& text = {}, quint64 sendTime = 1'700'000'000'000ull) {
        ClassroomFrameWriter p;
        p.u64(sendTime).i32(code).utf(text).i32(userId).raw(body);
        return frame(2, module, command, p.out_);
    }
    // A heartbeat answer: protocol type 3, no payload.
    static QByteArray heartAnswer(int module = 20) { return frame(3, module, 0, {}); }

private:
    QByteArray out_;
};

} // namespace vexa::test
