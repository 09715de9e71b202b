/*
 * Drives the client from start-up to the request to connect, and back out again, with the web
 * page, timers, browser, keys and network probe scripted. The fixture starts a client, attaches a
 * recorder to its bus and then hands over the invocation; tests move things on through the fakes
 * and read the recorded events, the views or a picture of the window. With an address the session
 * begins directly; without one the login page opens and speaks to the client through JSON in its
 * titles. The remaining tests cover what stops or reverses that road: no network, missing files,
 * an unreachable page and the back key.
 */
#include "app/Mobile.h"
#include "app/controller/login/OpenLoginPageCommand.h"
#include "app/model/IWebModel.h"
#include "app/utils/AppSettings.h"
#include "app/view/LoadingView.h"
#include "app/view/LoginPageView.h"
#include "app/view/NoNetWorkAlert.h"
#include "app/view/WaitingView.h"
#include "lib/events/AlertEvent.h"
#include "lib/events/ConnectServiceEvent.h"
#include "lib/events/LoginEvent.h"
#include "lib/events/LogoutEvent.h"
#include "lib/events/MainViewEvent.h"
#include "lib/file/FileModel.h"
#include "lib/model/IMeetingModel.h"
#include "lib/model/IUserModel.h"
#include "lib/model/SystemModel.h"
#include "lib/paint/PaintModel.h"
#include "lib/utils/LanguageUtil.h"
#include "platform/ApplicationQuit.h"
#include "platform/Invocation.h"
#include "platform/device/DeviceInfo.h"
#include "platform/loader/AssetLocator.h"
#include "platform/net/NetworkReachabilityProbe.h"
#include "support/LogCapture.h"
#include "support/LoginFakes.h"
#include "support/NoOutsideNetwork.h"
#include "support/Pixels.h"
#include "support/QtPrinters.h"
#include "support/SessionContext.h"
#include "support/Spin.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QTemporaryDir>
#include <QTimer>

using namespace vexa;
using lib::LoginEvent;

namespace {

const QString base = QStringLiteral("http://127.0.0.1:18080");
// Searched for in every captured log line, so this text must not turn up there for any other
// reason.
const QString token = QStringLiteral("c2VjcmV0LXRva2VuLTEyMzQ1Njc4OTA=");

// The extra text goes in just before the closing brace, so it has to begin with a comma, as in
// ,"a":"b". Both places are filled by one arg() call, which does not search the inserted token for
// further place markers.
QString loginTitle(const QString& extra = {}) {
    return QStringLiteral(R"({"action":"login","token":"%1","sessionId":"305","user_id":"56","role":"1",)"
                          R"("remote_url":"127.0.0.1","remote_port":"1"%2})")
        .arg(token, extra);
}

// The client after start-up, on the web login page or the invocation, with scripted outside pieces.
struct LoginRoad : testing::Test {
    // Set before any client exists; a test that wants other settings changes them before it starts
    // one.
    void SetUp() override {
        qputenv("VEXA_WEB_BASE", base.toUtf8());
        qputenv("VEXA_PROBE_URL", "http://127.0.0.1:1/ping");
    }
    // The assets override is static and would carry over into the next test, so it is cleared here
    // even for tests that never set it.
    void TearDown() override {
        test::keepOutsideAddressesOnLoopback();
        platform::AssetLocator::setAssetsDirOverride({});
    }
    // The order matters. The client registers its own listeners in start(), the recorder joins
    // after them, and the invocation comes last so that nothing it causes is missed. An event
    // dispatched from inside a client's listener is therefore recorded before the event that
    // caused it.
    void start(const QStringList& invocation, bool withLooks = false) {
        client = std::make_unique<test::ClientHarness>(fakes.overrides(), withLooks);
        client->start();
        recorder = std::make_unique<test::EventRecorder>(
            client->context().bus(),
            QStringList{LoginEvent::WEBPAGE_OPENED, LoginEvent::LOGIN_WEB_COMPLETE,
                        LoginEvent::LOGIN_WEB_INFO, LoginEvent::INIT_WEB_PARAMS,
                        lib::ConnectServiceEvent::CONNECT_SERVICES, lib::MainViewEvent::UPDATE_BG,
                        lib::AlertEvent::OPEN, lib::AlertEvent::CLOSE, lib::LogoutEvent::LOGOUT});
        inject<platform::Invocation>()->invoke(invocation);
    }
    template <class T>
    std::shared_ptr<T> inject() {
        return client->context().injector().getInstance<T>();
    }
    // Lets the loaders report (bounded).
    void settle(const std::function<bool()>& done) {
        // At most 200 rounds of up to 10 ms, so about 2 s. It returns silently when the time is
        // up, which is why callers check the awaited condition again afterwards.
        for (int i = 0; i < 200 && !done(); ++i)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    }

