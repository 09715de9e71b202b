/*
 * Turns a JSON script into a class and a list of steps, and turns one JSON frame description into
 * the bytes of a frame. The class is read before the steps, because frames may name its users and
 * rooms. Each step's frames are then built once just to find mistakes, and a closure is stored
 * that builds them anew from the class it is given when the step fires. buildFrame writes the body
 * through writeItem first and then puts the header fields of the chosen protocol in front of it.
 * Mistakes go into one error string that keeps the first message.
 */
#include "support/classroom/ClassroomScript.h"

#include "support/classroom/ClassroomBodies.h"
#include "support/classroom/ClassroomFrameWriter.h"

#include <QDateTime>
#include <QJsonArray>
#include <QJsonDocument>
#include <QRegularExpression>
#include <QSet>

namespace vexa::test {

namespace {

// Keeps the first message and drops later ones, so the caller passes an empty string and looks
// afterwards whether it is still empty. A null error is allowed. The result is false in either
// case, which lets a bool function report and return in one statement.
bool fail(QString* error, const QString& text) {
    if (error && error->isEmpty()) *error = text;
    return false;
}

// Spaces between digits are dropped, so "00 1f" gives two bytes. An empty string passes the check
// and gives no bytes without an error.
QByteArray hexBytes(const QJsonValue& v, QString* error) {
    QByteArray digits = v.toString().toLatin1();
    digits.replace(' ', "");
    // Checked before decoding because QByteArray::fromHex silently skips characters that are not
    // hex digits, which would turn a typing mistake into a shorter frame.
    static const QRegularExpression hex(QStringLiteral("^([0-9a-fA-F]{2})*$"));
    if (!hex.match(QString::fromLatin1(digits)).hasMatch()) {
        fail(error, QStringLiteral("not an even run of hex digits: \"%1\"").arg(v.toString()));
        return {};
    }
    return QByteArray::fromHex(digits);
}

// Works on its own copy of the user, so an override lasts for one record and the class keeps its
// values. An unknown field is reported, but the remaining fields are still applied.
ClassroomUser overridden(ClassroomUser u, const QJsonObject& o, QString* error) {
    for (auto it = o.begin(); it != o.end(); ++it) {
        const QString& k = it.key();
        const QJsonValue& x = it.value();
        if (k == QLatin1String("roomId"))
            u.roomId = x.toInt();
        else if (k == QLatin1String("lastRoomId"))
            u.lastRoomId = x.toInt();
        else if (k == QLatin1String("role"))
            u.role = x.toInt();
        else if (k == QLatin1String("userName"))
            u.userName = x.toString();
        else if (k == QLatin1String("nickName"))
            u.nickName = x.toString();
        else if (k == QLatin1String("fromType"))
            u.fromType = x.toInt();
        else if (k == QLatin1String("currentMarkNum"))
            u.currentMarkNum = x.toInt();
        else if (k == QLatin1String("mainTeacher"))
            u.mainTeacher = x.toInt();
        else if (k == QLatin1String("auth"))
            u.auth = x.toInt();
        else if (k == QLatin1String("isSpeakOn"))
            u.isSpeakOn = x.toBool();
        else if (k == QLatin1String("isVideoOn"))
            u.isVideoOn = x.toBool();
        else if (k == QLatin1String("joinTime"))
            u.joinTime = quint64(x.toDouble());
        else
            fail(error, QStringLiteral("unknown user field \"%1\"").arg(k));
    }
    return u;
}

// Appends one [encoding, value] item to w. False means that nothing could be written for the item
// and the frame has to be given up. A bad hex value or an unknown override field is noted in error
// alone and still returns true.
bool writeItem(ClassroomFrameWriter& w, const QJsonArray& item, const ClassroomScenario& s, QString* error) {
    const QString kind = item.at(0).toString();
    // Reading past the end of a QJsonArray gives an undefined value, so this may stand before the
    // size check.
    const QJsonValue v = item.at(1);
    if (item.size() < 2) return fail(error, QStringLiteral("body item without a value: %1").arg(kind));
    if (kind == QLatin1String("i8"))
        w.i8(v.toInt());
    else if (kind == QLatin1String("i16"))
        w.i16(v.toInt());
    else if (kind == QLatin1String("i32"))
        w.i32(qint64(v.toDouble()));
    else if (kind == QLatin1String("u32"))
        w.i32(qint64(v.toDouble()));
    else if (kind == QLatin1String("f32"))
        w.f32(v.toDouble());
    else if (kind == QLatin1String("bool"))
        w.boolean(v.isBool() ? v.toBool() : v.toInt() != 0);
    else if (kind == QLatin1String("utf"))
        w.utf(v.toString());
    else if (kind == QLatin1String("long"))
        w.u64(quint64(v.toDouble()));
    else if (kind == QLatin1String("decimal"))
        w.utf(QString::number(qint64(v.toDouble())));
    else if (kind == QLatin1String("hex"))
        w.raw(hexBytes(v, error));
    else if (kind == QLatin1String("user") || kind == QLatin1String("shortUser")) {
        const ClassroomUser* u = s.user(v.toInt());
        if (!u) return fail(error, QStringLiteral("no user %1 in the class").arg(v.toInt()));
        // Without a third element item.at(2) becomes an empty object, and the record is written
        // just as the class holds it.
        const ClassroomUser record = overridden(*u, item.at(2).toObject(), error);
        w.raw(kind == QLatin1String("user") ? ClassroomBodies::participant(record)
                                            : ClassroomBodies::shortParticipant(record));
    } else if (kind == QLatin1String("room") || kind == QLatin1String("roomSetting")) {
        const ClassroomRoom* r = s.room(v.toInt());
        if (!r) return fail(error, QStringLiteral("no room %1 in the class").arg(v.toInt()));
        w.raw(kind == QLatin1String("room") ? ClassroomBodies::room(*r)
                                            : ClassroomBodies::roomSetting(r->setting));
    } else if (kind == QLatin1String("file")) {
        const ClassroomRoom* r = s.room(v.toInt());
        const int fileId = item.at(2).toInt();
        // A missing room and a missing file both leave this null and end in the same error. The
        // search does not stop at a match, so of two files with the same id the last one is
        // written.
        const ClassroomFile* found = nullptr;
        if (r)
            for (const auto& f : r->files)
                if (f.id == fileId) found = &f;
        if (!found) return fail(error, QStringLiteral("no file %1 in room %2").arg(fileId).arg(v.toInt()));
        w.raw(ClassroomBodies::file(*found));
    } else
        return fail(error, QStringLiteral("unknown body encoding \"%1\"").arg(kind));
    return true;
}

// One list for all protocols: a key that the chosen protocol has no use for, such as "code" in a
// command, is accepted and ignored.
const QSet<QString>& frameKeys() {
    static const QSet<QString> keys = {
        "hex",         "module",          "command", "protocol", "magic",    "userId",  "roomId",
        "forwardType", "forwardUserList", "code",    "text",     "sendTime", "bodyHex", "body"};
    return keys;
}

} // namespace

// An empty result stands for failure, and it is the only sign of it when error is null.
QByteArray ClassroomScript::buildFrame(const QJsonObject& o, const ClassroomScenario& s, QString* error) {
    for (auto it = o.begin(); it != o.end(); ++it)
        if (!frameKeys().contains(it.key())) {
            fail(error, QStringLiteral("unknown frame key \"%1\"").arg(it.key()));
            return {};
        }
    // Whole bytes win over all other keys, and no header or length is added, so the script's
    // digits must already hold both.
    if (o.contains(QStringLiteral("hex"))) return hexBytes(o.value(QStringLiteral("hex")), error);
    if (!o.contains(QStringLiteral("module")) || !o.contains(QStringLiteral("command"))) {
        fail(error, QStringLiteral("a frame needs \"hex\" or \"module\" and \"command\""));
        return {};
    }
    const int module = o.value(QStringLiteral("module")).toInt();
    const int command = o.value(QStringLiteral("command")).toInt();
    const int protocol = o.value(QStringLiteral("protocol")).toInt(1);
    const int magic = o.value(QStringLiteral("magic")).toInt(8);
    // A heartbeat answer has no payload, so any body given with it is not even looked at.
    if (protocol == 3) return ClassroomFrameWriter::frame(3, module, command, {}, magic);

    ClassroomFrameWriter body;
    // "bodyHex" and "body" may be used together; the raw bytes come first.
    if (o.contains(QStringLiteral("bodyHex"))) body.raw(hexBytes(o.value(QStringLiteral("bodyHex")), error));
    for (const QJsonValue& item : o.value(QStringLiteral("body")).toArray())
        if (!writeItem(body, item.toArray(), s, error)) return {};

    // The default is read at build time, so a delayed step carries the time it fires and not the
    // time the script was loaded.
    const quint64 sendTime = o.contains(QStringLiteral("sendTime"))
                                 ? quint64(o.value(QStringLiteral("sendTime")).toDouble())
                                 : quint64(QDateTime::currentMSecsSinceEpoch());
    const int userId = o.value(QStringLiteral("userId")).toInt();
    ClassroomFrameWriter payload;
    // The two headers differ in order as well as content: a command starts with user, room and
    // time, a response with time, code and text, then the user. A protocol other than 1 and 3
    // takes the response form under its own number.
    if (protocol == 1) {
        const int forward = o.value(QStringLiteral("forwardType")).toInt(0);
        payload.i32(userId).i32(o.value(QStringLiteral("roomId")).toInt(1)).u64(sendTime).i8(forward);
        // Forward type 4 alone is followed by a user list, its count before the ids. A missing
        // list is written as count 0.
        if (forward == 4) {
            const QJsonArray list = o.value(QStringLiteral("forwardUserList")).toArray();
            payload.i32(list.size());
            for (const auto& id : list)
                payload.i32(id.toInt());
        }
    } else {
        payload.u64(sendTime).i32(o.value(QStringLiteral("code")).toInt(0));
        payload.utf(o.value(QStringLiteral("text")).toString()).i32(userId);
    }
    payload.raw(body.bytes());
    return ClassroomFrameWriter::frame(protocol, module, command, payload.bytes(), magic);
}

// Once the JSON is an object, reading goes on past mistakes and returns what could be built, so
// the caller has to look at error before using the script. For anything else the result is the
// standard class without steps.
ClassroomScript ClassroomScript::fromJson(const QByteArray& json, QString* error) {
    ClassroomScript script;
    QJsonParseError parse;
    const QJsonDocument doc = QJsonDocument::fromJson(json, &parse);
    if (!doc.isObject()) {
        fail(error, QStringLiteral("the script is not a JSON object: %1").arg(parse.errorString()));
        return script;
    }
    const QJsonObject root = doc.object();
    for (auto it = root.begin(); it != root.end(); ++it)
        if (it.key() != QLatin1String("class") && it.key() != QLatin1String("steps"))
            fail(error, QStringLiteral("unknown key \"%1\" in the script").arg(it.key()));
    script.scenario = ClassroomScenario::fromJson(root.value(QStringLiteral("class")).toObject(), error);

    static const QSet<QString> stepKeys = {"after", "nth", "delayMs", "to", "send", "close"};
    // "2/4" gives module 2 and command 4; text around the two numbers makes the match fail.
    static const QRegularExpression after(QStringLiteral("^(\\d+)/(\\d+)$"));
    for (const QJsonValue& value : root.value(QStringLiteral("steps")).toArray()) {
        const QJsonObject o = value.toObject();
        for (auto it = o.begin(); it != o.end(); ++it)
            if (!stepKeys.contains(it.key()))
                fail(error, QStringLiteral("unknown step key \"%1\"").arg(it.key()));
        ClassroomScriptStep step;
        if (o.contains(QStringLiteral("after"))) {
            const auto m = after.match(o.value(QStringLiteral("after")).toString());
            if (!m.hasMatch()) fail(error, QStringLiteral("\"after\" must be module/command"));
            step.afterModule = m.captured(1).toInt();
            step.afterCommand = m.captured(2).toInt();
        }
        step.occurrence = o.value(QStringLiteral("nth")).toInt(1);
        step.delayMs = o.value(QStringLiteral("delayMs")).toInt(0);
        // Any value but "sender" means everybody.
        step.toAll = o.value(QStringLiteral("to")).toString(QStringLiteral("all")) != QLatin1String("sender");
        step.close = o.value(QStringLiteral("close")).toBool(false);
        QJsonArray frames;
        const QJsonValue send = o.value(QStringLiteral("send"));
        if (send.isArray())
            frames = send.toArray();
        else if (send.isObject())
            frames.append(send);
        // A closing step needs no frames. If it has some, the server closes the connection and
        // does not send them.
        if (!step.close && frames.isEmpty())
            fail(error, QStringLiteral("a step needs \"send\" or \"close\""));
        for (const QJsonValue& f : frames)
            buildFrame(f.toObject(), script.scenario, error); // reports mistakes at load time
        // The list is captured by value because the local one ends with this pass of the loop.
        // Building again at firing time lets the records show what has changed since loading, such
        // as a user who has joined another room. Several frames are joined into one run of bytes
        // and so leave in a single write.
        step.frames = [frames](const ClassroomScenario& s) {
            QByteArray out;
            for (const QJsonValue& f : frames)
                out += buildFrame(f.toObject(), s, nullptr);
            return out;
        };
        script.steps << step;
    }
    return script;
}

} // namespace vexa::test
