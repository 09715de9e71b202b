/*
 * Checks three platform helpers without leaving the machine: the reachability probe against small
 * servers on the loopback address, the browser's choice of addresses through a recording double,
 * and the key monitor. Key presses reach the monitor either by a direct keyDown call or through a
 * real window, where an item with focus sees them first. A press then goes to the listeners, and
 * the default action runs for a back key that none of them cancelled.
 */
#include "platform/input/KeyMonitor.h"
#include "platform/net/HttpReachabilityProbe.h"
#include "platform/net/RecordingBrowser.h"
#include "support/net/Ports.h"

#include <gtest/gtest.h>

#include <QEventLoop>
#include <QKeyEvent>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>
#include <QTimer>

using namespace vexa::platform;

namespace {

// Answers every request with one fixed status line and closes.
class TinyHttpServer {
public:
    explicit TinyHttpServer(QByteArray statusLine) {
        // No port is given, so the system picks a free one, which url() reads back.
        server_.listen(QHostAddress::LocalHost);
        QObject::connect(&server_, &QTcpServer::newConnection, &server_, [this, statusLine] {
            QTcpSocket* socket = server_.nextPendingConnection();
            QObject::connect(socket, &QTcpSocket::readyRead, socket, [socket, statusLine] {
                socket->readAll();
                socket->write(statusLine + "\r\nContent-Length: 0\r\nConnection: close\r\n\r\n");
                socket->disconnectFromHost();
            });
        });
    }
    QUrl url() const { return QUrl(QStringLiteral("http://127.0.0.1:%1/probe").arg(server_.serverPort())); }

private:
    QTcpServer server_;
};

// Runs the probe and waits (bounded) for its one report.
std::vector<bool> probe(const QUrl& url) {
    HttpReachabilityProbe p(2000);
    std::vector<bool> reports;
    QEventLoop loop;
    p.start(url, [&](bool up) {
        // Keeps each report, so a second one would show in the returned list.
        reports.push_back(up);
        loop.quit();
    });
    // Ends the wait after 5 seconds if no report comes, or if it came inside start(), before the
    // loop was running. The timer is tied to the loop and goes away with it.
    QTimer::singleShot(5000, &loop, &QEventLoop::quit);
    loop.exec();
    QTimer::singleShot(50, &loop, &QEventLoop::quit); // nothing more may arrive
    loop.exec();
    return reports;
}

} // namespace

TEST(ReachabilityProbe, ReportsOnceWhetherTheAddressAnswers) {
    TinyHttpServer up("HTTP/1.1 200 OK");
    TinyHttpServer broken("HTTP/1.1 500 Internal Server Error");
    EXPECT_EQ(probe(up.url()), std::vector<bool>{true});
    // The server answers here, but an error status still counts as not reachable.
    EXPECT_EQ(probe(broken.url()), std::vector<bool>{false});
    const vexa::test::ClosedPort closed;
    EXPECT_EQ(probe(QUrl(QStringLiteral("http://127.0.0.1:%1/").arg(closed.port()))),
              std::vector<bool>{false});
    EXPECT_EQ(probe(QUrl("file:///etc/passwd")), std::vector<bool>{false}) << "only web addresses are probed";
}

TEST(SystemBrowser, OpensOnlyWebAddresses) {
    RecordingBrowser browser;
    struct Case {
        const char* url;
        bool opened;
    };
    for (auto c : {Case{"https://example.org/update", true}, Case{"http://example.org", true},
                   Case{"file:///etc/passwd", false}, Case{"javascript:alert(1)", false},
                   Case{"vexaapp://token=x", false}, Case{"https://", false}})
        EXPECT_EQ(browser.openUrl(QUrl(c.url)), c.opened) << c.url;
    EXPECT_EQ(browser.opened.size(), 2);
}

TEST(KeyMonitor, TheBackKeyLeavesUnlessAListenerCancels) {
    int defaults = 0;
    KeyMonitor keys([&] { ++defaults; });
    keys.keyDown(Qt::Key_Escape);
    EXPECT_EQ(defaults, 1);

    int heard = 0;
    const int id = keys.addListener([&](KeyDownEvent& e) {
        ++heard;
        if (e.isBack()) e.preventDefault();
    });
    keys.keyDown(Qt::Key_Back);
    keys.keyDown(Qt::Key_A);
    // Both keys are heard. The back key is cancelled, and A has no default action, so `defaults`
    // stays at 1.
    EXPECT_EQ(heard, 2);
    EXPECT_EQ(defaults, 1);

    int later = 0;
    const int second = keys.addListener([&](KeyDownEvent&) { ++later; });
    keys.removeListener(id);
    keys.keyDown(Qt::Key_Back);
    // The remaining listener does not cancel, so the default action runs again.
    EXPECT_EQ(defaults, 2);
    EXPECT_EQ(later, 1);

    // The oldest listener may keep a press to itself.
    keys.removeListener(second);
    keys.addListener([&](KeyDownEvent& e) {
        e.preventDefault();
        e.stopImmediatePropagation();
    });
    // Added later and so called later; the stop in the first listener keeps the press from it.
    keys.addListener([&](KeyDownEvent&) { ++later; });
    keys.keyDown(Qt::Key_Back);
    EXPECT_EQ(later, 1);
    EXPECT_EQ(defaults, 2);
}

namespace {
// An item that counts the Escape presses it sees and takes them while `takes`.
class EscapeTaker : public QQuickItem {
public:
    bool takes = true;
    int seen = 0;

protected:
    void keyPressEvent(QKeyEvent* event) override {
        // Other keys are ignored so that they travel on from this item.
        if (event->key() != Qt::Key_Escape) return event->ignore();
        ++seen;
        event->setAccepted(takes);
    }
};
} // namespace

TEST(KeyMonitor, EscapeIsTheBackKeyOnlyWhenNothingOnTheScreenTakesIt) {
    QQuickWindow window;
    window.resize(100, 100);
    auto* taker = new EscapeTaker;
    taker->setParent(window.contentItem()); // owned, so it goes with the window
    taker->setParentItem(window.contentItem());
    window.show();
    // Key events go to the item with focus, so without this the taker would see nothing.
    taker->forceActiveFocus();
    int defaults = 0, heard = 0;
    KeyMonitor keys([&] { ++defaults; });
    keys.addListener([&](KeyDownEvent& e) {
        ++heard;
        e.preventDefault();
    });

    QTest::keyClick(&window, Qt::Key_Escape);
    EXPECT_EQ(taker->seen, 1) << "the screen hears it once";
    EXPECT_EQ(heard, 0) << "taken on the screen, it is no back key";
    EXPECT_EQ(defaults, 0);

    // The item still sees the press but leaves it unaccepted, which is what lets the monitor hear
    // it.
    taker->takes = false;
    QTest::keyClick(&window, Qt::Key_Escape);
    EXPECT_EQ(taker->seen, 2);
    EXPECT_EQ(heard, 1) << "left alone, it asks the listeners";

    QTest::keyClick(&window, Qt::Key_A);
    EXPECT_EQ(heard, 2) << "other keys reach the listeners as before";
    taker->setFocus(false);
    QTest::keyClick(&window, Qt::Key_Escape);
    EXPECT_EQ(heard, 3) << "with no focused item too";
}
