/*
 * Pins what the static Logger and YarnLog calls emit on two outputs: trace lines, read back
 * through LogCapture, and console channels, recorded by a fake ILogConsole. The LoggerTrace tests
 * install no console, while the LoggerConsole fixture installs one before a test and takes it away
 * afterwards. Console, password, secrets, counters and Qt's message handler are process-wide, so a
 * test that touches them has to put them back or later tests would see the leftovers.
 */
#include "lib/utils/Logger.h"
#include "lib/utils/ILogConsole.h"
#include "lib/utils/YarnLog.h"
#include "platform/LogCategories.h"
#include "platform/LogSink.h"
#include "support/LogCapture.h"

#include <gtest/gtest.h>

#include <QObject>
#include <QRegularExpression>

using namespace vexa::lib;
using vexa::test::LogCapture;

namespace {

// Matched by shape, because the clock and the zone offset depend on the machine. The anchors make
// the whole line count: nothing may stand before the stamp or after the x.
const QRegularExpression stampedLine(QStringLiteral(R"(^log: \[\d\d:\d\d:\d\d GMT[+-]\d{4}\]x$)"));

// Flattens each write to one string, so that a whole sequence fits in a single list comparison:
// Level::Warn with "video" and "m" is kept as "warn/video/m".
class RecordingConsole : public ILogConsole {
public:
    void start(QObject* container, const QString& password) override {
        // Mark and password share one entry, so the list shows both how often the console was
        // started and with which password.
        starts << QStringLiteral("start:") + password;
        startedIn = container;
    }
    void write(Level level, const QString& channel, const QString& text) override {
        const char* kind = level == Level::Log ? "log" : level == Level::Warn ? "warn" : "error";
        // The three-argument arg() fills all places in one pass, so a percent sign inside the
        // channel or the text is not taken for another placeholder.
        lines << QStringLiteral("%1/%2/%3").arg(QLatin1String(kind), channel, text);
    }
    QStringList starts;
    QStringList lines;
    QObject* startedIn = nullptr;
};

// Installs a console for one test and leaves the client's silent state behind.
class LoggerConsole : public testing::Test {
protected:
    // The logger receives the address of a fixture member, so TearDown has to detach it before the
    // fixture is destroyed.
    void SetUp() override { Logger::setConsole(&console); }
    void TearDown() override {
        Logger::resetConsole();
        Logger::setConsolePassword(QString());
        YarnLog::reset();
    }
    RecordingConsole console;
};

// The trace form depends on the operation: log and log_fc give a stamped line without the channel,
// error puts "error:" before the text, and error_r writes the bare text.
TEST(LoggerTrace, LineFormatsOfTheFourLiveOperations) {
    LogCapture capture;
    Logger::log("x");
    Logger::log_fc("audio", "x");
    Logger::error("res", "x");
    // The lone argument fills the channel, so "res" does not show in the trace and the text falls
    // back to "Logger.error".
    Logger::error("res");
    Logger::error_r("x");
    // An assertion and not an expectation, because the lines below index into the list.
    ASSERT_EQ(capture.lines.size(), 5);
    EXPECT_TRUE(stampedLine.match(capture.lines[0]).hasMatch()) << capture.lines[0].toStdString();
    EXPECT_TRUE(stampedLine.match(capture.lines[1]).hasMatch()) << "log_fc writes what log writes";
    EXPECT_EQ(capture.lines[2], "error:x");
    EXPECT_EQ(capture.lines[3], "error:Logger.error") << "one argument is the channel";
    EXPECT_EQ(capture.lines[4], "x");
}

TEST(LoggerTrace, ChannelOnlyOperationsAndYarnCountersWriteNothing) {
    LogCapture capture;
    Logger::log_ui("tag", "x");
    Logger::log_y("x");
    Logger::log_tv("x");
    Logger::log_r("x");
    Logger::warn("x");
    Logger::warn("x", "audio");
    YarnLog::setUserAudio(3);
    YarnLog::logUserItemJia();
    EXPECT_TRUE(capture.lines.isEmpty()) << capture.lines.join('\n').toStdString();
    // The counters outlive the test. Without the reset the 3 and the extra item would still be
    // there for the next one.
    YarnLog::reset();
}

TEST(LoggerTrace, TheTokenIsRedactedPlainAndPercentEncoded) {
    LogCapture capture;
    // The slash is what makes the two forms differ: plain "t0k/en" and encoded "t0k%2Fen". A
    // secret of letters only would leave the encoded search untested.
    Logger::addSecret("t0k/en");
    Logger::log("url token=t0k/en&x=1");
    Logger::error_r("vexaapp://token=t0k%2Fen");
    // Cleared before the assertions, since a failing ASSERT leaves the function and would keep the
    // secret registered for later tests.
    Logger::clearSecrets();
    ASSERT_EQ(capture.lines.size(), 2);
    EXPECT_FALSE(capture.lines[0].contains("t0k")) << capture.lines[0].toStdString();
    EXPECT_TRUE(capture.lines[0].endsWith("url token=***&x=1"));
    EXPECT_EQ(capture.lines[1], "vexaapp://token=***");
}

// Qt's own messages (QML, network, multimedia) pass the same line format and redaction.
TEST(LoggerTrace, QtMessagesTakeTheClientFormatAndAreRedacted) {
    LogCapture capture;
    vexa::platform::LogSink::installMessageHandler();
    Logger::addSecret("s3cr/et");
    qWarning("page title {\"token\":\"%s\"}", "s3cr/et");
    // The doubled percent sign is printf escaping; the message that arrives holds "s3cr%2Fet", the
    // encoded form of the secret.
    qCWarning(vexa::platform::lcMedia, "open vexaapp://token=s3cr%%2Fet failed");
    qInfo("plain info");
    qDebug("plain debug");
    // Passing null brings Qt's default handler back. As with the secrets, this happens before an
    // assertion can end the test.
    qInstallMessageHandler(nullptr);
    Logger::clearSecrets();
    ASSERT_EQ(capture.lines.size(), 4) << capture.lines.join('\n').toStdString();
    // Warnings get the "error:" prefix, while info and debug share the stamped "log:" form. A
    // named category such as lcMedia adds its name in brackets; the default category adds nothing.
    EXPECT_EQ(capture.lines[0], R"(error:page title {"token":"***"})");
    EXPECT_EQ(capture.lines[1], "error:[vexa.media] open vexaapp://token=*** failed");
    EXPECT_TRUE(capture.lines[2].startsWith("log: [")) << capture.lines[2].toStdString();
    EXPECT_TRUE(capture.lines[2].endsWith("]plain info"));
    EXPECT_TRUE(capture.lines[3].endsWith("]plain debug"));
}

// Each area can be switched off on its own, as QT_LOGGING_RULES does.
TEST(LoggerTrace, RulesSwitchTheAreasOfTheClientsLines) {
    struct Case {
        const char* rules;
        int lines;
    };
    // With no rules four of the five lines appear, as the trace category's debug level is off.
    // Switching off media info or protocol warnings costs one line each, the wildcard silences
    // all, and enabling the trace category adds the fifth.
    const Case cases[] = {{"", 4},
                          {"vexa.media.info=false", 3},
                          {"vexa.protocol.warning=false", 3},
                          {"vexa.*=false", 0},
                          {"vexa.protocol.trace.debug=true", 5}};
    for (const auto& c : cases) {
        // Rules and capture are built anew in each round and destroyed at its end, so no case
        // counts the lines of the one before.
        vexa::test::LogRules rules(QString::fromLatin1(c.rules));
        LogCapture capture;
        Logger::log("session line");
        Logger::log_fc("audio", "media line");
        Logger::error("decode", "protocol error");
        Logger::error("error", "session error");
        if (vexa::platform::lcProtocolTrace().isDebugEnabled())
            Logger::trace(vexa::platform::lcProtocolTrace(), "trace line");
        EXPECT_EQ(capture.lines.size(), c.lines) << c.rules << "\n" << capture.lines.join('\n').toStdString();
    }
}

TEST_F(LoggerConsole, StaysSilentUntilStartedThenWritesEachChannel) {
    LogCapture capture;
    Logger::warn("early");
    Logger::log_ui("t", "early");
    EXPECT_TRUE(console.lines.isEmpty()) << "an installed console is silent before init";

    QObject container;
    Logger::setConsolePassword("pwd");
    Logger::init(&container);
    // The repeated init must not start the console again; the single entry in starts proves it.
    Logger::init(&container);
    EXPECT_EQ(console.starts, QStringList({"start:pwd"})) << "the password comes from the setting";
    EXPECT_EQ(console.startedIn, &container);
    EXPECT_EQ(Logger::container(), &container);

    Logger::addSecret("sekret");
    Logger::log_fc("audio", "m sekret");
    Logger::log_ui("7", "m");
    Logger::log_y();
    Logger::log_tv("m");
    Logger::log_r("m");
    Logger::warn("m");
    Logger::warn("m", "video");
    Logger::error("res", "m");
    Logger::error_r("m");
    Logger::clearSecrets();

    // Nine calls give ten lines, because log_fc writes twice: once to the caller's channel without
    // a stamp and once to "log" with one. The indexes below are shifted by one for that reason.
    ASSERT_EQ(console.lines.size(), 10);
    EXPECT_EQ(console.lines[0], "log/audio/m ***") << "the caller's channel has no stamp and is redacted";
    EXPECT_TRUE(console.lines[1].startsWith("log/log/[")) << console.lines[1].toStdString();
    EXPECT_TRUE(console.lines[1].endsWith("]m ***"));
    EXPECT_EQ(console.lines.mid(2, 6), QStringList({"log/ui/[7]m", "log/yarn/", "log/tavi/m", "log/rbq/m",
                                                    "warn/warn/m", "warn/video/m"}));
    EXPECT_TRUE(console.lines[8].startsWith("error/res/[")) << console.lines[8].toStdString();
    EXPECT_TRUE(console.lines[8].endsWith("]m"));
    EXPECT_EQ(console.lines[9], "error//m");
    // The three are log_fc, error and error_r. The other calls reach the console only.
    EXPECT_EQ(capture.lines.size(), 3) << "the console adds no trace lines";
}

TEST_F(LoggerConsole, YarnCountersLogEveryChangeAndFloorTheirAudioCounters) {
    // Starts the console without a container. Until init has run, an installed console stays
    // silent and the list below would be empty.
    Logger::init(nullptr);
    // These three setters raise a negative value to 0 before logging it, while setKidsAnmContainer
    // keeps its -1.
    YarnLog::setUserAudio(-1);
    YarnLog::setUserJoinMc(-2);
    YarnLog::setAudioEnterFrame(-3);
    YarnLog::setKidsAnmContainer(-1);
    YarnLog::setAnimationViewNum(2);
    YarnLog::setMarqueeSpNum(4);
    // Sets the count without a line of its own. The three calls that follow log the new value each
    // time: 5 becomes 6, then 5, then 4.
    YarnLog::setUserItemNum(5);
    YarnLog::logUserItemJia();
    YarnLog::logUserItemJian();
    YarnLog::logUserItemJian();
    // Writes the text it is given and leaves the counter alone, which is why userItemNum is still
    // 4 below.
    YarnLog::logTheuserItemNum("n/a");

    EXPECT_EQ(YarnLog::userAudio(), 0);
    EXPECT_EQ(YarnLog::userJoinMc(), 0);
    EXPECT_EQ(YarnLog::audioEnterFrame(), 0);
    EXPECT_EQ(YarnLog::kidsAnmContainer(), -1);
    EXPECT_EQ(YarnLog::userItemNum(), 4);
    EXPECT_EQ(console.lines, QStringList({
                                 "log/ui/[YarnLog]EnterFrame userAudio0",
                                 "log/ui/[YarnLog]EnterFrame UserJoinMc0",
                                 "log/ui/[YarnLog]EnterFrame userItemAudio0",
                                 "log/ui/[YarnLog]EnterFrame KidsAnmContainer-1",
                                 "log/ui/[EnterFrame]AnimationView2",
                                 "log/ui/[YarnLog]EnterFrame MarqueeSp4",
                                 "log/ui/[YarnLog]TheUserList childNum ===== 6",
                                 "log/ui/[YarnLog]TheUserList childNum ===== 5",
                                 "log/ui/[YarnLog]TheUserList childNum ===== 4",
                                 "log/ui/[YarnLog]TheUserList childNum ===== n/a",
                             }));
}

} // namespace
