/*
 * Starts the built client as a child process and judges it from outside, by its exit status, its
 * two output streams and the libraries mapped into it. A test fills a Client's environment, starts
 * it with its arguments, then spins the event loop until the process ends or an awaited sign turns
 * up. Servers and closed ports on this machine play the classroom, the media and the web side.
 * Where a button must be pressed, a second build with a scripted finger runs instead: it takes its
 * taps from environment variables and reports them on standard error.
 */
#include "app/Mobile.h"
#include "support/Spin.h"
#include "support/classroom/ScriptedClassroomServer.h"
#include "support/http/HttpTestServer.h"
#include "support/net/Ports.h"

#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QRegularExpression>
#include <QSize>
#include <QStandardPaths>
#include <gtest/gtest.h>
#include <unistd.h>

using namespace vexa;
using namespace vexa::test;

namespace {

const QString CLIENT = QStringLiteral(VEXA_BUILD_DIR "/app/vexa-client");
// VEXA_TAPS lists the items to tap, in order. VEXA_TAP_READ lists items whose text goes into each
// tap's report as name=text, so a test can see what was on the screen at that moment.
const QString TAPPED = QStringLiteral(VEXA_BUILD_DIR "/tests/programs/client_roads/vexa-client-tapped");

// The client as a process, its standard output and error gathered apart.
struct Client {
    explicit Client(const QString& program = CLIENT)
        : program(program) {
        env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        env.insert(QStringLiteral("QT_QUICK_BACKEND"), QStringLiteral("software"));
        env.insert(QStringLiteral("VEXA_ASSETS"), QStringLiteral(VEXA_SOURCE_DIR "/assets"));
        env.insert(QStringLiteral("VEXA_PROBE_URL"), QString());
        // A web address set in the caller's shell would change where the client goes when it
        // leaves a class. Tests that want a login page set their own.
        env.remove(QStringLiteral("VEXA_WEB_BASE"));
        env.insert(
            QStringLiteral("QTWEBENGINE_CHROMIUM_FLAGS"),
            QStringLiteral("--disable-gpu --disable-background-networking --disable-component-update"));
        // Chromium refuses to run as root with its sandbox on, so without this the login page
        // tests could not run in a root container.
        if (geteuid() == 0) env.insert(QStringLiteral("QTWEBENGINE_DISABLE_SANDBOX"), QStringLiteral("1"));
    }
    // A failed ASSERT leaves the test while the client still runs, so it is stopped here. The wait
    // also lets the last output arrive while out and err exist: they are declared after process
    // and so are destroyed before it.
    ~Client() {
        if (process.state() != QProcess::NotRunning) {
            process.kill();
            process.waitForFinished(5000);
        }
    }
    // Call once per Client. The handlers are connected before the process starts, so no early
    // output is missed. The ASSERT returns from this function only: a failed start marks the test
    // as failed, but the caller goes on.
    void start(const QStringList& arguments) {
        process.setProcessEnvironment(env);
        QObject::connect(&process, &QProcess::readyReadStandardOutput,
                         [this] { out += QString::fromUtf8(process.readAllStandardOutput()); });
        QObject::connect(&process, &QProcess::readyReadStandardError,
                         [this] { err += QString::fromUtf8(process.readAllStandardError()); });
        process.start(program, arguments);
        ASSERT_TRUE(process.waitForStarted(10000));
    }
    // Whether the process ended by itself within the guard.
    bool ended(int guardMs = 30000) {
        // Waits by spinning the loop and not by blocking, so that the output handlers run
        // meanwhile.
        return spinUntil([&] { return process.state() == QProcess::NotRunning; }, guardMs);
    }
    // A crash gives -1, which no exit code equals on Unix, so it can never pass for an expected 0
    // or 2.
    int status() const { return process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1; }
    QString all() const { return out + err; }
    // The files mapped into the process at this moment, read from Linux's /proc. The text is empty
    // once the process is gone, and an empty text contains no library at all, so callers first
    // check that the client runs and that a library it surely uses is listed.
    QString maps() const {
        QFile file(QStringLiteral("/proc/%1/maps").arg(process.processId()));
        return file.open(QIODevice::ReadOnly) ? QString::fromLatin1(file.readAll()) : QString();
    }

