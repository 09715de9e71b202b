/*
 * Logs in against a server that refuses with a given code and checks the one alert that follows,
 * its effects on the session and what its button leads to. Each table row is one case, on iOS or
 * not: the test sets the device up, starts the client, waits for the alert, compares texts,
 * buttons, link, sound, media and notices, then presses the button and compares the way out. The
 * device description and facts are shared by the process, so they are set before the client exists
 * and reset after each test.
 */
#include "lib/events/LogoutEvent.h"
#include "lib/events/MeetingEvent.h"
#include "lib/events/UserEvent.h"
#include "lib/media/SoundManager.h"
#include "lib/model/IMeetingModel.h"
#include "lib/model/SystemModel.h"
#include "lib/utils/LanguageUtil.h"
#include "platform/device/DeviceInfo.h"
#include "support/LinkClient.h"
#include "support/LogCapture.h"
#include "support/QtPrinters.h"

#include <QDateTime>
#include <gtest/gtest.h>

using namespace vexa;
using test::LinkClient;
using test::spinUntil;

namespace {

// Where the alert's button leads: back to the login page, out of the application with or without
// the end page, to the closing page with the application still running, or nowhere beyond closing
// the alert.
enum class Confirm { Exit, QuitAndOpenEnd, OpenClosePage, QuitOnly, Nothing };

// Expected outcome of one refusal. The flags are compared for equality, so a false is a promise
// too: the effect must not happen.
struct RefusalCase {
    const char* name;
    int code;
    bool ios;
    qint64 startInSeconds; // the meeting's start from now; 0 for none given
    int title;             // language text id, 0 for an empty title
    QString text;          // the shown text, as the language file has it
    QList<int> buttons;
    bool closeBox;
    // In turn: the socket is still connected, the volume is 0, media was closed, the meeting mode
    // went to 101 with its change event, and the leave-room event was raised once.
    bool socketStays, muted, mediaClosed, notBegun, leaveNotice;
    Confirm confirm;
};

// Looks a text up by id at the time of the call, so titles follow the language file; the table's
// own text column is written out and would catch a changed entry.
QString text(int id) {
    return lib::LanguageUtil::getInstance().getText(id);
}

class RefusedLogin : public testing::TestWithParam<RefusalCase> {
protected:
    // Runs after a failed assertion as well, so an iPhone description can't leak into the next
    // case.
    void TearDown() override {
        platform::DeviceInfo::reset();
        lib::SystemModel::resetDeviceFacts();
    }
};

} // namespace

