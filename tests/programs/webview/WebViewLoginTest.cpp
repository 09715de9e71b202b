/*
 * Runs a login with a real web view against a page served on the loopback. The page's script
 * writes the session parameters as JSON into its title, the client takes them from there, and the
 * test waits for LOGIN_WEB_COMPLETE before it looks at the meeting record. What the web engine
 * needs is set up in main, before the application object exists.
 */
#include "lib/events/LoginEvent.h"
#include "lib/model/IMeetingModel.h"
#include "platform/Invocation.h"
#include "platform/web/QtWebViewFactory.h"
#include "support/LoginFakes.h"
#include "support/NoOutsideNetwork.h"
#include "support/SessionContext.h"
#include "support/http/HttpTestServer.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <unistd.h>

using namespace vexa;
using lib::LoginEvent;

namespace {
// The login page as the web service serves it: its script puts the session parameters in the title.
const QByteArray loginPage = R"(<!doctype html><html><head><meta charset="utf-8"><script>
document.title = JSON.stringify({action: "login", token: "d2ViLXRva2Vu", sessionId: "812",
                                 user_id: 56, role: "1", remote_url: "127.0.0.1", remote_port: "1"});
</script></head><body>login</body></html>)";
} // namespace

TEST(WebViewLogin, TheRealPageLogsInThroughItsTitle) {
    test::HttpTestServer web;
    web.route("/app/home.do", test::HttpResponse::ok(loginPage, "text/html; charset=utf-8"));
    // Set before the client is built, so both addresses are in place whenever start-up reads them.
    qputenv("VEXA_WEB_BASE", web.url("").toUtf8());
    qputenv("VEXA_PROBE_URL", "http://127.0.0.1:1/");

    test::LoginFakes fakes;
    auto overrides = [&](fw::Injector& injector) {
        auto base = fakes.overrides();
        // The fakes go in first; only then can their web view binding be taken out and replaced.
        base(injector);
        injector.unmap<platform::IWebViewFactory>(); // the real web view this time
        injector.mapFactory<platform::IWebViewFactory>([](fw::Injector&) {
            return std::make_shared<platform::QtWebViewFactory>(fw::View::qmlEngineForLooks());
        });
    };
    // With looks on, the harness hands its QML engine to fw::View, which is where the factory
    // above gets its engine.
    test::ClientHarness client(overrides, true);
    client.window.show();
    client.start();
    // Listens before the invocation, so an early completion is counted too.
    test::EventRecorder recorder(client.context().bus(), {LoginEvent::LOGIN_WEB_COMPLETE});
    client.context().injector().getInstance<platform::Invocation>()->invoke({});

    QElapsedTimer clock;
    clock.start();
    // The page loads only while events are processed, so the wait pumps them until the first
    // completion or 30 seconds.
    while (recorder.count(LoginEvent::LOGIN_WEB_COMPLETE) == 0 && clock.elapsed() < 30000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);

    ASSERT_EQ(recorder.count(LoginEvent::LOGIN_WEB_COMPLETE), 1) << "the page's title was never heard";
    EXPECT_EQ(web.hits("/app/home.do"), 1);
    auto meeting = client.context().injector().getInstance<lib::IMeetingModel>()->meetingVO();
    ASSERT_NE(meeting, nullptr);
    // "812" is the sessionId from the page's title.
    EXPECT_EQ(meeting->meetingId, "812") << "the session start made the records";
    test::keepOutsideAddressesOnLoopback();
}

int main(int argc, char** argv) {
    // The web engine refuses to start as root unless its sandbox is off.
    if (geteuid() == 0) qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    vexa::test::keepOutsideAddressesOnLoopback();
    // As the client does when it opens on the login page.
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    // Comes before QGuiApplication is constructed, as the attribute above must.
    platform::QtWebViewFactory::prepareEngine();
    testing::InitGoogleTest(&argc, argv);
    QGuiApplication app(argc, argv);
    return RUN_ALL_TESTS();
}