    QString program;
    // Changes count only until start(), which hands a copy to the process.
    QProcessEnvironment env;
    QProcess process;
    QString out, err;
};

// A complete class link; its media servers refuse, so the media-connection alert comes up.
QString link(quint16 port, quint16 mediaPort) {
    // %2 stands twice and one arg() call fills both, so audio and video get the same port. The
    // language is fixed to English because the exit tests compare the alert's English words.
    return QStringLiteral(
               "vexaapp://token=c2VjcmV0LXJvYWQ=&sessionId=305&sessionName=Demo&user_id=3001"
               "&user_name=student&role=1&remote_url=127.0.0.1&remote_port=%1"
               "&audioFMS_url=rtmp://127.0.0.1:%2/a&videoFMS_url=rtmp://127.0.0.1:%2/v&language_name=en")
        .arg(port)
        .arg(mediaPort);
}

} // namespace

TEST(ProgramOptions, HelpVersionAndUnknownOptionsAnswerWithoutAWindow) {
    struct Case {
        const char* name;
        QStringList arguments;
        int status;
        QString output; // a regular expression the output must match
    };
    // The patterns use [\s\S]* where a match may run over several lines, since a dot stops at a
    // line break. The version pattern is anchored at both ends, so a warning printed beside the
    // version fails the case, and the version is escaped so that its dots match only dots.
    const QList<Case> cases = {
        {"--help lists the options and the link",
         {"--help"},
         0,
         R"(Usage: .*vexa-client \[options\] \[link\][\s\S]*--version[\s\S]*--assets <DIR>[\s\S]*--login)"},
        {"-h is --help", {"-h"}, 0, R"(Usage: )"},
        {"--version prints the identity",
         {"--version"},
         0,
         QStringLiteral("^vexa-client %1\\n$").arg(QRegularExpression::escape(app::Mobile::VERSION))},
        {"an unknown option is a usage error", {"--bogus"}, 2, R"(Unknown option 'bogus'[\s\S]*--help)"},
        {"--login takes no link", {"--login", "vexaapp://a=1"}, 2, R"(--login)"},
        {"one link at a time", {"vexaapp://a=1", "vexaapp://b=2"}, 2, R"(one class link)"},
    };
    for (const Case& c : cases) {
        Client client;
        client.start(c.arguments);
        ASSERT_TRUE(client.ended(10000)) << c.name;
        EXPECT_EQ(client.status(), c.status) << c.name;
        EXPECT_TRUE(QRegularExpression(c.output).match(client.all()).hasMatch())
            << c.name << "\n"
            << client.all().toStdString();
        EXPECT_FALSE(client.all().contains(QStringLiteral("application1_")))
            << c.name << ": no client started";
    }
}

// One link the client must turn away. Both expected texts are plain substrings, unlike the
// patterns of the options test. PrintTo makes googletest show the name instead of the raw bytes of
// the struct.
struct RefusedLink {
    const char* name;
    QString link;
    QString logged; // in the one log line
    QString shown;  // in the alert's text
    friend void PrintTo(const RefusedLink& c, std::ostream* os) { *os << c.name; }
};

class RefusedLinks : public testing::TestWithParam<RefusedLink> {};

