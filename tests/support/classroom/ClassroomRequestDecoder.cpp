/*
 * Turns the body of a received request into named values by walking a table of field layouts, one
 * per module and command. decode() expects the frame's header to be read already; it looks up the
 * layout, reads the fields in table order and records whether the body fitted exactly. describe()
 * walks the same layout to print what decode() stored, so it belongs after it, and knows() only
 * asks whether an entry exists. The table is built on first use and shared by all three.
 */
#include "support/classroom/ClassroomRequestDecoder.h"

#include "support/classroom/ClassroomBodyReader.h"

#include <QHash>
#include <QList>
#include <QStringList>

namespace vexa::test {

namespace {

// Field encodings: b int8, s int16, i int32, f float32, o bool, u UTF.
struct Field {
    const char* name;
    char kind;
};
using Layout = QList<Field>;

// Packs both numbers into one hash key, module in the high 16 bits and command in the low 16:
// module 7, command 3 gives 7 * 65536 + 3 = 458755. The mask keeps a command above 0xFFFF or below
// zero from spilling into the module part.
int key(int module, int command) {
    return (module << 16) | (command & 0xFFFF);
}

// Kept apart because two system commands carry it: 7/14 is this block alone, 7/15 puts a
// targetUserId in front. A change here alters how both are read.
const Layout& voiceBlock() {
    static const Layout block = {{"isAllow", 'o'},
                                 {"volume", 'f'},
                                 {"videoQuality", 'i'},
                                 {"isEchosuppression", 'b'},
                                 {"bufferTime", 'f'},
                                 {"framesPerPacket", 'i'},
                                 {"noiseSuppressionLevel", 'i'},
                                 {"encodeQuality", 'i'},
                                 {"micros", 'u'},
                                 {"enhancedOptionMode", 'u'}};
    return block;
}

// The order inside each layout is the order in which decode() consumes bytes, so moving, dropping
// or retyping a field shifts all the fields after it. The names become the keys of
// ReceivedFrame::fields, which makes them part of what callers rely on.
const QHash<int, Layout>& layouts() {
    static const QHash<int, Layout> table = [] {
        QHash<int, Layout> t;
        t[key(1, 1)] = {{"userId", 'i'},
                        {"role", 'b'},
                        {"userName", 'u'},
                        {"nickName", 'u'},
                        {"fromType", 'i'},
                        {"currentMarkNum", 'i'},
                        {"mainTeacher", 'b'},
                        {"token", 'u'},
                        {"meetingId", 'u'},
                        {"meetingName", 'u'},
                        {"maxSeats", 's'},
                        {"maxMembers", 's'},
                        {"confMRoomId", 'i'},
                        {"confServerPort", 'i'},
                        {"confServerIp", 'u'},
                        {"meetingCreateTime", 'u'},
                        {"meetingStartTime", 'u'},
                        {"meetingEndTime", 'u'},
                        {"reserved", 'b'},
                        {"mode", 'b'},
                        {"orgId", 'i'},
                        {"courseId", 'i'},
                        {"topicId", 'i'},
                        {"auth", 'i'}};
        // An empty layout is still an entry: the command counts as known and its body is complete
        // only when it has no bytes. Without the entry, decode() would leave bodyComplete false.
        t[key(1, 2)] = {};
        t[key(2, 3)] = {{"targetRoomId", 'i'}};
        t[key(2, 4)] = {{"start", 'i'}, {"end", 'i'}};
        t[key(2, 5)] = {{"hostId", 'i'}, {"targetRoomId", 'i'}};
        t[key(2, 12)] = {{"mode", 'b'}, {"members", 'i'}, {"groups", 'i'}};
        for (int c : {13, 14, 19, 20})
            t[key(2, c)] = {};
        t[key(2, 15)] = {{"targetRoomId", 'i'}};
        t[key(3, 2)] = {{"fileId", 'i'}, {"pageId", 's'}};
        for (int c : {3, 4})
            t[key(3, c)] = {{"fileId", 'i'}, {"pageId", 's'}, {"frame", 's'}};
        t[key(6, 1)] = {{"joinUserId", 'i'}, {"joinRoomId", 'i'}, {"lastRoomId", 'i'}};
        t[key(6, 2)] = {{"leaveUserId", 'i'}, {"leaveRoomId", 'i'}};
        t[key(6, 5)] = {{"start", 'i'}, {"end", 'i'}};
        t[key(6, 6)] = {{"targetUserId", 'i'}, {"isOn", 'o'}};
        t[key(6, 7)] = {{"targetUserId", 'i'}, {"isOn", 'o'}, {"auth", 'i'}};
        t[key(6, 8)] = {{"targetUserId", 'i'}, {"isOn", 'o'}};
        t[key(6, 15)] = {{"roomId", 'i'}, {"handsUpUserId", 'i'}, {"isHandsup", 'o'}};
        t[key(6, 16)] = {{"targetRoomId", 'i'}, {"focusUserId", 'i'}, {"isFocus", 'o'}};
        t[key(7, 1)] = {{"setting", 'i'}};
        t[key(7, 3)] = {{"second", 'i'}, {"maxSecond", 'i'}, {"visibleRange", 'b'}, {"status", 'b'}};
        t[key(7, 4)] = {{"voteType", 'b'}, {"size", 'b'}, {"second", 'i'}, {"description", 'u'}};
        t[key(7, 5)] = {{"result", 'b'}};
        for (int c : {6, 8, 12, 18, 31, 77})
            t[key(7, c)] = {};
        t[key(7, 9)] = {{"tab", 'b'}};
        t[key(7, 10)] = {{"liveName", 'u'}, {"isOn", 'o'}};
        t[key(7, 11)] = {
            {"screenShareName", 'u'}, {"isOn", 'o'}, {"screenWidth", 'i'}, {"screenHeight", 'i'}};
        t[key(7, 13)] = {{"targetUserId", 'i'}};
        t[key(7, 14)] = voiceBlock();
        // The explicit Layout type is needed because a bare braced list cannot be the left operand
        // of +.
        t[key(7, 15)] = Layout{{"targetUserId", 'i'}} + voiceBlock();
        t[key(7, 16)] = {{"allMember", 'b'}, {"audioType", 'b'}, {"vedioType", 'b'}, {"paintType", 'b'}};
        t[key(7, 22)] = {{"currentSessionMode", 'b'}};
        t[key(20, 0)] = {{"value", 'i'}};
        return t;
    }();
    return table;
}

} // namespace

bool ClassroomRequestDecoder::knows(int module, int command) {
    return layouts().contains(key(module, command));
}

void ClassroomRequestDecoder::decode(ReceivedFrame& frame) {
    // Old results are dropped before the early returns below, so a frame decoded again never keeps
    // values from an earlier pass.
    frame.fields.clear();
    frame.bodyComplete = false;
    if (!frame.header.ok || !frame.header.isCommand) return;
    const auto it = layouts().constFind(key(frame.appModule, frame.commandType));
    if (it == layouts().constEnd()) return;
    ClassroomBodyReader r(frame.body);
    for (const Field& f : *it) {
        QVariant v;
        switch (f.kind) {
        case 'b':
            v = r.i8();
            break;
        case 's':
            v = r.i16();
            break;
        case 'i':
            v = r.i32();
            break;
        case 'f':
            v = r.f32();
            break;
        case 'o':
            v = r.boolean();
            break;
        case 'u':
            v = r.utf();
            break;
        }
        // Leaves the field loop, not the switch. The value that failed is not stored, but the
        // fields read before it stay, so a cut body still shows how far it went.
        if (!r.ok()) break;
        frame.fields.insert(QString::fromLatin1(f.name), v);
    }
    // Both halves matter: a short body fails the first, and surplus bytes after the last field
    // fail the second, although in that case every field has been stored.
    frame.bodyComplete = r.ok() && r.remaining() == 0;
}

QString ClassroomRequestDecoder::describe(const ReceivedFrame& f) {
    QString line = QStringLiteral("%1/%2 protocol %3 magic %4 len %5")
                       .arg(f.appModule)
                       .arg(f.commandType)
                       .arg(f.protocolType)
                       .arg(f.magic)
                       .arg(f.len);
    if (f.header.isCommand)
        line += QStringLiteral(" user %1 room %2 forward %3")
                    .arg(f.header.userId)
                    .arg(f.header.roomId)
                    .arg(f.header.forwardType);
    QStringList parts;
    const auto it = layouts().constFind(key(f.appModule, f.commandType));
    if (it != layouts().constEnd()) {
        // Going through the layout rather than the stored fields prints them in wire order and
        // skips those decode() never reached.
        for (const Field& field : *it) {
            const QString name = QString::fromLatin1(field.name);
            if (!f.fields.contains(name)) continue;
            // The login token is a secret: its presence is shown, never its value.
            const QString value =
                name == QLatin1String("token") && f.appModule == 1
                    ? QStringLiteral("<%1 bytes>").arg(f.fields[name].toString().toUtf8().size())
                    : f.fields[name].toString();
            parts << name + QLatin1Char('=') + value;
        }
        if (!f.bodyComplete) parts << QStringLiteral("(body does not match its layout)");
    }
    // A command with an empty layout and an empty body adds no parts, so its line ends without
    // braces.
    if (!parts.isEmpty()) line += QStringLiteral(" {") + parts.join(QStringLiteral(", ")) + QLatin1Char('}');
    return line;
}

} // namespace vexa::test
