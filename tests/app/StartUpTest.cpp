/*
 * Runs the client's start-up in a harness and checks it from two sides. The first test listens
 * from inside, recording commands, rotation notices and log lines, and compares their order with
 * the screens and mediators that exist afterwards. The other two show the window before they start
 * the client, then judge the start screen by its texts and by the pixels of a grabbed picture.
 */
#include "app/controller/login/CheckLoginCommand.h"
#include "app/controller/login/CheckNetWorkCommand.h"
#include "app/view/LoadingView.h"
#include "app/view/MainRoomView.h"
#include "app/view/TopView.h"
#include "framework/MediatorMap.h"
#include "lib/events/ScreenRotationStatusEvent.h"
#include "platform/ManualTimerService.h"
#include "support/ClientHarness.h"
#include "support/LogCapture.h"
#include "support/Pixels.h"
#include "support/Spin.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QQuickItemGrabResult>
#include <QTest>

using namespace vexa;

TEST(StartUp, TheRootBootstrapsInOrderAndPutsTheFirstScreensUp) {
    test::LogCapture log;
    std::vector<std::type_index> commands;
    int rotationNotices = 0;
    // Stays at -1 if no notice arrives, so the comparison with the real mediator count at the end
    // cannot pass by accident.
    int mediatorsAtRotation = -1;
    // The observer and the listener hear only what happens after they are set, so they are
    // installed through this hook and not after start.
    test::ClientHarness client([&](fw::Injector& injector) {
        injector.mapValue<platform::ITimerService>(std::make_shared<platform::ManualTimerService>());
        auto& ctx = *injector.getInstance<fw::CommandMap>();
        ctx.setObserver([&](std::type_index t) { commands.push_back(t); });
        injector.getInstance<fw::EventDispatcher>()->addEventListener(
            lib::ScreenRotationStatusEvent::ISROTATION, [&](const fw::Event& e) {
                ++rotationNotices;
                EXPECT_FALSE(static_cast<const lib::ScreenRotationStatusEvent&>(e).isRotation);
                auto& map = *injector.getInstance<fw::MediatorMap>();
                // Each notice overwrites the number, so what remains is the count at the last one.
                mediatorsAtRotation = map.mediatorCount();
            });
    });
    client.start();

    EXPECT_EQ(client.context().bootstrapOrder(),
              QStringList({"BootstrapVaules", "BootstrapService", "BootstrapModels", "BootstrapViewMediator",
                           "BootstrapCommands"}));

    // The first position is checked against 0 and each later one must exceed the one before it, so
    // the three checks prove both that the lines are there and that they are in order.
    const int created = log.indexOf("application1_creationCompleteHandler");
    const int completed = log.indexOf("application1_applicationCompleteHandler");
    const int started = log.indexOf("start up complete!");
    EXPECT_GE(created, 0);
    EXPECT_GT(completed, created);
    EXPECT_GT(started, completed);
    EXPECT_TRUE(log.lines.at(started).startsWith("log: ["));

    auto children = client.root->contentGroup()->childItems();
    // An assertion that ends the test, because the lines below index three children.
    ASSERT_EQ(children.size(), 3);
    EXPECT_NE(dynamic_cast<app::MainRoomView*>(children[0]), nullptr);
    EXPECT_NE(dynamic_cast<app::TopView*>(children[1]), nullptr);
    // Siblings of equal z are painted in the order of childItems, so the last child lies on top.
    EXPECT_NE(dynamic_cast<app::LoadingView*>(children[2]), nullptr) << "the start screen is on top";
    auto& map = client.context().mediatorMap();
    for (auto* child : children)
        EXPECT_TRUE(map.hasMediatorForView(static_cast<fw::View*>(child)));

    // The room screen announces its own orientation as it registers; start-up then announces portrait.
    EXPECT_EQ(rotationNotices, 2);
    // The screens' parts (the room's menu and panels) have mediators of their own.
    EXPECT_EQ(mediatorsAtRotation, map.mediatorCount())
        << "portrait is announced after all three screens have mediators";

    // Gives the position of a command's first run, or commands.size() if it did not run.
    auto at = [&](const std::type_info& t) {
        return std::find(commands.begin(), commands.end(), std::type_index(t)) - commands.begin();
    };
    // Both commands must be found before their order is compared: a login check that did not run
    // would get the position past the end and so would seem to come later.
    ASSERT_LT(at(typeid(app::CheckNetWorkCommand)), long(commands.size()));
    ASSERT_LT(at(typeid(app::CheckLoginCommand)), long(commands.size()));
    EXPECT_LT(at(typeid(app::CheckNetWorkCommand)), at(typeid(app::CheckLoginCommand)));
}

