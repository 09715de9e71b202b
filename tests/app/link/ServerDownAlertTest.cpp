/*
 * Takes a client into class, cuts the server off until reconnecting is given up, and checks the
 * alert that follows. The shared helper giveUp brings each test to that single alert; the tests
 * then look at its wording and picture, or tap one of its two buttons. Rejoin has to run the whole
 * login again on a new connection, while leave ends in a logout and then a login page or a quit
 * request.
 */
#include "app/view/LoginPageView.h"
#include "app/view/MainRoomView.h"
#include "lib/events/LogoutEvent.h"
#include "lib/media/SoundManager.h"
#include "lib/utils/LanguageUtil.h"
#include "support/LinkClient.h"
#include "support/Pixels.h"
#include "support/QtPrinters.h"

#include <gtest/gtest.h>

using namespace vexa;
using test::LinkClient;
using test::spinUntil;

namespace {

// In class, then the server goes away and every attempt is refused until the client gives up.
bool giveUp(LinkClient& c) {
    // The server drops the connection first and stops listening only once the waiting overlay
    // shows that the client has noticed. Each round then moves the fake clock on by 60 s and waits
    // for the attempt counter: 2 after the first round, 3 after the second. In the third round the
    // counter is already 3, so the last wait is the one that catches the alert. The result of the
    // inner waits is ignored; only exactly one alert counts as success.
    if (!c.enterClass()) return false;
    c.server.closeClient();
    if (!spinUntil([&] { return c.waiting()->shown(); })) return false;
    c.server.stopListening();
    for (int attempt = 1; attempt <= 3 && c.alerts() == 0; ++attempt) {
        c.fakes.timers->advance(60000);
        spinUntil([&] {
            return c.inject<lib::ISocketService>()->conect_times() == qMin(attempt + 1, 3) || c.alerts() > 0;
        });
    }
    return spinUntil([&] { return c.alerts() == 1; });
}

} // namespace

TEST(ServerDownAlert, OffersRejoinAndLeaveUnderItsOwnTitle) {
    LinkClient c;
    ASSERT_TRUE(giveUp(c));
    const auto* alert = c.lastAlert();
    EXPECT_EQ(alert->vo->title, "连接已断开");
    EXPECT_NE(alert->vo->title, lib::LanguageUtil::getInstance().getText(536)) << "not the ticker's text";
    EXPECT_EQ(alert->vo->depictStr, lib::LanguageUtil::getInstance().getText(111111));
    EXPECT_EQ(alert->vo->type, 32);
    auto* view = c.room()->alertView();
    ASSERT_TRUE(view->shown());
    // The numbering runs against the order: the first button is btn2, drawn as btnGroup2, and the
    // second is btn1, drawn as btnGroup1. The tap tests below depend on this pairing.
    EXPECT_EQ(view->btn2(), "重新加入") << "the first button";
    EXPECT_EQ(view->btn1(), "离开");
    const QImage shot = c.client->grab();
    EXPECT_FALSE(test::pixels::save(shot, QStringLiteral("server-down-rejoin-leave.png")).isEmpty());
    for (const char* button : {"btnGroup1", "btnGroup2"}) {
        const QRect box = c.client->itemRect(QString::fromLatin1(button));
        ASSERT_FALSE(box.isEmpty()) << button;
        EXPECT_TRUE(test::pixels::differsFromBackground(shot, box)) << button << " is drawn with its label";
    }
}

TEST(ServerDownAlert, RejoinConnectsAndLogsInAgainUpToTheRoomList) {
    LinkClient c;
    // The sound manager is shared by the process, so a known volume is set before the loss. The 0
    // after giving up and the 1 after rejoining can then only come from the client.
    lib::SoundManager::getInstance().setGlobalVolume(1);
    ASSERT_TRUE(giveUp(c));
    EXPECT_EQ(lib::SoundManager::getInstance().getGlobalVolume(), 0);
    const int connectionsBefore = c.server.connectionCount();
    // The server must accept connections again before the tap, or the rejoin would be refused like
    // the attempts before it.
    ASSERT_TRUE(c.server.resumeListening());

    c.client->tapAt(c.client->itemRect(QStringLiteral("btnGroup2")).center());
    EXPECT_FALSE(c.room()->alertView()->shown());
    EXPECT_TRUE(c.waiting()->shown()) << "the overlay while the road runs again";
    ASSERT_TRUE(spinUntil([&] { return c.server.connectionCount() > connectionsBefore && c.loggedIn(); }))
        << c.server.commands().join(' ').toStdString();
    const QStringList road = c.serverCommands(c.server.connectionCount());
    ASSERT_FALSE(road.isEmpty());
    EXPECT_EQ(road.first(), "1/1") << "the meeting login first";
    EXPECT_TRUE(road.contains("6/1") && road.contains("2/3") && road.contains("2/4"))
        << "join, initial data and the room list: " << road.join(' ').toStdString();
    ASSERT_TRUE(spinUntil([&] { return !c.waiting()->shown(); }));
    EXPECT_EQ(c.streams->standing.size(), 2)
        << "both media connections stand again: " << c.streams->standing.join(' ').toStdString();
    EXPECT_EQ(lib::SoundManager::getInstance().getGlobalVolume(), 1) << "the sound is back on";
    // The counter stood at 3 when the client gave up; a successful rejoin starts it from 0 again.
    EXPECT_EQ(c.inject<lib::ISocketService>()->conect_times(), 0);
    EXPECT_EQ(c.alerts(), 1) << "no further alert";
}

TEST(ServerDownAlert, LeaveTakesTheExit) {
    struct Case {
        const char* name;
        bool webLogin;
    };
    for (const Case& k :
         {Case{"with a login page, it opens", true}, Case{"without one, the process ends", false}}) {
        LinkClient c;
        // Removed after the client is built, so this case also relies on the setting being looked
        // up at the exit and not kept from construction.
        if (!k.webLogin) qunsetenv("VEXA_WEB_BASE");
        // Listening starts before the connection is lost, so the count of 1 also covers the giving
        // up, which must not log out by itself.
        test::EventRecorder logout(c.bus(), {lib::LogoutEvent::LOGOUT});
        ASSERT_TRUE(giveUp(c)) << k.name;
        const int pagesBefore = c.fakes.webViews->made;
        c.client->tapAt(c.client->itemRect(QStringLiteral("btnGroup1")).center());
        EXPECT_EQ(logout.count(lib::LogoutEvent::LOGOUT), 1) << k.name;
        EXPECT_EQ(c.fakes.webViews->made - pagesBefore, k.webLogin ? 1 : 0) << k.name;
        EXPECT_EQ(c.client->findView<app::LoginPageView>() != nullptr, k.webLogin) << k.name;
        EXPECT_EQ(c.quit->requests(), k.webLogin ? 0 : 1) << k.name;
    }
}