    // Members are destroyed from the last to the first: the recorder goes before the client whose
    // bus it listens to, and the client before the fakes it was given.
    test::LogCapture log;
    test::LoginFakes fakes;
    std::unique_ptr<test::ClientHarness> client;
    std::unique_ptr<test::EventRecorder> recorder;
};

} // namespace

TEST_F(LoginRoad, ProbeReportsOnceAndAnUnreachableNetworkShowsTheAlert) {
    start({QStringLiteral("vexaapp://sessionId=1")});
    ASSERT_EQ(fakes.probe->started.size(), 1);
    EXPECT_EQ(fakes.probe->started.first(), QUrl("http://127.0.0.1:1/ping"))
        << "the probe address is a setting";
    fakes.probe->report(false);
    EXPECT_GE(log.indexOf("connect changed. current status:false"), 0);
    EXPECT_EQ(fakes.probe->stops, 1);
    // The cast gives null for any other kind of child, so only the network alerts in the layer are
    // counted.
    int alerts = 0;
    for (QQuickItem* child : client->root->popUpLayer()->childItems())
        alerts += dynamic_cast<app::NoNetWorkAlert*>(child) != nullptr;
    EXPECT_EQ(alerts, 1) << "in the pop-up layer, above the screens";
    // The session's login notice has gone out although the probe answered only now, and with a
    // failure.
    EXPECT_EQ(recorder->count(LoginEvent::LOGIN_WEB_COMPLETE), 1)
        << "the login check did not wait for the probe";
}

// Compares pictures from before and after the failed probe. The box area must be plain before and
// mostly white after, and one point in the top bar and one in the room must both change colour,
// which shows that the veil spans the window.
TEST_F(LoginRoad, TheNoNetWorkAlertIsDrawnAboveTheScreens) {
    start({QStringLiteral("vexaapp://sessionId=1")}, true);
    const QImage before = client->grab();
    fakes.probe->report(false);
    const QImage shown = client->grab();
    EXPECT_FALSE(test::pixels::save(shown, QStringLiteral("no-network-alert.png")).isEmpty());
    const QRect box = client->itemRect(QStringLiteral("noNetWorkBox"));
    ASSERT_FALSE(box.isEmpty());
    EXPECT_TRUE(test::pixels::differsFromBackground(shown, box));
    EXPECT_TRUE(test::pixels::isMostly(shown, box, Qt::white, 0.6));
    EXPECT_FALSE(test::pixels::differsFromBackground(before, box)) << "the room and the waiting veil below";
    EXPECT_NE(test::pixels::colourAt(shown, {5, 5}), test::pixels::colourAt(before, {5, 5}))
        << "the alert's veil lies over the top bar";
    EXPECT_NE(test::pixels::colourAt(shown, {5, 500}), test::pixels::colourAt(before, {5, 500}))
        << "and over the room";
    EXPECT_FALSE(client->itemRect(QStringLiteral("btnGroup2")).isEmpty()) << "a desktop has the OK button";
}

TEST_F(LoginRoad, WithoutAProbeSettingOrANetworkBackendNoAlertCoversTheClass) {
    // Removed before the client starts, so the probe finds no address to ask.
    qunsetenv("VEXA_PROBE_URL");
    auto overrides = fakes.overrides();
    // Builds the client by hand because start() takes only the fakes. They are mapped first and
    // the real probe afterwards, so that it replaces the scripted one. Its function returns an
    // empty optional, standing for a system without a network backend.
    client = std::make_unique<test::ClientHarness>([&](fw::Injector& injector) {
        overrides(injector);
        injector.mapValue<platform::IReachabilityProbe>(std::make_shared<platform::NetworkReachabilityProbe>(
            [] { return std::optional<QNetworkInformation::Reachability>(); }));
    });
    client->start();
    inject<platform::Invocation>()->invoke({QStringLiteral("vexaapp://sessionId=1")});
    // The probe must report before the pop-up layer is searched; otherwise the absence of an alert
    // would prove nothing.
    ASSERT_TRUE(test::spinUntil([&] { return log.indexOf("connect changed. current status:true") >= 0; }));
    for (QQuickItem* child : client->root->popUpLayer()->childItems())
        EXPECT_EQ(dynamic_cast<app::NoNetWorkAlert*>(child), nullptr);
}