TEST_P(RefusedLogin, GivesItsAlertAndEffects) {
    const RefusalCase& c = GetParam();
    if (c.ios) {
        // The description comes first and the reset second, so that no device facts from before
        // the change are kept; both precede the client, which has to start as an iPhone.
        platform::DeviceInfo::setOsDescription("iPhone OS 7.1 iPhone6,2");
        lib::SystemModel::resetDeviceFacts();
    }
    auto scenario = test::ClassroomScenario::standardClass();
    scenario.loginCode = c.code;
    LinkClient client(scenario);
    test::LogCapture log;
    test::EventRecorder heard(client.bus(), {lib::MeetingEvent::MEETING_MODE_CHANGE,
                                             lib::UserEvent::UPDATE_LEAVE_ROOM, lib::LogoutEvent::LOGOUT});
    lib::SoundManager::getInstance().setGlobalVolume(1);
    // Two different pages, so that the opened address tells which of the two parameters the
    // alert's button used: closed belongs to OpenClosePage, end to QuitAndOpenEnd.
    QString extra = QStringLiteral(
        "&msg_sessionClose=http://127.0.0.1:9/closed&error_sessionIsEnd=http://127.0.0.1:9/end");
    const qint64 now = QDateTime::currentSecsSinceEpoch();
    // The start is given in seconds since the epoch: 3600 puts it an hour ahead, -60 a minute
    // back. With 0 the parameter is left out.
    if (c.startInSeconds) extra += QStringLiteral("&seesionStartTime=%1").arg(now + c.startInSeconds);
    client.invoke(extra);
    ASSERT_TRUE(spinUntil([&] { return client.alerts() > 0; })) << c.name;
    // A second alert that is still on its way would show up here and break the count of one.
    test::drainEvents();
    EXPECT_GE(log.indexOf(QStringLiteral("ReSystemErrorCommand error code:%1").arg(c.code)), 0);

    const auto* alert = client.lastAlert();
    ASSERT_EQ(client.alerts(), 1) << c.name;
    EXPECT_EQ(alert->vo->title, c.title ? text(c.title) : QString()) << c.name;
    EXPECT_EQ(alert->vo->depictStr, c.text) << c.name;
    QList<int> kinds;
    for (const auto& b : alert->vo->typeArr)
        kinds << b.type();
    EXPECT_EQ(kinds, c.buttons) << c.name;
    EXPECT_EQ(alert->vo->closeIsShow, c.closeBox) << c.name;
    EXPECT_EQ(alert->vo->type, 64) << c.name;
    EXPECT_TRUE(client.room()->alertView()->shown()) << "shown on the room screen";

    EXPECT_EQ(client.inject<lib::ISocketService>()->connected(), c.socketStays) << c.name;
    EXPECT_EQ(lib::SoundManager::getInstance().getGlobalVolume() == 0, c.muted) << c.name;
    EXPECT_EQ(client.streams->closedAll > 0, c.mediaClosed) << c.name;
    // Both halves are needed: the event must have been raised and the mode must read 101. For the
    // other codes at least one of them has to be missing.
    EXPECT_EQ(heard.count(lib::MeetingEvent::MEETING_MODE_CHANGE) > 0 &&
                  client.inject<lib::IMeetingModel>()->meetingVO()->currentSessionMode == 101,
              c.notBegun)
        << c.name;
    EXPECT_EQ(heard.count(lib::UserEvent::UPDATE_LEAVE_ROOM), c.leaveNotice ? 1 : 0) << c.name;
    // The alert carries the time left until the start. Some time passes between taking now and
    // building the alert, so 3600 may come out a little lower; 2 is the leeway.
    if (c.code == -100001 && c.startInSeconds > 0) EXPECT_NEAR(alert->vo->time, c.startInSeconds, 2);

    // Taken before the press, since only a page made by leaving matters; the exit adds exactly
    // one.
    const int pages = client.fakes.webViews->made;
    // Slot 2 is pressed in every case, also where the only button has type 32, as on iOS.
    client.room()->alertView()->tapSlot(2);
    EXPECT_FALSE(client.room()->alertView()->shown());
    const QList<QUrl> opened = client.fakes.browser->opened;
    switch (c.confirm) {
    case Confirm::Exit:
        EXPECT_EQ(heard.count(lib::LogoutEvent::LOGOUT), 1) << c.name;
        EXPECT_EQ(client.fakes.webViews->made, pages + 1) << "back on the login page";
        break;
    case Confirm::QuitAndOpenEnd:
        EXPECT_EQ(client.quit->requests(), 1) << c.name;
        EXPECT_EQ(opened, QList<QUrl>({QUrl("http://127.0.0.1:9/end")})) << c.name;
        break;
    case Confirm::OpenClosePage:
        EXPECT_EQ(opened, QList<QUrl>({QUrl("http://127.0.0.1:9/closed")})) << c.name;
        EXPECT_EQ(client.quit->requests(), 0);
        break;
    case Confirm::QuitOnly:
        EXPECT_EQ(client.quit->requests(), 1) << c.name;
        EXPECT_TRUE(opened.isEmpty());
        break;
    // On iOS the out-of-time alert only closes: no quit, no page, no logout.
    case Confirm::Nothing:
        EXPECT_EQ(client.quit->requests(), 0) << c.name;
        EXPECT_TRUE(opened.isEmpty());
        EXPECT_EQ(heard.count(lib::LogoutEvent::LOGOUT), 0);
        break;
    }
}