TEST_P(RefusedLinks, AlertNamingTheFaultThenAFailureStatusAndNothingConnects) {
    const RefusedLink& c = GetParam();
    // Listens although nothing should come: a client that wrongly went on with a link holding this
    // port would be counted here.
    ScriptedClassroomServer server;
    Client client(TAPPED);
    client.env.insert(QStringLiteral("VEXA_TAPS"), QStringLiteral("btnGroup2"));
    client.env.insert(QStringLiteral("VEXA_TAP_READ"), QStringLiteral("tileLabel,depictLabel,btn2"));
    QString argument = c.link;
    // The cases are built before any server has a port, so they carry the word PORT until now.
    argument.replace(QStringLiteral("PORT"), QString::number(server.port()));
    client.start({argument});
    ASSERT_TRUE(client.ended()) << c.name << "\n" << client.all().toStdString();
    // The same status as for a usage error, although here an alert was shown and confirmed first.
    EXPECT_EQ(client.status(), 2) << c.name;

    // Exactly one line is wanted, so a refusal that is logged twice fails as well as one that is
    // not logged.
    const QStringList refused = client.out.split(u'\n').filter(QStringLiteral("class link refused"));
    ASSERT_EQ(refused.size(), 1) << c.name << "\n" << client.out.toStdString();
    EXPECT_TRUE(refused.first().contains(c.logged)) << c.name << ": " << refused.first().toStdString();
    const QStringList tapped = client.err.split(u'\n').filter(QStringLiteral("finger: tapped btnGroup2"));
    ASSERT_EQ(tapped.size(), 1) << c.name << ": the alert was confirmed\n" << client.err.toStdString();
    EXPECT_TRUE(tapped.first().contains(c.shown)) << c.name << ": " << tapped.first().toStdString();
    EXPECT_EQ(server.connectionCount(), 0) << c.name << ": nothing connected";
    // Searched without the token's closing equals sign, so a log that escapes or drops that sign
    // is still caught.
    EXPECT_FALSE(client.all().contains(QStringLiteral("c2VjcmV0LXJvYWQ")))
        << "the token stays out of the log";
}

// The alert speaks the language the link names, and Chinese where it names none. So "garbage"
// expects btn2=确定, while the link with remote_port=http and language_name=en expects btn2=OK.
INSTANTIATE_TEST_SUITE_P(
    All, RefusedLinks,
    testing::Values(
        RefusedLink{"another scheme", "https://example.org/join?a=1", "unknown scheme \"https\"", "“https”"},
        RefusedLink{"no pairs", "vexaapp://garbage", "not vexaapp:// followed by key=value pairs",
                    "无法读取课堂链接"},
        RefusedLink{"no link at all", "garbage", "not vexaapp://", "btn2=确定"},
        RefusedLink{
            "no token, in the class language",
            "vexaapp://sessionId=1&user_id=5&role=1&remote_url=127.0.0.1&remote_port=PORT&language_name=en",
            "no usable value for token", "has no usable value for: token"},
        RefusedLink{"no server keys",
                    "vexaapp://token=c2VjcmV0LXJvYWQ=&sessionId=1&user_id=5&language_name=en",
                    "no usable value for remote_url, remote_port", "remote_url, remote_port"},
        RefusedLink{"a port that is no port",
                    "vexaapp://token=c2VjcmV0LXJvYWQ=&sessionId=1&user_id=5&remote_url=127.0.0.1"
                    "&remote_port=http&language_name=en",
                    "no usable value for remote_port", "btn2=OK"},
        RefusedLink{"no user and no session",
                    "vexaapp://token=c2VjcmV0LXJvYWQ=&remote_url=127.0.0.1&remote_port=PORT",
                    "no usable value for user_id, sessionId", "user_id, sessionId"}),
    [](const testing::TestParamInfo<RefusedLink>& info) {
        // Googletest allows only letters, digits and underscores in these names. "no pairs"
        // becomes "no_pairs"; two names that differ only in punctuation would collide.
        return QString::fromUtf8(info.param.name)
            .replace(QRegularExpression("[^A-Za-z0-9]"), "_")
            .toStdString();
    });