TEST_F(LoginRoad, WithoutAnArgumentTheLoginPageOpensAndItsTitlesSpeak) {
    // The description is process-wide and the facts drawn from it are cached, so the cache is
    // reset after each change and both are put back at the end.
    platform::DeviceInfo::setOsDescription("Windows 7"); // the desktop test system
    lib::SystemModel::resetDeviceFacts();
    start({});
    auto* page = fakes.webViews->last;
    ASSERT_NE(page, nullptr);
    ASSERT_EQ(page->loaded.size(), 1);
    EXPECT_EQ(page->loaded.first().toString(), base + "/app/home.do?v=1.2.0627.1&p=iphone");
    EXPECT_FALSE(page->onStage()) << "invisible until the page asks";

    // The page was loaded with a query, but titles are accepted from the same address without one.
    const QUrl own(base + "/app/home.do");
    // Three titles that must pass without effect: plain text, broken JSON, and valid JSON with an
    // unknown action.
    page->finishLoad(own, "plain title");
    page->finishLoad(own, "{not json");
    page->finishLoad(own, R"({"action":"unknown"})");
    EXPECT_TRUE(recorder->events.empty());

    // Only the init action brings the page on stage; until then the start screen stays visible,
    // which is why the update offer below is looked for there.
    page->finishLoad(own, R"({"action":"init"})");
    EXPECT_TRUE(page->onStage());
    EXPECT_EQ(page->viewport(), QRect(0, 0, 540, 960));
    page->finishLoad(own, R"({"action":"update","msg":"new","url":"https://example.org/get"})");
    const auto* info = recorder->last<LoginEvent>(LoginEvent::LOGIN_WEB_INFO);
    ASSERT_NE(info, nullptr);
    EXPECT_EQ(info->param.value("url").toString(), "https://example.org/get");
    EXPECT_EQ(info->param.value("msg").toString(), "new");

    // The start screen offers the address; its button opens it in the system browser.
    auto* loading = client->findView<app::LoadingView>();
    ASSERT_NE(loading, nullptr);
    EXPECT_EQ(loading->updateUrl(), "https://example.org/get");
    loading->updateClicked();
    EXPECT_EQ(fakes.browser->opened, QList<QUrl>{QUrl("https://example.org/get")});

    // Another site reached from the login page cannot log the participant in.
    page->finishLoad(QUrl("https://elsewhere.example/phish"), loginTitle());
    EXPECT_EQ(recorder->count(LoginEvent::LOGIN_WEB_COMPLETE), 0);

    page->finishLoad(own, loginTitle());
    EXPECT_EQ(recorder->count(LoginEvent::LOGIN_WEB_COMPLETE), 1);
    const auto* login = recorder->last<LoginEvent>(LoginEvent::LOGIN_WEB_COMPLETE);
    EXPECT_EQ(login->param.value("action").toString(), "login") << "every key of the page is a parameter";
    EXPECT_FALSE(page->onStage());
    EXPECT_EQ(client->findView<app::LoadingView>(), nullptr) << "the start screen is gone for good";

    // The token has passed through the title and the login event by now, and none of that may have
    // written it to the log.
    for (const QString& line : log.lines)
        EXPECT_FALSE(line.contains(token)) << line.toStdString();
    platform::DeviceInfo::reset();
    lib::SystemModel::resetDeviceFacts();
}

// The counterpart to the test above: the system description alone changes the page's p parameter,
// from iphone to aphone.
TEST_F(LoginRoad, OnAndroidTheLoginPageIsAskedForThePhoneVersion) {
    platform::DeviceInfo::setOsDescription("Linux 6.1.0"); // any other system counts as Android
    lib::SystemModel::resetDeviceFacts();
    start({});
    ASSERT_NE(fakes.webViews->last, nullptr);
    EXPECT_TRUE(fakes.webViews->last->loaded.first().toString().endsWith("&p=aphone"));
    platform::DeviceInfo::reset();
    lib::SystemModel::resetDeviceFacts();
}

// Follows an invocation up to CONNECT_SERVICES. Both files are loaded in the background, so right
// after start() only the records and the waiting view exist. The language texts, the background
// event and the connect request follow in that order.
TEST_F(LoginRoad, TheSessionStartLoadsBothFilesAppliesThemAndAsksToConnect) {
    start({QStringLiteral("vexaapp://token=%1&sessionId=305&user_id=56&role=1&remote_url=127.0.0.1"
                          "&remote_port=8400")
               .arg(token)});
    // The records are made inside the login notice's own command, before any later listener hears it.
    EXPECT_EQ(recorder->types().mid(0, 2),
              (QStringList{LoginEvent::INIT_WEB_PARAMS, LoginEvent::LOGIN_WEB_COMPLETE}));
    auto* waiting = client->findView<app::WaitingView>();
    ASSERT_NE(waiting, nullptr);
    EXPECT_TRUE(waiting->running());
    EXPECT_EQ(recorder->count(lib::ConnectServiceEvent::CONNECT_SERVICES), 0) << "the files are not in yet";

    settle([&] { return recorder->count(lib::ConnectServiceEvent::CONNECT_SERVICES) > 0; });
    const QStringList order = recorder->types();
    // indexOf gives -1 for a missing event. Once bg is known to be at least 0, a connect position
    // above it also proves that the connect request is there.
    const int bg = order.indexOf(lib::MainViewEvent::UPDATE_BG);
    const int connect = order.indexOf(lib::ConnectServiceEvent::CONNECT_SERVICES);
    ASSERT_GE(bg, 0);
    EXPECT_GT(connect, bg);
    EXPECT_FALSE(lib::LanguageUtil::getInstance().getText(200).isEmpty())
        << "texts are in before the background";
    // The session id from the invocation becomes the last folder of the file path.
    EXPECT_TRUE(
        std::dynamic_pointer_cast<lib::FileModel>(inject<lib::IFileModel>())->filepath().endsWith("/305/"));
    EXPECT_EQ(inject<lib::IUserModel>()->userself()->userId(), 56);

    for (const QString& line : log.lines)
        EXPECT_FALSE(line.contains(token)) << line.toStdString();
}

// The assets folder holds the client configuration but no language file, so the first load
// succeeds and the second fails. The road must end in an alert, not in a connect request.
TEST_F(LoginRoad, AMissingLanguageFileStopsBeforeConnectingWithAnAlertThatLeaves) {
    QTemporaryDir assets;
    QFile::copy(QDir(VEXA_SOURCE_DIR).filePath("assets/client_config.xml"),
                assets.filePath("client_config.xml"));
    // Has to be in place before start(), since the invocation begins loading at once.
    platform::AssetLocator::setAssetsDirOverride(assets.path());
    start({QStringLiteral("vexaapp://sessionId=1&user_id=5&role=1&language_name=xx&remote_port=8400")});
    settle([&] { return recorder->count(lib::AlertEvent::OPEN) > 0; });
    EXPECT_GE(log.indexOf("error:"), 0);
    EXPECT_EQ(recorder->count(lib::ConnectServiceEvent::CONNECT_SERVICES), 0);
    const auto* alert = recorder->last<lib::AlertEvent>(lib::AlertEvent::OPEN);
    ASSERT_NE(alert, nullptr);
    ASSERT_EQ(alert->vo->typeArr.size(), 1);
    // The first pair of brackets fetches the stored function and the second runs it, as a tap on
    // the button would.
    alert->vo->typeArr.first().callBack()();
    EXPECT_EQ(recorder->count(lib::LogoutEvent::LOGOUT), 1) << "its button runs the exit";
}

TEST_F(LoginRoad, APortOutsideTheTcpRangeStillConnectsTheMedia) {
    // The port is checked where the socket connects, after the media connections.
    start({QStringLiteral("vexaapp://sessionId=1&user_id=5&role=1&remote_port=70000")});
    settle([&] { return recorder->count(lib::ConnectServiceEvent::CONNECT_SERVICES) > 0; });
    EXPECT_EQ(recorder->count(lib::ConnectServiceEvent::CONNECT_SERVICES), 1);
}

// Walks through the whole exit: the back key asks, cancel closes the question, a second press asks
// again, and confirm clears the session and opens a new login page.
TEST_F(LoginRoad, TheBackKeyAsksAndTheExitGoesBackToTheLoginPage) {
    start({QStringLiteral("vexaapp://sessionId=1&user_id=5&role=1&remote_port=8400")});
    settle([&] { return recorder->count(lib::ConnectServiceEvent::CONNECT_SERVICES) > 0; });
    const int pagesBefore = fakes.webViews->made;

    fakes.keys->keyDown(Qt::Key_Back);
    // backDefaults counts the presses left to the system; 0 means the client took this one for
    // itself.
    EXPECT_EQ(fakes.backDefaults, 0) << "the monitor keeps the client open";
    const auto* ask = recorder->last<lib::AlertEvent>(lib::AlertEvent::OPEN);
    ASSERT_NE(ask, nullptr);
    EXPECT_EQ(ask->vo->type, 16);
    EXPECT_EQ(ask->vo->title, lib::LanguageUtil::getInstance().getText(560));
    ASSERT_EQ(ask->vo->typeArr.size(), 2);
    // The order of the list matters below: entry 0 confirms the exit and entry 1 cancels it.
    EXPECT_EQ(ask->vo->typeArr[0].type(), 2);
    EXPECT_EQ(ask->vo->typeArr[1].type(), 4);

    ask->vo->typeArr[1].callBack()(); // cancel
    EXPECT_EQ(recorder->count(lib::AlertEvent::CLOSE), 1);
    fakes.keys->keyDown(Qt::Key_Back);
    int asks = 0; // the media connections, refused here, have alerts of their own
    for (const auto* open : recorder->all<lib::AlertEvent>(lib::AlertEvent::OPEN))
        asks += open->vo->type == 16;
    EXPECT_EQ(asks, 2) << "asks again";

    // A drawing is stored before the exit, since an empty list afterwards says something only if
    // there was an entry to remove.
    auto drawings = inject<lib::PaintModel>();
    auto drawn = std::make_shared<lib::CommandVo>();
    drawn->fileId = 9999999;
    drawn->paints.append(std::make_shared<lib::PaintVO>());
    drawn->paints[0]->cmdType = 1;
    drawings->updateServicePaintList(drawn);
    recorder->last<lib::AlertEvent>(lib::AlertEvent::OPEN)->vo->typeArr[0].callBack()(); // confirm
    EXPECT_TRUE(drawings->getPaintById(9999999, 0)->isEmpty()) << "the drawings of the class go with it";
    EXPECT_EQ(recorder->count(lib::LogoutEvent::LOGOUT), 1);
    EXPECT_EQ(inject<lib::IUserModel>()->userself(), nullptr);
    // The path ended in the session's folder while in class; an empty one shows that the file
    // model was reset with the participant.
    EXPECT_EQ(std::dynamic_pointer_cast<lib::FileModel>(inject<lib::IFileModel>())->filepath(), "");
    EXPECT_EQ(fakes.webViews->made, pagesBefore + 1) << "a new login page";
    ASSERT_EQ(fakes.webViews->last->loaded.size(), 1);

    fakes.keys->keyDown(Qt::Key_Back);
    EXPECT_EQ(fakes.backDefaults, 1) << "on the login page the back key is the system's again";
}

// The login page's own screen over the room: how each way of not answering ends in Retry and Quit.
TEST_F(LoginRoad, ALoginPageThatCannotBeReachedOffersRetryAndQuitOverTheRoom) {
    struct Case {
        const char* name;
        // Receives the fixture because the client and its page are new in every round and can't be
        // captured when the list is made.
        std::function<void(LoginRoad&)> notAnswering;
    };
    const QList<Case> cases = {
        {"the load fails", [](LoginRoad& t) { t.fakes.webViews->last->failLoad("Connection refused"); }},
        {"no answer within 15 s", [](LoginRoad& t) { t.fakes.timers->advance(15000); }},
        {"a page that loads but never asks to be shown",
         [](LoginRoad& t) {
             t.fakes.webViews->last->finishLoad(QUrl(base + "/app/home.do"), "Maintenance");
             t.fakes.timers->advance(15000);
         }},
    };
    for (const Case& c : cases) {
        start({}, true);
        auto* screen = client->findView<app::LoginPageView>();
        ASSERT_NE(screen, nullptr) << c.name;
        EXPECT_FALSE(screen->unreachable()) << c.name;
        // One millisecond short of the limit, so a screen that gave up too early is caught. The
        // cases that wait add another 15000 ms, which takes them well past it.
        fakes.timers->advance(14999);
        EXPECT_FALSE(screen->unreachable()) << c.name << ": not before 15 s";
        c.notAnswering(*this);
        ASSERT_TRUE(screen->unreachable()) << c.name;
        EXPECT_EQ(screen->retryLabel(), lib::LanguageUtil::getInstance().getText(480110)) << c.name;

        // The picture is taken before the buttons are measured, so their places belong to a window
        // that has been laid out.
        const QImage shot = client->grab();
        EXPECT_FALSE(test::pixels::save(shot, QStringLiteral("login-page-unreachable.png")).isEmpty());
        for (const char* button : {"btnRetry", "btnQuit"}) {
            const QRect box = client->itemRect(QString::fromLatin1(button));
            ASSERT_FALSE(box.isEmpty()) << c.name << " " << button;
            EXPECT_TRUE(test::pixels::differsFromBackground(shot, box)) << c.name << " " << button;
        }
        // The strip spans the full window width and the top 120 rows. Nearly all of it must have
        // the screen's own colour, so a top bar showing through would fail.
        EXPECT_TRUE(test::pixels::isMostly(shot, QRect(0, 0, 540, 120), QColor("#f4f6f8"), 0.95))
            << c.name << ": the top bar and the room are covered";

        // Retry: a new page, the screen back to its loading line; the next failure shows the buttons again.
        const int pages = fakes.webViews->made;
        client->tapAt(client->itemRect(QStringLiteral("btnRetry")).center());
        EXPECT_EQ(fakes.webViews->made, pages + 1) << c.name;
        EXPECT_FALSE(screen->unreachable()) << c.name;
        EXPECT_EQ(fakes.webViews->last->loaded.size(), 1) << c.name;
        // Failing the new page as well shows that Retry is wired to it and that the screen can
        // return to its buttons more than once.
        fakes.webViews->last->failLoad("Connection refused");
        ASSERT_TRUE(screen->unreachable()) << c.name;

        auto quit = inject<platform::ApplicationQuit>();
        const int quits = quit->requests();
        client->tapAt(client->itemRect(QStringLiteral("btnQuit")).center());
        EXPECT_EQ(quit->requests(), quits + 1) << c.name << ": Quit ends the process";
        // The recorder listens on the client's bus, so it goes first. Without these two lines the
        // next start() would replace the client while the old recorder was still attached.
        recorder.reset();
        client.reset();
    }
}

TEST_F(LoginRoad, AnAnsweringPageIsNotGivenUpAndItsLoginTakesItsScreenAway) {
    start({}, true);
    auto* page = fakes.webViews->last;
    page->finishLoad(QUrl(base + "/app/home.do"), R"({"action":"init"})");
    // Four times the 15 s limit, so a timer still running after init would have shown the Retry
    // screen by now.
    fakes.timers->advance(60000);
    auto* screen = client->findView<app::LoginPageView>();
    ASSERT_NE(screen, nullptr);
    EXPECT_FALSE(screen->unreachable()) << "a shown page is not given up";
    // No update has been offered yet, so the button must have no area; the same check after the
    // update title then means something.
    EXPECT_TRUE(client->itemRect(QStringLiteral("btnUpdate")).isEmpty());
    page->finishLoad(QUrl(base + "/app/home.do"),
                     R"({"action":"update","msg":"new","url":"https://example.org/get"})");
    const QImage offered = client->grab(); // laid out, then measured
    const QRect update = client->itemRect(QStringLiteral("btnUpdate"));
    ASSERT_FALSE(update.isEmpty());
    EXPECT_FALSE(test::pixels::save(offered, QStringLiteral("login-page-update-offer.png")).isEmpty());
    // A share of 0.6 leaves room for the label drawn on the blue button.
    EXPECT_TRUE(test::pixels::isMostly(offered, update, QColor("#2b7de9"), 0.6))
        << "the start screen's update offer is not hidden under the login page's screen";
    page->finishLoad(QUrl(base + "/app/home.do"), loginTitle());
    // Queued work has to run before the search, as the screen need not be gone when finishLoad
    // returns.
    test::drainEvents();
    EXPECT_EQ(client->findView<app::LoginPageView>(), nullptr) << "the session's waiting screen takes over";
}
