/*
 * Builds the class a test server plays, either from a few numbers or from a JSON object, and looks
 * up its users and rooms by id. fromJson() first lets standardClass() generate a whole class from
 * the status, group and student counts, then lays the remaining keys over it, so a short JSON
 * still yields a full class. Nested users, rooms and files pass through the same key reader, which
 * shares one error string and reports keys it was not told about. Reading goes on after such an
 * error, so the caller must check the string.
 */
#include "support/classroom/ClassroomScenario.h"

#include <QJsonArray>
#include <QJsonValue>
#include <QSet>
#include <functional>

namespace vexa::test {

// Returns a pointer into the list itself, so edits reach the scenario; it must not be kept across
// adding or removing users. With duplicate ids the first entry wins, and an unknown id gives null.
ClassroomUser* ClassroomScenario::user(int userId) {
    for (auto& u : users)
        if (u.userId == userId) return &u;
    return nullptr;
}
const ClassroomUser* ClassroomScenario::user(int userId) const {
    // Reuses the search of the non-const overload, so both find the same entry; the result is
    // const again on return.
    return const_cast<ClassroomScenario*>(this)->user(userId);
}
ClassroomRoom* ClassroomScenario::room(int roomId) {
    for (auto& r : rooms)
        if (r.roomId == roomId) return &r;
    return nullptr;
}
const ClassroomRoom* ClassroomScenario::room(int roomId) const {
    return const_cast<ClassroomScenario*>(this)->room(roomId);
}
// Gives copies in list order: changing them does not change the scenario, and a room without users
// gives an empty list.
QList<ClassroomUser> ClassroomScenario::usersIn(int roomId) const {
    QList<ClassroomUser> out;
    for (const auto& u : users)
        if (u.roomId == roomId) out << u;
    return out;
}

ClassroomScenario ClassroomScenario::standardClass(int classStatus, int groups, int students,
                                                   int studentRoom) {
    ClassroomScenario s;
    s.classStatus = classStatus;
    ClassroomRoom main;
    main.roomId = 1;
    main.roomName = QStringLiteral("主教室");
    // Has to match the userId given to the teacher below.
    main.hosterId = 1001;
    main.files << ClassroomFile::whiteboard(1);
    s.rooms << main;
    for (int g = 0; g < groups; ++g) {
        ClassroomRoom room;
        // Room 1 is the main room, so groups start at 2 while their names count from 1: g = 0
        // gives room 2, named as group 1.
        room.roomId = 2 + g;
        room.roomName = QStringLiteral("第%1组").arg(g + 1);
        room.files << ClassroomFile::whiteboard(room.roomId);
        s.rooms << room;
    }

    ClassroomUser teacher;
    teacher.userId = 1001;
    teacher.role = 0;
    teacher.userName = QStringLiteral("teacher");
    teacher.nickName = QStringLiteral("王老师");
    teacher.mainTeacher = 1;
    teacher.auth = 1 | 2 | 4 | 512;
    teacher.isSpeakOn = true;
    teacher.isVideoOn = true;
    teacher.joinTime = 1'700'000'000'000ull;
    s.users << teacher;
    for (int i = 0; i < students; ++i) {
        ClassroomUser st;
        st.userId = 2001 + i;
        st.userName = QStringLiteral("student%1").arg(i + 1);
        st.nickName = QStringLiteral("学生%1").arg(i + 1);
        // Deals students to the groups in turn. With 2 groups and 3 students, 2001 goes to room 2,
        // 2002 to room 3 and 2003 back to room 2. The test for groups also avoids a modulo by
        // zero; without groups everybody sits in room 1.
        st.roomId = groups > 0 ? 2 + i % groups : 1;
        st.lastRoomId = 1;
        st.auth = 4;
        // The first student joins one minute after the teacher and the others follow a second
        // apart, so join times rise with the user ids.
        st.joinTime = 1'700'000'060'000ull + quint64(i) * 1000;
        s.users << st;
        // The first student dealt to a group becomes its host; later ones find hosterId already
        // set. Room 1 is left out so that it stays with the teacher. A group that gets no student
        // keeps hosterId 0.
        if (ClassroomRoom* r = s.room(st.roomId); r && r->roomId != 1 && r->hosterId == 0)
            r->hosterId = st.userId;
    }
    // With status 1 newcomers go to room 1 and studentRoom is ignored. Otherwise a positive
    // studentRoom wins, then the first group, then room 1: status 2 with 2 groups and studentRoom
    // 0 gives room 2.
    if (classStatus == 1)
        s.newcomerRoom = 1;
    else
        s.newcomerRoom = studentRoom > 0 ? studentRoom : (groups > 0 ? 2 : 1);
    return s;
}

namespace {

// Reads the keys of one JSON object into a record, one setter per key; any other key is an error.
class JsonFields {
public:
    JsonFields(const QJsonObject& o, QString what, QString* error)
        : o_(o)
        , what_(std::move(what))
        , error_(error) {}
    // The field's current value serves as the fallback, so a missing key or a value of the wrong
    // type leaves the default in place without an error. The other typed setters work the same
    // way.
    JsonFields& i(const char* k, int& v) {
        return on(k, [&](const QJsonValue& x) { v = x.toInt(v); });
    }
    // JSON numbers pass through a double here, which is exact up to 2^53; millisecond times such
    // as 1700000000000 are far below that.
    JsonFields& u64(const char* k, quint64& v) {
        return on(k, [&](const QJsonValue& x) { v = quint64(x.toDouble(double(v))); });
    }
    JsonFields& d(const char* k, double& v) {
        return on(k, [&](const QJsonValue& x) { v = x.toDouble(v); });
    }
    JsonFields& b(const char* k, bool& v) {
        return on(k, [&](const QJsonValue& x) { v = x.toBool(v); });
    }
    JsonFields& s(const char* k, QString& v) {
        return on(k, [&](const QJsonValue& x) { v = x.toString(v); });
    }
    // Calls the setter before returning, so lambdas may capture locals by reference. The key is
    // noted as known even when the object lacks it.
    JsonFields& on(const char* k, const std::function<void(const QJsonValue&)>& set) {
        const QString key = QString::fromLatin1(k);
        known_.insert(key);
        if (o_.contains(key)) set(o_.value(key));
        return *this;
    }
    // Must come last in the chain, since a key not yet named by a setter would count as unknown.
    bool done() {
        for (auto it = o_.begin(); it != o_.end(); ++it)
            if (!known_.contains(it.key())) {
                // Only an empty string is written to, so the first problem survives. Nested
                // objects are read while the setters run, hence their errors come before an
                // unknown key of the object around them.
                if (error_ && error_->isEmpty())
                    *error_ = QStringLiteral("unknown key \"%1\" in %2").arg(it.key(), what_);
                return false;
            }
        return true;
    }

private:
    QJsonObject o_;
    QString what_;
    QString* error_;
    QSet<QString> known_;
};

ClassroomUser readUser(const QJsonObject& o, QString* error) {
    ClassroomUser u;
    JsonFields(o, QStringLiteral("a user"), error)
        .i("userId", u.userId)
        .i("roomId", u.roomId)
        .i("lastRoomId", u.lastRoomId)
        .i("role", u.role)
        .s("userName", u.userName)
        .s("nickName", u.nickName)
        .i("fromType", u.fromType)
        .i("currentMarkNum", u.currentMarkNum)
        .i("mainTeacher", u.mainTeacher)
        .i("auth", u.auth)
        .b("isSpeakOn", u.isSpeakOn)
        .b("isVideoOn", u.isVideoOn)
        .u64("joinTime", u.joinTime)
        .done();
    return u;
}

ClassroomFile readFile(const QJsonObject& o, QString* error) {
    ClassroomFile f;
    JsonFields j(o, QStringLiteral("a file"), error);
    j.i("id", f.id)
        .s("fileName", f.fileName)
        .s("relativePath", f.relativePath)
        .s("pictureUrl", f.pictureUrl)
        .i("fileType", f.fileType)
        .i("size", f.size)
        .i("status", f.status)
        .i("creatorId", f.creatorId)
        .s("createUser", f.createUser)
        .d("createTime", f.createTime)
        .i("remoteId", f.remoteId)
        .s("remoteUrl", f.remoteUrl)
        .i("openUserId", f.openUserId)
        .s("pathUrl", f.pathUrl)
        .s("ext", f.ext)
        .s("tempFileId", f.tempFileId)
        .s("slideStr", f.slideStr)
        .i("totalPageNum", f.totalPageNum)
        .i("currentPage", f.currentPage)
        .i("currentFrame", f.currentFrame)
        .d("currentPosition", f.currentPosition)
        .i("version", f.version)
        .d("seekTime", f.seekTime)
        .s("subtitleFile", f.subtitleFile)
        .i("sequence", f.sequence)
        .s("roomIds", f.roomIds)
        .on("pagePicUrls",
            [&](const QJsonValue& v) {
                // A non-string entry is added as an empty string rather than skipped, so later
                // entries keep their index.
                for (const auto& x : v.toArray())
                    f.pagePicUrls << x.toString();
            })
        .on("mediaFileProps",
            [&](const QJsonValue& v) {
                for (const auto& x : v.toArray())
                    f.mediaFileProps << qMakePair(x.toObject().value(QStringLiteral("bitrate")).toInt(),
                                                  x.toObject().value(QStringLiteral("fileUrl")).toString());
            })
        .on("dataHex", [&](const QJsonValue& v) { f.data = QByteArray::fromHex(v.toString().toLatin1()); })
        .done();
    return f;
}

ClassroomRoom readRoom(const QJsonObject& o, QString* error) {
    ClassroomRoom r;
    r.files.clear();
    bool filesGiven = false;
    JsonFields(o, QStringLiteral("a room"), error)
        .i("roomId", r.roomId)
        .i("roomType", r.roomType)
        .s("roomName", r.roomName)
        .i("hosterId", r.hosterId)
        .i("currentTab", r.currentTab)
        .i("focusDocument", r.focusDocument)
        .i("focusMedia", r.focusMedia)
        .i("focusDraft", r.focusDraft)
        .i("focusUserId", r.focusUserId)
        .i("musicId", r.musicId)
        .i("musicStatus", r.musicStatus)
        .i("musicVolume", r.musicVolume)
        .on("setting",
            [&](const QJsonValue& v) {
                auto& s = r.setting;
                // Uses the same error string as the room, but its own name, so a message tells a
                // bad setting key from a bad room key.
                JsonFields(v.toObject(), QStringLiteral("a room setting"), error)
                    .b("isGrabMic", s.isGrabMic)
                    .b("isRandomSelect", s.isRandomSelect)
                    .b("isCountdown", s.isCountdown)
                    .b("isVote", s.isVote)
                    .b("isBgMusic", s.isBgMusic)
                    .b("onlyDeleteFiles", s.onlyDeleteFiles)
                    .b("isVedioLive", s.isVedioLive)
                    .s("liveStreamName", s.liveStreamName)
                    .b("isScreenShare", s.isScreenShare)
                    .s("screenShareStreamName", s.screenShareStreamName)
                    .i("screenWidth", s.screenWidth)
                    .i("screenHeight", s.screenHeight)
                    .done();
            })
        .on("files",
            [&](const QJsonValue& v) {
                // Tells a missing key from an empty array: "files": [] gives a room without files,
                // while leaving the key out gives it a whiteboard below.
                filesGiven = true;
                for (const auto& x : v.toArray())
                    r.files << readFile(x.toObject(), error);
            })
        .done();
    if (!filesGiven) r.files << ClassroomFile::whiteboard(r.roomId);
    return r;
}

} // namespace

ClassroomScenario ClassroomScenario::fromJson(const QJsonObject& json, QString* error) {
    int status = json.value(QStringLiteral("classStatus")).toInt(1);
    // The default depends on the status: 0 groups for status 1, otherwise 2. So {"classStatus": 2}
    // gives rooms 1 to 3, with three students dealt over rooms 2 and 3.
    int groups = json.value(QStringLiteral("groups")).toInt(status == 1 ? 0 : 2);
    int students = json.value(QStringLiteral("students")).toInt(3);
    int studentRoom = json.value(QStringLiteral("studentRoom")).toInt(0);
    ClassroomScenario s = standardClass(status, groups, students, studentRoom);
    // The first four keys were used above and are named again only so that done() accepts them.
    // The others start from the generated values, so newcomerRoom keeps the computed room unless
    // the JSON sets it.
    JsonFields(json, QStringLiteral("the class"), error)
        .i("classStatus", status)
        .i("groups", groups)
        .i("students", students)
        .i("studentRoom", studentRoom)
        .i("mode", s.mode)
        .i("allowedSessionAuthority", s.allowedSessionAuthority)
        .i("setting", s.setting)
        .i("sessionMode", s.sessionMode)
        .i("loginCode", s.loginCode)
        .b("answerHeartbeat", s.answerHeartbeat)
        .b("live", s.live)
        .i("newcomerRoom", s.newcomerRoom)
        .on("users",
            [&](const QJsonValue& v) {
                // A given list replaces the generated one instead of adding to it, and an empty
                // array leaves no users. The generated rooms and their hosterId values stay as
                // they are unless "rooms" is given too.
                s.users.clear();
                for (const auto& x : v.toArray())
                    s.users << readUser(x.toObject(), error);
            })
        .on("rooms",
            [&](const QJsonValue& v) {
                s.rooms.clear();
                for (const auto& x : v.toArray())
                    s.rooms << readRoom(x.toObject(), error);
            })
        .done();
    return s;
}

} // namespace vexa::test