TEST(LinkStartedClient, NeverLoadsTheWebEngineWhileTheLoginPageDoes) {
    ScriptedClassroomServer server;
    ClosedPort media;
    Client linked;
    linked.start({link(server.port(), media.port())});
    // Through the session start to the media connections, and a while past them.
    ASSERT_TRUE(spinUntil([&] { return linked.out.contains(QStringLiteral("start up complete!")); }));
    // The condition is never true, so this is a three-second pause in which events are still
    // handled. Its result is meant to be ignored.
    spinUntil([] { return false; }, 3000);
    // A client that had died would have no maps, and the missing engine would then prove nothing.
    ASSERT_EQ(linked.process.state(), QProcess::Running) << linked.all().toStdString();
    const QString linkedMaps = linked.maps();
    ASSERT_FALSE(linkedMaps.isEmpty());
    EXPECT_TRUE(linkedMaps.contains(QStringLiteral("libQt6Quick"))) << "the maps are read";
    EXPECT_FALSE(linkedMaps.contains(QStringLiteral("WebEngine"), Qt::CaseInsensitive))
        << "a link-started client loaded the web engine";

    // The same reading finds the engine in a client that opens on the login page.
    HttpTestServer web;
    web.route(QStringLiteral("/app/home.do"),
              HttpResponse::ok("<html><head><title>login</title></head></html>", "text/html"));
    // This is the control for the check above: if the engine's library had another name, this half
    // would fail instead of the first half passing unnoticed. Neither client is told to end, so
    // their destructors stop them.
    Client login;
    login.env.insert(QStringLiteral("VEXA_WEB_BASE"), web.url(QString()));
    login.start({QStringLiteral("--login")});
    ASSERT_TRUE(
        spinUntil([&] { return login.maps().contains(QStringLiteral("libQt6WebEngineCore")); }, 30000))
        << login.all().toStdString();
    // Qt prints this warning when the engine starts without shared contexts having been asked for
    // before the application object was made.
    EXPECT_FALSE(login.all().contains(QStringLiteral("AA_ShareOpenGLContexts")))
        << "the engine's start-up warning about shared contexts";
}

// FFmpeg and the codec libraries behind it are opened by the first played or published stream; a
// client whose media servers cannot be reached has none and must never have mapped them.
TEST(LinkStartedClient, OpensNoCodecLibraryBeforeItsFirstStream) {
    ScriptedClassroomServer server;
    ClosedPort media;
    Client linked;
    linked.start({link(server.port(), media.port())});
    // By this line the client has turned to its media servers, the last step before a stream could
    // open.
    ASSERT_TRUE(spinUntil([&] { return linked.out.contains(QStringLiteral("videoFMS connect->")); }))
        << linked.all().toStdString();
    spinUntil([] { return false; }, 1000);
    ASSERT_EQ(linked.process.state(), QProcess::Running) << linked.all().toStdString();
    const QString maps = linked.maps();
    ASSERT_TRUE(maps.contains(QStringLiteral("libQt6Quick"))) << "the maps are read";
    // The names are matched without their version suffix. A library linked into the client,
    // directly or through another one, would be mapped from the start and fail here, so these have
    // to be opened at run time.
    for (const char* library : {"libavcodec", "libavutil", "libswresample", "libswscale", "libx264"})
        EXPECT_FALSE(maps.contains(QLatin1String(library))) << library << " mapped before any stream";
}

namespace {

// The finger's report of one tap, or empty.
QString tapOf(const Client& client, const QString& name) {
    // The space after the name keeps btnQuit from matching a longer name that begins the same way.
    // If an item was tapped more than once, the first report is returned.
    const QStringList lines = client.err.split(u'\n').filter(QStringLiteral("finger: tapped ") + name + u' ');
    return lines.isEmpty() ? QString() : lines.first();
}

} // namespace

struct ExitRoad {
    const char* name;
    bool webLogin;      // a (refusing) web service is configured
    QString taps;       // what the finger answers, in order
    QString lastScreen; // what the last tap saw
    friend void PrintTo(const ExitRoad& c, std::ostream* os) { *os << c.name; }
};

class ExitRoads : public testing::TestWithParam<ExitRoad> {};

