/*
 * Plays the server side of RTMP on a loopback port for a client under test. Each accepted socket
 * gets a PeerClient, which does the handshake, joins chunks into messages, decodes commands and
 * stores everything in `messages`. Commands go to the test's `script` first and to answer() when
 * the script is unset or returns false. Replies and media are encoded as AMF0 or raw payload and
 * split into chunks by writeMessage(). Everything runs on Qt signals, so the thread needs a
 * running event loop.
 */
#include "support/media/ScriptedRtmpPeer.h"

#include <QTcpSocket>
#include <QtEndian>

#include <cstring>

namespace vexa::test {

namespace {

// Network byte order, as in the rest of the AMF0 format: 0x0102 is written as 01 02.
void u16(QByteArray& o, quint16 v) {
    o.append(char(v >> 8));
    o.append(char(v));
}
void u32(QByteArray& o, quint32 v) {
    o.append(char(v >> 24));
    o.append(char(v >> 16));
    o.append(char(v >> 8));
    o.append(char(v));
}
void str(QByteArray& o, const QString& s) {
    const QByteArray b = s.toUtf8();
    u16(o, quint16(b.size()));
    o.append(b);
}
// Picks the AMF0 marker from the variant's type: invalid becomes null (5), PeerObject an object
// (3), then boolean (1) and number (0). Other types are written as their string form (2).
void value(QByteArray& o, const QVariant& v) {
    if (!v.isValid()) {
        o.append(char(5));
    } else if (v.userType() == qMetaTypeId<PeerObject>()) {
        o.append(char(3));
        for (const auto& [k, x] : v.value<PeerObject>().properties) {
            str(o, k);
            value(o, x);
        }
        // An object ends with an empty key and marker 9. The length is passed explicitly because
        // the bytes begin with a zero.
        o.append("\x00\x00\x09", 3);
    } else if (v.typeId() == QMetaType::Bool) {
        o.append(char(1));
        o.append(char(v.toBool()));
    } else if (v.typeId() == QMetaType::Double || v.typeId() == QMetaType::Int) {
        o.append(char(0));
        // AMF0 has only doubles, so an int is widened; 1 is sent as 3F F0 followed by six zero
        // bytes.
        const double d = v.toDouble();
        quint64 bits;
        std::memcpy(&bits, &d, 8);
        for (int i = 7; i >= 0; --i)
            o.append(char(bits >> (8 * i)));
    } else {
        o.append(char(2));
        str(o, v.toString());
    }
}

// A reader just big enough for what a client sends.
QVariant readValue(const QByteArray& d, int& p, bool& ok) {
    // Once `ok` is false it stays false, so after one short read the later ones fail too and the
    // recursion unwinds.
    auto need = [&](int n) { return ok = ok && p + n <= d.size(); };
    if (!need(1)) return {};
    const int marker = quint8(d.at(p++));
    auto readStr = [&]() -> QString {
        if (!need(2)) return {};
        const int n = (quint8(d.at(p)) << 8) | quint8(d.at(p + 1));
        p += 2;
        if (!need(n)) return {};
        QString s = QString::fromUtf8(d.mid(p, n));
        p += n;
        return s;
    };
    switch (marker) {
    case 0: {
        if (!need(8)) return {};
        quint64 bits = 0;
        for (int i = 0; i < 8; ++i)
            bits = (bits << 8) | quint8(d.at(p + i));
        p += 8;
        double x;
        std::memcpy(&x, &bits, 8);
        return x;
    }
    case 1:
        if (!need(1)) return {};
        return d.at(p++) != 0;
    case 2:
        return readStr();
    case 3:
    case 8: {
        // Marker 8 is an ECMA array: a four-byte count, then pairs as in an object. The count is
        // skipped since the end marker closes the list.
        if (marker == 8) p += 4;
        QVariantMap m;
        while (ok) {
            const QString k = readStr();
            // An empty key is either the end of the object, whose marker byte is then skipped, or
            // a failed read, where need() refuses to move on.
            if (k.isEmpty()) {
                if (need(1)) ++p;
                break;
            }
            m.insert(k, readValue(d, p, ok));
        }
        return m;
    }
    case 5:
    case 6:
        return {};
    default:
        // The length of an unknown type can't be known, so nothing after it can be read.
        ok = false;
        return {};
    }
}
} // namespace

ScriptedRtmpPeer::ScriptedRtmpPeer() {
    // Port 0 lets the system choose a free one, so parallel tests don't collide.
    server_.listen(QHostAddress::LocalHost, 0);
    connect(&server_, &QTcpServer::newConnection, this, [this] {
        // One signal can stand for several waiting connections, hence the loop. The client is a
        // child of this peer and is deleted with it.
        while (QTcpSocket* s = server_.nextPendingConnection())
            clients.append(new PeerClient(this, s));
    });
}

QString ScriptedRtmpPeer::uri(const QString& app) const {
    return QStringLiteral("rtmp://127.0.0.1:%1/%2").arg(port()).arg(app);
}

QByteArray ScriptedRtmpPeer::amf0(const QVariantList& values) {
    QByteArray o;
    for (const QVariant& v : values)
        value(o, v);
    return o;
}

QVariant ScriptedRtmpPeer::object(const QList<QPair<QString, QVariant>>& properties) {
    return QVariant::fromValue(PeerObject{properties});
}

QList<PeerMessage> ScriptedRtmpPeer::all() const {
    QList<PeerMessage> out;
    for (PeerClient* c : clients)
        out += c->messages;
    return out;
}

QList<PeerMessage> ScriptedRtmpPeer::commands(const QString& name) const {
    QList<PeerMessage> out;
    for (const PeerMessage& m : all())
        if (m.type == 20 && m.command() == name) out.append(m);
    return out;
}

// Replies as a simple live server would. The transaction number is the second value of a command
// and must come back in the result, so the client can match it to its call.
void ScriptedRtmpPeer::answer(PeerClient* c, const PeerMessage& m) {
    const QString name = m.command();
    const double txn = m.values.value(1).toDouble();
    if (name == QLatin1String("connect")) {
        c->sendControl(5, 2500000);
        c->sendControl(6, 2500000);
        // Comes before the result, so the client already knows the chunk size in which that reply
        // is cut.
        c->setOutChunkSize(chunkSize);
        c->sendResult(txn, {object({{"fmsVer", "FMS/3,0,1,123"}, {"capabilities", 31.0}}),
                            object({{"level", "status"},
                                    {"code", "NetConnection.Connect.Success"},
                                    {"description", "Connection succeeded."},
                                    {"objectEncoding", 0.0}})});
    } else if (name == QLatin1String("createStream")) {
        c->sendResult(txn, {QVariant(), 1.0});
    } else if (name == QLatin1String("play")) {
        // User control event 0 is Stream Begin; its data is stream 1, the number createStream
        // hands out.
        c->sendUserControl(0, QByteArray("\x00\x00\x00\x01", 4));
        c->sendStatus(m.streamId, "NetStream.Play.Start", "status", "Start live");
    } else if (name == QLatin1String("publish")) {
        c->sendStatus(m.streamId, "NetStream.Publish.Start", "status", "Start publishing");
    }
}

PeerClient::PeerClient(ScriptedRtmpPeer* peer, QTcpSocket* socket)
    : QObject(peer)
    , peer_(peer)
    , socket_(socket) {
    // Takes the socket over from the server, so it lives exactly as long as this client.
    socket_->setParent(this);
    connect(socket_, &QTcpSocket::readyRead, this, &PeerClient::onReadyRead);
}

void PeerClient::onReadyRead() {
    in_.append(socket_->readAll());
    if (!handshakeDone) {
        if (!peer_->answerHandshake) {
            // Input is thrown away and nothing is sent, which leaves the client waiting in its
            // handshake.
            in_.clear();
            return;
        }
        // C0 is 1 byte, C1 and C2 are 1536 each: 1537 bytes are enough to answer, 3073 complete
        // the handshake.
        if (in_.size() < 1 + 1536 * 2) {
            // S0 S1 S2 as soon as C0 C1 are here; the client's C2 follows.
            if (in_.size() >= 1537 && !property("s-sent").toBool()) {
                QByteArray s(1 + 1536 * 2, '\0');
                s[0] = 3;
                std::memcpy(s.data() + 1 + 1536, in_.constData() + 1, 1536); // S2 echoes C1
                socket_->write(s);
                setProperty("s-sent", true);
            }
            return;
        }
        // Reached when C0, C1 and C2 came in before any answer was sent.
        if (!property("s-sent").toBool()) {
            QByteArray s(1 + 1536 * 2, '\0');
            s[0] = 3;
            std::memcpy(s.data() + 1 + 1536, in_.constData() + 1, 1536);
            socket_->write(s);
        }
        // Bytes after C2 already belong to the first chunks and stay for parse().
        in_.remove(0, 1 + 1536 * 2);
        handshakeDone = true;
    }
    parse();
}

// Handles as many whole chunks as `in_` holds. Until a chunk is complete nothing is removed or
// stored, so an early return simply retries from the same byte when more data comes.
void PeerClient::parse() {
    for (;;) {
        if (in_.isEmpty()) return;
        const auto* p = reinterpret_cast<const uchar*>(in_.constData());
        const int fmt = p[0] >> 6;
        quint32 csid = p[0] & 0x3f;
        int pos = 1;
        // Ids 0 and 1 announce a longer form: 0 with a second byte of 10 means chunk stream 74.
        if (csid == 0) {
            if (in_.size() < 2) return;
            csid = 64 + p[1];
            pos = 2;
        } else if (csid == 1) {
            if (in_.size() < 3) return;
            csid = 64 + p[1] + 256 * p[2];
            pos = 3;
        }
        // Header bytes by format: each higher format leaves out more fields, which are taken from
        // the previous header on the same chunk stream.
        const int hdr[4] = {11, 7, 3, 0};
        if (in_.size() < pos + hdr[fmt]) return;
        ChunkState st = chunks_.value(csid);
        quint32 ts = st.timestamp;
        if (fmt <= 2) {
            const quint32 field = (quint32(p[pos]) << 16) | (quint32(p[pos + 1]) << 8) | p[pos + 2];
            // Format 0 carries an absolute time, 1 and 2 a step: after 1000, a field of 40 gives
            // 1040.
            ts = fmt == 0 ? field : st.timestamp + field;
        }
        if (fmt <= 1) {
            st.length = (quint32(p[pos + 3]) << 16) | (quint32(p[pos + 4]) << 8) | p[pos + 5];
            st.type = p[pos + 6];
        }
        if (fmt == 0) st.streamId = qFromLittleEndian<quint32>(p + pos + 7);
        pos += hdr[fmt];
        // A 300-byte message at chunk size 128 arrives as 128, 128 and 44 bytes.
        const quint32 take = qMin(inChunkSize_, st.length - quint32(st.partial.size()));
        if (in_.size() < pos + int(take)) return;
        st.timestamp = ts;
        st.partial.append(in_.mid(pos, take));
        in_.remove(0, pos + take);
        if (quint32(st.partial.size()) < st.length) {
            chunks_.insert(csid, st);
            continue;
        }
        PeerMessage m;
        m.type = st.type;
        m.streamId = st.streamId;
        m.timestamp = st.timestamp;
        m.payload = st.partial;
        // Only the payload is cleared; length, type, stream and time remain for the shorter
        // headers that follow.
        st.partial.clear();
        chunks_.insert(csid, st);
        // The client's new chunk size applies from the next chunk on.
        if (m.type == 1 && m.payload.size() >= 4)
            inChunkSize_ = qFromBigEndian<quint32>(m.payload.constData());
        if (m.type == 20) {
            int at = 0;
            bool ok = true;
            // Stops at the first value that can't be read; the ones before it are kept.
            while (ok && at < m.payload.size())
                m.values.append(readValue(m.payload, at, ok));
        }
        messages.append(m);
        // Emitted after storing and before any reply, so a test sees the message in `messages`
        // while the client is still unanswered.
        emit peer_->messageArrived();
        if (m.type == 20 && !(peer_->script && peer_->script(this, m))) peer_->answer(this, m);
        // The script or a slot may have closed the connection; then the remaining input is left
        // alone.
        if (!socket_ || socket_->state() != QAbstractSocket::ConnectedState) return;
    }
}

void PeerClient::writeMessage(quint32 csid, quint8 type, quint32 streamId, quint32 timestamp,
                              const QByteArray& payload) {
    if (!socket_ || socket_->state() != QAbstractSocket::ConnectedState) return;
    QByteArray o;
    // A format 0 header has zero in its top two bits, so the id must be 2 to 63 to fit this one
    // byte.
    o.append(char(csid));
    o.append(char(timestamp >> 16));
    o.append(char(timestamp >> 8));
    o.append(char(timestamp));
    o.append(char(payload.size() >> 16));
    o.append(char(payload.size() >> 8));
    o.append(char(payload.size()));
    o.append(char(type));
    // The stream id is the one little-endian field in the header.
    o.append(char(streamId));
    o.append(char(streamId >> 8));
    o.append(char(streamId >> 16));
    o.append(char(streamId >> 24));
    // Runs at least once, so an empty payload still sends its header. With chunk size 128 and id
    // 3, 300 bytes go out as 128, a C3 byte, 128, another C3, then 44.
    for (qsizetype done = 0;;) {
        const qsizetype take = qMin<qsizetype>(outChunkSize_, payload.size() - done);
        o.append(payload.mid(done, take));
        done += take;
        if (done >= payload.size()) break;
        o.append(char(0xc0 | csid));
    }
    socket_->write(o);
}

void PeerClient::sendCommand(quint32 streamId, const QVariantList& values) {
    writeMessage(3, 20, streamId, 0, ScriptedRtmpPeer::amf0(values));
}
void PeerClient::sendData(quint32 streamId, const QVariantList& values) {
    writeMessage(5, 18, streamId, 0, ScriptedRtmpPeer::amf0(values));
}
void PeerClient::sendResult(double txn, const QVariantList& rest) {
    // Results go on stream 0, the connection's own, whatever the request was.
    sendCommand(0, QVariantList{"_result", txn} + rest);
}
void PeerClient::sendError(double txn, const QVariantList& rest) {
    sendCommand(0, QVariantList{"_error", txn} + rest);
}
void PeerClient::sendStatus(quint32 streamId, const QString& code, const QString& level,
                            const QString& description) {
    sendCommand(streamId,
                {"onStatus", 0.0, QVariant(),
                 ScriptedRtmpPeer::object({{"level", level}, {"code", code}, {"description", description}})});
}
void PeerClient::sendControl(quint8 type, quint32 value) {
    QByteArray b;
    u32(b, value);
    writeMessage(2, type, 0, 0, b);
}
void PeerClient::sendUserControl(quint16 event, const QByteArray& data) {
    QByteArray b;
    u16(b, event);
    writeMessage(2, 4, 0, 0, b + data);
}
void PeerClient::sendMedia(quint8 type, quint32 streamId, quint32 timestamp, const QByteArray& payload) {
    // Audio (type 8) gets a chunk stream of its own, apart from video and the rest.
    writeMessage(type == 8 ? 4 : 6, type, streamId, timestamp, payload);
}
void PeerClient::setOutChunkSize(quint32 size) {
    // Announced first and applied afterwards, so the announcement itself is still cut at the old
    // size.
    sendControl(1, size);
    outChunkSize_ = size;
}
void PeerClient::drop() {
    // Closes gracefully: Qt sends the bytes still waiting before it disconnects.
    if (socket_) socket_->disconnectFromHost();
}

} // namespace vexa::test