// Rows sharing a code show what the outcome depends on. For -100001 the start time picks the text:
// 3600 ahead and -60 give different ones under the same title. For -100006 and -100007 iOS swaps
// the buttons {2, 4} for {32}, adds a line to the text and turns quitting with the end page into
// nothing. Only -100005 mutes the sound and closes media. The link stays up for -100002, -100009
// and -100010 and is down for the others.
INSTANTIATE_TEST_SUITE_P(
    Codes, RefusedLogin,
    testing::Values(RefusalCase{"closed",
                                -100002,
                                false,
                                0,
                                0,
                                "课程已经结束。",
                                {2},
                                false,
                                true,
                                false,
                                false,
                                false,
                                true,
                                Confirm::OpenClosePage},
                    RefusalCase{"not ready, an hour ahead",
                                -100001,
                                false,
                                3600,
                                589,
                                "课程还未开始,请耐心等待...",
                                {2, 4},
                                true,
                                false,
                                false,
                                false,
                                true,
                                false,
                                Confirm::QuitOnly},
                    RefusalCase{"not ready, start passed",
                                -100001,
                                false,
                                -60,
                                589,
                                "你来早啦~老师都还没到呢，等一下下吧...",
                                {2, 4},
                                true,
                                false,
                                false,
                                false,
                                true,
                                false,
                                Confirm::QuitOnly},
                    RefusalCase{"not ready on iOS",
                                -100001,
                                true,
                                3600,
                                589,
                                "课程还未开始,请耐心等待...",
                                {32},
                                true,
                                false,
                                false,
                                false,
                                true,
                                false,
                                Confirm::QuitOnly},
                    RefusalCase{"logged in elsewhere",
                                -100005,
                                false,
                                0,
                                562,
                                "您的账号在其他地方登录，本次登录已失效！",
                                {2},
                                true,
                                false,
                                true,
                                true,
                                false,
                                false,
                                Confirm::Exit},
                    RefusalCase{"out of time",
                                -100006,
                                false,
                                0,
                                589,
                                "已经过了上课时间!",
                                {2, 4},
                                true,
                                false,
                                false,
                                false,
                                false,
                                false,
                                Confirm::QuitAndOpenEnd},
                    RefusalCase{"out of time on iOS",
                                -100006,
                                true,
                                0,
                                589,
                                "已经过了上课时间!\n前进",
                                {32},
                                true,
                                false,
                                false,
                                false,
                                false,
                                false,
                                Confirm::Nothing},
                    RefusalCase{"out of time, class over",
                                -100007,
                                false,
                                0,
                                589,
                                "已经过了上课时间,课程结束了!",
                                {2, 4},
                                true,
                                false,
                                false,
                                false,
                                false,
                                false,
                                Confirm::QuitAndOpenEnd},
                    RefusalCase{"out of time, class over, on iOS",
                                -100007,
                                true,
                                0,
                                589,
                                "已经过了上课时间,课程结束了!\n前进",
                                {32},
                                true,
                                false,
                                false,
                                false,
                                false,
                                false,
                                Confirm::Nothing},
                    // Refused meeting logins without a row of their own still tell and lead out.
                    RefusalCase{"class full",
                                -100009,
                                false,
                                0,
                                589,
                                "服务器连接失败，请稍后再试！",
                                {2},
                                false,
                                true,
                                false,
                                false,
                                false,
                                false,
                                Confirm::Exit},
                    RefusalCase{"illegal user",
                                -100010,
                                false,
                                0,
                                589,
                                "服务器连接失败，请稍后再试！",
                                {2},
                                false,
                                true,
                                false,
                                false,
                                false,
                                false,
                                Confirm::Exit}));