// The media servers refuse, so the media-connection alert leads to the exit.
TEST_P(ExitRoads, FromTheMediaAlertToTheEndOfTheProcess) {
    const ExitRoad& c = GetParam();
    ScriptedClassroomServer server;
    server.serveClass();
    ClosedPort media, web;
    Client client(TAPPED);
    client.env.insert(QStringLiteral("VEXA_TAPS"), c.taps);
    client.env.insert(QStringLiteral("VEXA_TAP_READ"), QStringLiteral("depictLabel,loginPageMessage"));
    // Without a web login the variable stays unset, as the Client constructor left it.
    if (c.webLogin)
        client.env.insert(QStringLiteral("VEXA_WEB_BASE"),
                          QStringLiteral("http://127.0.0.1:%1").arg(web.port()));
    client.start({link(server.port(), media.port())});
    ASSERT_TRUE(client.ended(60000)) << c.name << "\n" << client.all().toStdString();
    EXPECT_EQ(client.status(), 0) << c.name << "\n" << client.all().toStdString();
    EXPECT_FALSE(tapOf(client, QStringLiteral("btnGroup2")).isEmpty())
        << c.name << ": the media alert was there";
    // With "btnGroup2,btnRetry,btnQuit" this is the report for btnQuit, so the message must still
    // be on the screen after a retry. With "btnGroup2" alone it is the media alert itself. A last
    // tap that never came gives an empty text, which fails the next check.
    const QString last = tapOf(client, c.taps.split(u',').last());
    EXPECT_TRUE(last.contains(c.lastScreen)) << c.name << ": " << last.toStdString();
    // Comparing with webLogin tests both ways: the line must be there with a web login and must be
    // missing without one. The next check works alike.
    EXPECT_EQ(client.out.contains(QStringLiteral("the login page cannot be reached")), c.webLogin) << c.name;
    EXPECT_EQ(client.all().contains(QStringLiteral("webenginecontext")), c.webLogin)
        << c.name << ": the engine is loaded only for the login page";
}

INSTANTIATE_TEST_SUITE_P(All, ExitRoads,
                         testing::Values(ExitRoad{"without a web login the process ends", false, "btnGroup2",
                                                  "depictLabel=Could not connect"},
                                         ExitRoad{"the login page cannot be reached: Retry, then Quit", true,
                                                  "btnGroup2,btnRetry,btnQuit",
                                                  "loginPageMessage=The login page cannot be reached"}),
                         [](const testing::TestParamInfo<ExitRoad>& info) {
                             // Named by webLogin alone, which is unique only while there is one
                             // case for each value. A third case needs another naming.
                             return info.param.webLogin ? "LoginPage" : "NoLoginPage";
                         });

TEST(LoginPageFirst, AnUnreachablePageOffersRetryAndQuitAndQuitEndsTheProcess) {
    ClosedPort web;
    Client client(TAPPED);
    client.env.insert(QStringLiteral("VEXA_TAPS"), QStringLiteral("btnQuit"));
    client.env.insert(QStringLiteral("VEXA_TAP_READ"), QStringLiteral("loginPageMessage,btnRetry"));
    client.env.insert(QStringLiteral("VEXA_WEB_BASE"), QStringLiteral("http://127.0.0.1:%1").arg(web.port()));
    client.start({QStringLiteral("--login")});
    ASSERT_TRUE(client.ended(60000)) << client.all().toStdString();
    EXPECT_EQ(client.status(), 0);
    const QString quit = tapOf(client, QStringLiteral("btnQuit"));
    // No link names a language here, so only the presence of the message is checked and not its
    // words.
    EXPECT_TRUE(quit.contains(QStringLiteral("loginPageMessage="))) << quit.toStdString();
    EXPECT_TRUE(client.out.contains(QStringLiteral("the login page cannot be reached")));
    // Both texts belong to warnings Qt gives when the engine is prepared too late. Its set-up has
    // to come before the application object is constructed.
    EXPECT_FALSE(client.all().contains(QStringLiteral("AA_ShareOpenGLContexts")));
    EXPECT_FALSE(client.all().contains(QStringLiteral("called with QCoreApplication object already created")))
        << "set up before the application object";
}

