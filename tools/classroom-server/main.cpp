// The scripted classroom server as a program: plays a class for clients on 127.0.0.1 and prints every
// frame it receives. See --help.
#include "support/classroom/ClassroomLesson.h"
#include "support/classroom/ClassroomRequestDecoder.h"
#include "support/classroom/ClassroomScript.h"
#include "support/classroom/ScriptedClassroomServer.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTextStream>
#include <cstdio>

using vexa::test::ClassroomLesson;
using vexa::test::ClassroomRequestDecoder;
using vexa::test::ClassroomScript;
using vexa::test::ScriptedClassroomServer;

namespace {

// Shown by --help together with the generated option list. As a raw literal it takes the JSON
// quotes unescaped, but it ends at the first closing parenthesis followed directly by a quote, so
// that pair must not appear inside the text.
const char* const DESCRIPTION = R"(A scripted classroom server on 127.0.0.1.

Usage from the repository:
  scripts/classroom-server [options]

It answers the join road of a client for a class of one teacher (id 1001, the main teacher, host of
the main room) and a few students (ids 2001...): the meeting login (with the class status and the
setting bits), the join (the join notice goes to every connection), a room's initial data, the user
list (room 9999: the whole meeting), the room list, the leave and the heartbeat; the voice setting
and other requests are taken without an answer. A client whose id the class lacks joins as a student
of the student room. Every received frame is printed on one line (the login token never is).

The first line printed is "listening 127.0.0.1:<port>".

A script (--script FILE, JSON) gives the class and steps the server takes on its own:
  {"class": {"classStatus": 2, "groups": 2, "studentRoom": 3},
   "steps": [{"after": "2/4", "delayMs": 2000,
              "send": {"module": 7, "command": 22, "userId": 1001, "body": [["i8", 104]]}},
             {"after": "2/4", "send": {"module": 6, "command": 9, "userId": 1001,
                                        "body": [["user", 1001, {"isSpeakOn": false}]]}},
             {"delayMs": 60000, "close": true}]}
"after" is module/command of a received frame ("nth" for a later one; without it the delay counts
from the first connection). A frame is {"hex": "..."} or module, command, protocol (1 command,
2 response, 3 heartbeat answer), userId, roomId, forwardType, code, text, sendTime with "body" as
[encoding, value] pairs: i8 i16 i32 u32 f32 bool utf long decimal hex, or the class's records
["user", id, {overrides}], ["shortUser", id], ["room", id], ["roomSetting", id], ["file", room, id].
The options below override the script's class.

--lesson LANGUAGE makes it a living class that gives a short lesson, over and over, from the first
join on: a two-page picture document (file 501, pages "demo/page1.png" and "demo/page2.png" of the
meeting's document base) opened and its page turned, drawings, the teacher's chat with smileys, a
participant who comes and goes, a vote with its results and a countdown. Chat messages and raised
hands come back to everybody. LANGUAGE is "cn" or "en" (the texts and names).)";

} // namespace