TEST(StartUp, TheStartScreenRendersToAPicture) {
    test::ClientHarness client({}, true);
    // Shown before start, so that there is a window for the client to draw in when the picture is
    // grabbed.
    client.window.show();
    client.start();
    auto* loading = client.findView<app::LoadingView>();
    ASSERT_NE(loading, nullptr);
    ASSERT_NE(loading->look(), nullptr) << "the start screen's look loaded";
    QImage image = client.grab();
    ASSERT_FALSE(image.isNull());
    EXPECT_FALSE(test::pixels::save(image, QStringLiteral("start-screen.png")).isEmpty());
    // The start screen's pale ground covers the room, the dark top bar included, and its title is drawn.
    EXPECT_TRUE(test::pixels::isMostly(image, image.rect(), QColor(0xf4, 0xf6, 0xf8), 0.8));
    // The strip along the top is held to a share of 0.99, far stricter than the 0.8 for the whole
    // picture, which has to leave room for the title. A dark bar showing through would fail here
    // even if the whole still passed.
    EXPECT_TRUE(test::pixels::isMostly(image, QRect(0, 0, 540, 48), QColor(0xf4, 0xf6, 0xf8), 0.99));
    // The box is centred across the stage: 170 + 200 / 2 = 270, half of 540.
    EXPECT_TRUE(test::pixels::differsFromBackground(image, QRect(170, 420, 200, 60), 0.05))
        << "the title is drawn in the middle";
}

// The start screen shows before the session has loaded its language: it speaks the language the
// class link names, whatever language the process runs in.
TEST(StartUp, TheStartScreenSpeaksTheLanguageOfTheClassLink) {
    struct Case {
        QString language;
        QString connecting;
        QString update;
    };
    // Keeps the drawn line of each language after its client is gone, for the comparison that
    // follows the loop.
    QImage cover[2];
    const Case cases[] = {
        {QStringLiteral("en"), QStringLiteral("Connecting to your class…"), QStringLiteral("Update")},
        {QStringLiteral("cn"), QStringLiteral("正在进入课堂…"), QStringLiteral("更新")}};
    for (int i = 0; i < 2; ++i) {
        const Case& c = cases[i];
        // A new client for each language; the one before is destroyed at the end of its pass, so
        // no text or look carries over.
        test::ClientHarness client({}, true);
        client.root->setStartLanguage(c.language);
        client.window.show();
        client.start();
        auto* loading = client.findView<app::LoadingView>();
        ASSERT_NE(loading, nullptr);
        // The look may arrive after start, so it is waited for before texts, geometry or pixels
        // are read.
        ASSERT_TRUE(test::spinUntil([&] { return loading->look() != nullptr; }));
        EXPECT_EQ(loading->connectingText(), c.connecting) << c.language.toStdString();
        EXPECT_EQ(loading->updateText(), c.update) << c.language.toStdString();
        const QRect line = client.itemRect(QStringLiteral("connectingLabel"));
        // An empty rectangle would leave the pixel check and the copy below with nothing to look
        // at.
        ASSERT_FALSE(line.isEmpty());
        const QImage shot = client.grab();
        test::pixels::save(shot, QStringLiteral("start-screen-%1.png").arg(c.language));
        EXPECT_TRUE(test::pixels::differsFromBackground(shot, line, 0.02)) << "the line is drawn";
        cover[i] = shot.copy(line);
    }
    // QImage compares size as well as pixels, so lines of different width already count as
    // different.
    EXPECT_NE(cover[0], cover[1]) << "each language draws its own line";
}