TEST(LoginPageFirst, AsRootWithTheSandboxOnItSaysWhatToDoInsteadOfEnding) {
    // For other users the engine starts with its sandbox on, so there would be no refusal to
    // observe.
    if (geteuid() != 0) GTEST_SKIP() << "the web engine refuses only root";
    ClosedPort web;
    Client client(TAPPED);
    // Takes back what the Client constructor sets for root, and also a value inherited from the
    // caller's shell.
    client.env.remove(QStringLiteral("QTWEBENGINE_DISABLE_SANDBOX"));
    client.env.insert(QStringLiteral("QTWEBENGINE_CHROMIUM_FLAGS"), QStringLiteral("--disable-gpu"));
    client.env.insert(QStringLiteral("VEXA_TAPS"), QStringLiteral("btnQuit"));
    client.env.insert(QStringLiteral("VEXA_WEB_BASE"), QStringLiteral("http://127.0.0.1:%1").arg(web.port()));
    client.start({QStringLiteral("--login")});
    ASSERT_TRUE(client.ended(60000)) << client.all().toStdString();
    // An engine that aborted the process would show as another status, -1 if by a signal.
    EXPECT_EQ(client.status(), 0) << "ended by its Quit button, not by the engine";
    const QStringList said = client.out.split(u'\n').filter(QStringLiteral("QTWEBENGINE_DISABLE_SANDBOX=1"));
    ASSERT_EQ(said.size(), 1) << client.all().toStdString();
    EXPECT_TRUE(said.first().contains(QStringLiteral("as root"))) << said.first().toStdString();
    EXPECT_FALSE(tapOf(client, QStringLiteral("btnQuit")).isEmpty());
}

// The window's size as the client's stage line reports it.
static QSize stageOf(const Client& client) {
    // The lazy match takes the first stage printed after the handler's name: "[object Stage
    // 450x800]" gives 450 by 800. Without a match the result is a default QSize, which is invalid,
    // so the caller can tell a missing line from a size.
    const QRegularExpressionMatch m =
        QRegularExpression(
            QStringLiteral(R"(applicationCompleteHandler[\s\S]*?stage=\[object Stage (\d+)x(\d+)\])"))
            .match(client.out);
    return m.hasMatch() ? QSize(m.captured(1).toInt(), m.captured(2).toInt()) : QSize();
}

TEST(Window, OpensAtAPhoneShapeInsideTheScreen) {
    struct Case {
        const char* name;
        QString platform;
        QSize screen;
    };
    QList<Case> cases = {{"the offscreen screen (800 x 800)", QStringLiteral("offscreen"), {800, 800}}};
    const QString xvfb = QStandardPaths::findExecutable(QStringLiteral("xvfb-run"));
    // Where xvfb-run is not installed, only the offscreen case runs.
    if (!xvfb.isEmpty()) cases.append({"a 1366 x 768 screen", QStringLiteral("xcb"), {1366, 768}});
    for (const Case& c : cases) {
        Client client(c.platform == QLatin1String("xcb") ? xvfb : TAPPED);
        client.env.insert(QStringLiteral("QT_QPA_PLATFORM"), c.platform);
        client.env.insert(QStringLiteral("VEXA_TAPS"), QStringLiteral("btnGroup2"));
        // A link that is refused is the shortest way to a window: its alert comes up, the finger
        // confirms it and the client ends.
        QStringList arguments = {QStringLiteral("vexaapp://garbage")};
        // Here xvfb-run is the program started, and the client with its link comes last among its
        // arguments. The option -a picks a free display number, so runs side by side do not clash,
        // and -s passes the screen's size and depth to the X server.
        if (c.platform == QLatin1String("xcb"))
            arguments =
                QStringList{QStringLiteral("-a"), QStringLiteral("-s"),
                            QStringLiteral("-screen 0 %1x%2x24").arg(c.screen.width()).arg(c.screen.height()),
                            TAPPED} +
                arguments;
        client.start(arguments);
        ASSERT_TRUE(client.ended(60000)) << c.name << "\n" << client.all().toStdString();
        const QSize stage = stageOf(client);
        ASSERT_TRUE(stage.isValid()) << c.name << "\n" << client.out.toStdString();
        EXPECT_LE(stage.width(), qMin(540, c.screen.width())) << c.name;
        EXPECT_LE(stage.height(), qMin(960, c.screen.height())) << c.name;
        // The tolerance allows for rounding to whole pixels. On the 800 x 800 screen a window 800
        // high is 450 wide, exactly 0.5625.
        EXPECT_NEAR(double(stage.width()) / stage.height(), 9.0 / 16.0, 0.01) << c.name;
        // Keeps a tiny window of the right shape from passing. The height must lie between 760 and
        // 800 on the offscreen screen, and between 728 and 768 on the other.
        EXPECT_GE(stage.height(), qMin(960, c.screen.height()) - 40) << c.name << ": as large as fits";
    }
}
