// Refusals as the participant meets them: a refused request in the middle of the class, and the
// cancel button of an error alert tapped on the screen.
#include "lib/events/LogoutEvent.h"
#include "lib/service/parse/PackModuleType.h"
#include "support/LinkClient.h"
#include "support/LogCapture.h"
#include "support/Pixels.h"
#include "support/QtPrinters.h"
#include "support/classroom/ClassroomFrameWriter.h"

#include <QDateTime>
#include <gtest/gtest.h>

using namespace vexa;
using lib::PackModuleType;
using test::LinkClient;
using test::spinUntil;

namespace {

// One refused reply: module and command say which request it answers, and code is both sent by the
// server and expected in the log line.
struct MidClassRefusal {
    const char* name;
    int module;
    int command;
    int code;
    // Found by the test library through the argument type, so a failing case is reported by its
    // name and not as raw bytes.
    friend void PrintTo(const MidClassRefusal& r, std::ostream* os) { *os << r.name; }
};

class RefusedMidClass : public testing::TestWithParam<MidClassRefusal> {};

// Counts lines, not occurrences: contains() yields 0 or 1, so a line holding the text twice still
// adds 1.
int linesWith(const test::LogCapture& log, const QString& text) {
    int n = 0;
    for (const QString& line : log.lines)
        n += line.contains(text);
    return n;
}

} // namespace

// Sends one refused reply to a client already in class. The code has to reach the log exactly
// once, and nothing else may change: no alert, no logout, no quit request, and the socket and
// media connections stay up.
TEST_P(RefusedMidClass, IsLoggedOnceAndTheClassGoesOn) {
    const MidClassRefusal& r = GetParam();
    LinkClient c;
    ASSERT_TRUE(c.enterClass());
    // The recorder and the log capture are made after the class is entered, so nothing from the
    // way in is counted.
    test::EventRecorder heard(c.bus(), {lib::LogoutEvent::LOGOUT});
    test::LogCapture log;
    c.server.send(test::ClassroomFrameWriter::response(r.module, r.command, r.code, {}, 56));
    const QString line = QStringLiteral("ReSystemErrorCommand error code:%1").arg(r.code);
    ASSERT_TRUE(spinUntil([&] { return log.indexOf(line) >= 0; })) << r.name;
    // The log line may appear before other effects of the same reply. Running the remaining events
    // first gives an alert or a logout the chance to show up before the checks for zero.
    test::drainEvents();

    EXPECT_EQ(linesWith(log, line), 1) << r.name;
    EXPECT_EQ(c.alerts(), 0) << r.name << ": no alert";
    EXPECT_FALSE(c.room()->alertView()->shown()) << r.name;
    EXPECT_TRUE(c.loggedIn()) << r.name;
    EXPECT_TRUE(c.inject<lib::ISocketService>()->connected()) << r.name;
    EXPECT_EQ(c.streams->closedAll, 0) << r.name;
    EXPECT_EQ(heard.count(lib::LogoutEvent::LOGOUT), 0) << r.name;
    EXPECT_EQ(c.quit->requests(), 0) << r.name;
}

// The same code arrives under different modules, such as -100011 for CHAT and for SYSTEM, so the
// outcome can't hang on the code alone. The MEETING case uses command 3 because a refused login
// takes another road, the one tested below.
INSTANTIATE_TEST_SUITE_P(
    Codes, RefusedMidClass,
    testing::Values(MidClassRefusal{"a refused chat line", PackModuleType::CHAT, 1, -100011},
                    MidClassRefusal{"a refused user request", PackModuleType::USER, 6, -100009},
                    MidClassRefusal{"a refused room request", PackModuleType::ROOM, 3, -100010},
                    MidClassRefusal{"a refused system request", PackModuleType::SYSTEM, 14, -100011},
                    MidClassRefusal{"a meeting reply other than the login", PackModuleType::MEETING, 3,
                                    -100009}));

namespace {

struct CancelCase {
    const char* name;
    int code;
    // Offset from the current time, in seconds; 0 leaves seesionStartTime out of the invocation
    // altogether.
    qint64 startInSeconds;
    int quits; // quit requests after the cancel
    friend void PrintTo(const CancelCase& k, std::ostream* os) { *os << k.name; }
};

class ErrorAlertCancel : public testing::TestWithParam<CancelCase> {};

} // namespace

// The login itself is refused here, which opens an alert with two buttons. The test finds the
// cancel button in the drawn window, taps it, and checks that the alert closes with the expected
// number of quit requests.
TEST_P(ErrorAlertCancel, TappedOnTheScreenDoesWhatTheAlertSays) {
    const CancelCase& k = GetParam();
    auto scenario = test::ClassroomScenario::standardClass();
    // The refusal code must be in the scenario before the client is built from it.
    scenario.loginCode = k.code;
    LinkClient c(scenario);
    test::EventRecorder heard(c.bus(), {lib::LogoutEvent::LOGOUT});
    // An end page is supplied on purpose: with an address at hand, an empty list of opened pages
    // shows that cancel did not use it.
    QString extra = QStringLiteral("&error_sessionIsEnd=http://127.0.0.1:9/end");
    if (k.startInSeconds)
        extra +=
            QStringLiteral("&seesionStartTime=%1").arg(QDateTime::currentSecsSinceEpoch() + k.startInSeconds);
    c.invoke(extra);
    ASSERT_TRUE(spinUntil([&] { return c.alerts() == 1; })) << k.name;
    test::drainEvents();
    // Must stop the test when it fails, since at(1) below needs a second entry.
    ASSERT_EQ(c.lastAlert()->vo->typeArr.size(), 2) << k.name;
    EXPECT_EQ(c.lastAlert()->vo->typeArr.at(1).type(), 4) << k.name << ": the second button cancels";

    // The second listed button sits in the left slot.
    const QRect cancel = c.client->itemRect(QStringLiteral("btnGroup1"));
    ASSERT_FALSE(cancel.isEmpty()) << k.name;
    const QImage shot = c.client->grab();
    // Drawn above the room: a white button with its dark caption.
    EXPECT_TRUE(test::pixels::isMostly(shot, cancel, Qt::white, 0.6)) << k.name;
    EXPECT_TRUE(test::pixels::differsFromBackground(shot, c.client->itemRect(QStringLiteral("btn1")),
                                                    QColor(Qt::white), 0.1))
        << k.name;
    // The code in the file name keeps the pictures of the cases apart, for example
    // error-alert-cancel--100001.png.
    test::pixels::save(shot, QStringLiteral("error-alert-cancel-%1.png").arg(k.code));
    c.client->tapAt(cancel.center());
    test::drainEvents();

    EXPECT_FALSE(c.room()->alertView()->shown()) << k.name << ": the tap closes the alert";
    EXPECT_EQ(c.quit->requests(), k.quits) << k.name;
    EXPECT_TRUE(c.fakes.browser->opened.isEmpty()) << k.name << ": a cancel opens no page";
    EXPECT_EQ(heard.count(lib::LogoutEvent::LOGOUT), 0) << k.name;
}

// Only the not-ready case sends a start time, one hour ahead, and only there does cancel also
// request a quit.
INSTANTIATE_TEST_SUITE_P(Alerts, ErrorAlertCancel,
                         testing::Values(CancelCase{"not ready: cancel quits too", -100001, 3600, 1},
                                         CancelCase{"out of time: cancel only closes", -100006, 0, 0},
                                         CancelCase{"class over: cancel only closes", -100007, 0, 0}));