// Builds one JSON description of the class from the script file with the options laid over it, has
// ClassroomScript parse the result, then starts the server and lets the event loop do the rest.
// Bad arguments or a bad script end with 2, a port that cannot be listened on with 1.
int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("classroom-server"));

    QCommandLineParser parser;
    parser.setApplicationDescription(QString::fromUtf8(DESCRIPTION));
    parser.addHelpOption();
    // The default "0" lets the port be parsed below without asking whether the option was given.
    const QCommandLineOption port({QStringLiteral("p"), QStringLiteral("port")},
                                  QStringLiteral("Port to listen on (default: a free one)."),
                                  QStringLiteral("port"), QStringLiteral("0"));
    const QCommandLineOption script(QStringLiteral("script"),
                                    QStringLiteral("JSON script with the class and steps."),
                                    QStringLiteral("file"));
    // This option and the other numeric ones for the class carry no default value here: an absent
    // one must stay unset, or it would override what the script says.
    const QCommandLineOption status(
        QStringLiteral("status"),
        QStringLiteral("Class status: 1 main room only, 2 groups, 3 back in the main "
                       "room for a while (default 1)."),
        QStringLiteral("n"));
    const QCommandLineOption groups(
        QStringLiteral("groups"),
        QStringLiteral("Group rooms beside the main room (default 2 unless status 1)."), QStringLiteral("n"));
    const QCommandLineOption students(QStringLiteral("students"),
                                      QStringLiteral("Students besides the client (default 3)."),
                                      QStringLiteral("n"));
    const QCommandLineOption studentRoom(
        QStringLiteral("student-room"),
        QStringLiteral("Room of a client that logs in (status 2 and 3; default the "
                       "first group)."),
        QStringLiteral("room"));
    const QCommandLineOption mode(QStringLiteral("mode"), QStringLiteral("Teaching mode: 0 normal, 1 video."),
                                  QStringLiteral("n"));
    const QCommandLineOption setting(QStringLiteral("setting"), QStringLiteral("Meeting setting bits."),
                                     QStringLiteral("bits"));
    const QCommandLineOption sessionMode(QStringLiteral("session-mode"),
                                         QStringLiteral("Lesson phase 101 to 105 (default 102)."),
                                         QStringLiteral("n"));
    const QCommandLineOption loginCode(QStringLiteral("login-code"),
                                       QStringLiteral("Refuse every login with this negative result code."),
                                       QStringLiteral("code"));
    const QCommandLineOption noHeartbeat(QStringLiteral("no-heartbeat"),
                                         QStringLiteral("Leave heartbeats unanswered."));
    const QCommandLineOption once(QStringLiteral("once"),
                                  QStringLiteral("Quit when the first client has gone."));
    const QCommandLineOption quiet(QStringLiteral("quiet"), QStringLiteral("Print only the listening line."));
    const QCommandLineOption lesson(
        QStringLiteral("lesson"), QStringLiteral("Give the looping demo lesson in this language (cn or en)."),
        QStringLiteral("language"));
    parser.addOptions({port, script, status, groups, students, studentRoom, mode, setting, sessionMode,
                       loginCode, noHeartbeat, once, quiet, lesson});
    // Ends the program itself for --help and for unknown options, so the code below sees only a
    // command line that parsed.
    parser.process(app);

    QTextStream err(stderr);
    // Stays empty without --script; the class is then described by the options alone.
    QJsonObject root;
    if (parser.isSet(script)) {
        QFile file(parser.value(script));
        if (!file.open(QIODevice::ReadOnly)) {
            err << "cannot read " << file.fileName() << "\n";
            return 2;
        }
        QJsonParseError error;
        const QJsonDocument doc = QJsonDocument::fromJson(file.readAll(), &error);
        // Covers both text that is not JSON and valid JSON whose top level is an array, since the
        // class and the steps are looked up by key.
        if (!doc.isObject()) {
            err << file.fileName() << ": " << error.errorString() << "\n";
            return 2;
        }
        root = doc.object();
    }
    // A missing "class" gives an empty object. This is a copy, so changes to it reach the script
    // only when it is put back into root below.
    QJsonObject klass = root.value(QStringLiteral("class")).toObject();
    // Copies one numeric option into the class under the script's own key. An option that was not
    // given counts as success and changes nothing; with "groups": 2 in the script, --groups 3
    // leaves 3, and --groups x prints a message and returns false.
    const auto number = [&](const QCommandLineOption& option, const char* key) -> bool {
        if (!parser.isSet(option)) return true;
        bool ok = false;
        const int value = parser.value(option).toInt(&ok);
        if (!ok) {
            err << "--" << option.names().last() << " takes a number\n";
            return false;
        }
        klass.insert(QString::fromLatin1(key), value);
        return true;
    };
    // The chain stops at the first bad number, so one message is printed even when several options
    // are wrong.
    if (!number(status, "classStatus") || !number(groups, "groups") || !number(students, "students") ||
        !number(studentRoom, "studentRoom") || !number(mode, "mode") || !number(setting, "setting") ||
        !number(sessionMode, "sessionMode") || !number(loginCode, "loginCode"))
        return 2;
    // Compared exactly, case included: "EN" is refused. The check comes before the server is made,
    // so a wrong language never opens a port.
    if (parser.isSet(lesson) && parser.value(lesson) != QLatin1String("cn") &&
        parser.value(lesson) != QLatin1String("en")) {
        err << "--lesson takes cn or en\n";
        return 2;
    }
    // The option can only switch the answers off; without it, whatever the script says about
    // heartbeats stands.
    if (parser.isSet(noHeartbeat)) klass.insert(QStringLiteral("answerHeartbeat"), false);
    root.insert(QStringLiteral("class"), klass);

    QString error;
    // The merged object is turned back into text so that script values and option values go
    // through the same parser. An empty error string is the sign of success.
    const ClassroomScript plan = ClassroomScript::fromJson(QJsonDocument(root).toJson(), &error);
    if (!error.isEmpty()) {
        err << "script: " << error << "\n";
        return 2;
    }

    bool portOk = false;
    // Parsed as an int and checked for range before it is narrowed to 16 bits; otherwise 70000
    // would wrap round to port 4464.
    const int portNumber = parser.value(port).toInt(&portOk);
    if (!portOk || portNumber < 0 || portNumber > 65535) {
        err << "--port takes a number from 0 to 65535\n";
        return 2;
    }
    ScriptedClassroomServer server{quint16(portNumber)};
    if (!server.listening()) {
        err << "cannot listen on 127.0.0.1:" << portNumber << "\n";
        return 1;
    }
    // Done before the event loop starts, so the plan is in place when Qt delivers the first
    // connection.
    server.runScript(plan);

    // The handlers below hold this stream, the server and the parser by reference; they are locals
    // of main and stay alive for as long as exec runs.
    QTextStream out(stdout);
    if (parser.isSet(lesson)) {
        const QString language = parser.value(lesson);
        auto* teacher = new ClassroomLesson(server, language);
        if (!parser.isSet(quiet))
            QObject::connect(teacher, &ClassroomLesson::beatPlayed, &server,
                             [&](const QString& what) { out << "lesson " << what << Qt::endl; });
    }
    // Printed even with --quiet, because a caller that asked for port 0 learns the real port here;
    // hence server.port() and not portNumber. Qt::endl flushes, so a program reading through a
    // pipe gets the line at once.
    out << "listening 127.0.0.1:" << server.port() << Qt::endl;
    if (!parser.isSet(quiet)) {
        // The signal carries an index into the server's list of frames, not the frame itself, so
        // the handler looks it up and uses the reference only within the call.
        QObject::connect(&server, &ScriptedClassroomServer::frameReceived, &server, [&](int index) {
            const auto& f = server.frames().at(index);
            out << "recv #" << f.connection << " " << ClassroomRequestDecoder::describe(f) << Qt::endl;
        });
    }
    // Connected with --quiet too, since --once depends on it: the first connection to close ends
    // the event loop, even if other clients are still connected.
    QObject::connect(&server, &ScriptedClassroomServer::clientClosed, &app, [&](int connection) {
        if (!parser.isSet(quiet)) out << "closed #" << connection << Qt::endl;
        if (parser.isSet(once)) app.quit();
    });
    return app.exec();
}
