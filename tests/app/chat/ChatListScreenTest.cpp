/*
 * Joins the whole client to a scripted class and checks the chat list as a user meets it: by taps,
 * drags, row items and pixels. SetUp carries the join through until the waiting view has gone.
 * From then on receive sends frames from the server and returns once the newest message is both in
 * the chat store and in a row of the list. The two are matched by stamp, which rises by one with
 * each message. Most geometry comes from QML items looked up by object name.
 */
#include "app/view/MainRoomView.h"
#include "app/view/TopView.h"
#include "app/view/WaitingView.h"
#include "app/view/chat/ChatOutputView.h"
#include "app/view/chat/ChatRowText.h"
#include "lib/events/TopStatusContainerEvent.h"
#include "lib/model/IChatModel.h"
#include "platform/Invocation.h"
#include "platform/media/IMediaDevices.h"
#include "platform/media/IMediaFactory.h"
#include "platform/media/MediaNotices.h"
#include "support/ClientHarness.h"
#include "support/FakedOutside.h"
#include "support/Fingers.h"
#include "support/LoginFakes.h"
#include "support/NoOutsideNetwork.h"
#include "support/Pixels.h"
#include "support/SessionContext.h"
#include "support/Spin.h"
#include "support/classroom/ClassroomFrameWriter.h"
#include "support/classroom/ClassroomScenario.h"
#include "support/classroom/ScriptedClassroomServer.h"
#include "support/media/FakeMediaConnection.h"
#include "support/media/FakeMediaDevices.h"

#include <QQuickItem>
#include <gtest/gtest.h>

using namespace vexa;
using namespace vexa::test;

namespace {

constexpr int OWN_ID = 3001;
constexpr int TEACHER_ID = 1001;

// Builds one chat message as the server would send it. The order of the writes is the layout of
// the body, so a swapped pair would be read as other fields. The stamp travels as decimal text,
// not as a number.
QByteArray chatFrame(int from, const QString& nick, const QString& content, qint64 stamp) {
    ClassroomFrameWriter body;
    body.i32(from).i32(0).utf(nick).utf(content).i32(0).utf(QString::number(stamp));
    return ClassroomFrameWriter::command(5, 1, from, 1, body.bytes(), 2);
}

QString words(int i) {
    return QStringLiteral("<font face='宋体' color='#333333' size='24'>line %1</font>").arg(i);
}

// The whole client joined to the scripted class as the member 3001, in portrait: the chat list fills
// the chat panel above the bar.
class ChatListScreen : public testing::Test, protected FakedOutside {
protected:
    void SetUp() override {
        client = startClient();
        ASSERT_TRUE(server.listening());
        auto scenario = ClassroomScenario::standardClass();
        // Added before serveClass is given the scenario, and with the same id as user_id in the
        // address below, so that the client joins as a member the class knows.
        scenario.users << ClassroomUser::member(OWN_ID, QStringLiteral("student"), QStringLiteral("学生"),
                                                4 | 2);
        server.serveClass(scenario);
        // The port is filled in from the server, as it is known only once the server is listening.
        const QString url =
            QStringLiteral("vexaapp://sessionId=305&sessionName=Demo&user_id=3001&user_name=student&role=1"
                           "&token=dG9rZW4=&seesionStartTime=1700000000000&seesionEndTime=1700003600000"
                           "&audioFMS_url=rtmp://127.0.0.1:1/live&videoFMS_url=rtmp://127.0.0.1:1/live"
                           "&remote_url=127.0.0.1&remote_port=%1&language_name=cn")
                .arg(server.port());
        client->context().injector().getInstance<platform::Invocation>()->invoke({url});
        // The test itself plays the media side: it waits until the client has made at least two
        // connections, then reports success on each of them.
        ASSERT_TRUE(spinUntil([&] { return media->connections.size() >= 2; }));
        for (auto* c : media->connections)
            c->emitStatus(platform::media::ConnectionStatus::Succeeded);
        auto* waiting = client->findView<app::WaitingView>();
        ASSERT_TRUE(waiting);
        // The tests tap and grab the window, so the waiting view has to be out of the way before
        // they begin.
        ASSERT_TRUE(spinUntil([&] { return !waiting->isVisible(); }));
        room = client->findView<app::MainRoomView>();
        ASSERT_TRUE(room);
        list = room->chatList();
        listView = find(list, QStringLiteral("chatList"));
        ASSERT_TRUE(listView);
    }
    void TearDown() override {
        // The client goes first, while the server and the fakes it uses still exist.
        client.reset();
        keepOutsideAddressesOnLoopback();
    }

    // Searches depth first through the visual children, which include the rows a list view makes.
    // A hidden item is skipped with all that lies under it, so a name that exists only in a hidden
    // part gives null.
    static QQuickItem* find(QQuickItem* under, const QString& name) {
        for (QQuickItem* child : under->childItems()) {
            if (!child->isVisible()) continue;
            if (child->objectName() == name) return child;
            if (QQuickItem* deeper = find(child, name)) return deeper;
        }
        return nullptr;
    }
    // The scene rectangle, widened to whole pixels so that it can be used for taps and for reading
    // a grabbed picture. A null item gives an empty rectangle.
    static QRect rectOf(const QQuickItem* item) {
        return item ? item->mapRectToScene(item->boundingRect()).toAlignedRect() : QRect();
    }
    // Null when the view has no item for that row at the moment: a list view makes items only for
    // rows in or near sight. Callers have to check.
    QQuickItem* rowAt(int index) const {
        QQuickItem* row = nullptr;
        QMetaObject::invokeMethod(listView, "itemAtIndex", Q_RETURN_ARG(QQuickItem*, row), Q_ARG(int, index));
        return row;
    }
    app::ChatRowText* textAt(int index) const {
        QQuickItem* row = rowAt(index);
        return row ? qobject_cast<app::ChatRowText*>(find(row, QStringLiteral("content"))) : nullptr;
    }
    // Sends the messages from the teacher and waits until the newest is the list's last row.
    void receive(const QStringList& contents) {
        // All the messages are joined into one send, so that they reach the client as a burst.
        QByteArray frames;
        for (const QString& content : contents)
            frames += chatFrame(TEACHER_ID, QStringLiteral("王老师"), content, ++stamp);
        server.send(frames);
        const auto store = client->context().injector().getInstance<lib::IChatModel>();
        // The empty check guards last(). Earlier messages have smaller stamps, so an old last
        // message cannot end the wait: after three messages from the start value, only the stamp
        // ending in 003 will do. The row check adds that the view has caught up with the model.
        ASSERT_TRUE(spinUntil([&] {
            return !store->getAllChats().isEmpty() &&
                   qint64(store->getAllChats().last()->timeStamp) == stamp &&
                   rowAt(list->model().count() - 1) != nullptr;
        }));
        drainEvents();
    }
    // Row texts the list holds, shown or waiting in its pool for reuse.
    static int rowTexts(QQuickItem* under) {
        // Unlike find, this also goes into hidden items, as otherwise the pooled texts would be
        // missed.
        int n = qobject_cast<app::ChatRowText*>(under) ? 1 : 0;
        for (QQuickItem* child : under->childItems())
            n += rowTexts(child);
        return n;
    }
    QImage grab(const QString& savedAs) {
        drainEvents();
        QImage shot = client->grab();
        pixels::save(shot, savedAs);
        return shot;
    }

    ScriptedClassroomServer server;
    std::unique_ptr<ClientHarness> client;
    app::MainRoomView* room = nullptr;
    app::ChatOutputView* list = nullptr;
    QQuickItem* listView = nullptr;
    // Milliseconds, raised by receive before each message. The fixture is made anew for each test,
    // so the count starts again there.
    qint64 stamp = 1'700'000'000'000;
};

TEST_F(ChatListScreen, ATapOnTheListIsTheScreensTapAndADragScrollsTheList) {
    QStringList lines;
    for (int i = 0; i < 15; ++i)
        lines << words(i);
    receive(lines);
    EventRecorder topBar(client->context().bus(), {lib::TopStatusContainerEvent::SHOW_TOPVIEW,
                                                   lib::TopStatusContainerEvent::HIDE_TOPVIEW});
    const QRect area = rectOf(listView);
    ASSERT_FALSE(area.isEmpty());
    // The end position is kept as the mark that the drag is measured against.
    const qreal atEnd = listView->property("contentY").toReal();
    EXPECT_GT(atEnd, 0) << "the newest row in sight at the bottom of a full list";

    auto* bar = client->findView<app::TopView>();
    ASSERT_TRUE(bar);
    // The bar's first state is read and not assumed, and the expected order of events is built
    // from it: hide then show if it was up, show then hide if it was not.
    const bool shownAtFirst = bar->isShowing();
    client->tapAt(area.center());
    ASSERT_TRUE(spinUntil([&] {
        // Waiting for the final opacity as well as the flag puts the second tap after the slide
        // has ended.
        return bar->isShowing() != shownAtFirst && bar->opacity() == (shownAtFirst ? 0 : 1);
    })) << "the top bar slides";
    client->tapAt(area.center() + QPoint(0, 40));
    ASSERT_TRUE(spinUntil([&] { return bar->opacity() == (shownAtFirst ? 1 : 0); }));
    const QString show = lib::TopStatusContainerEvent::SHOW_TOPVIEW,
                  hide = lib::TopStatusContainerEvent::HIDE_TOPVIEW;
    EXPECT_EQ(topBar.types(), shownAtFirst ? QStringList({hide, show}) : QStringList({show, hide}))
        << "each tap on the chat list toggles the top bar";

    // Drops the two taps' events, so that whatever is recorded next comes from the drag.
    topBar.clear();
    // The finger moves down 200 px and the content follows it, so contentY falls. Only 50 px are
    // asked for, which leaves room for the distance a drag needs before it starts scrolling.
    dragAcross(client->window, area.center() - QPoint(0, 100), area.center() + QPoint(0, 100));
    ASSERT_TRUE(spinUntil([&] { return listView->property("contentY").toReal() < atEnd - 50; }))
        << "a drag down the list scrolls back to older rows";
    EXPECT_TRUE(topBar.events.empty()) << "a drag is no tap";
    grab(QStringLiteral("chat-list-scrolled.png"));
}

TEST_F(ChatListScreen, AHostileFontSizeStaysReadableAndNoRowHidesTheList) {
    // Two hundred lines in one message, far more than the list can show, to test the limit on row
    // height.
    QString tall = QStringLiteral("<font size='24'>");
    for (int i = 0; i < 200; ++i)
        tall += QStringLiteral("tall %1<br>").arg(i);
    receive({words(1), QStringLiteral("<font size='200' color='#333333'>WWW</font>"), tall, words(2)});
    const QImage shot = grab(QStringLiteral("chat-hostile-font-size.png"));
    const QRect area = rectOf(listView);
    // Rows: the time row, line 1, the hostile line, the tall message, line 2.
    ASSERT_EQ(list->model().count(), 5);
    app::ChatRowText* hostile = textAt(2);
    ASSERT_TRUE(hostile);
    const QRect glyphs = rectOf(hostile);
    // The dark pixels of "WWW": at most the readable bound, not 200 px.
    int top = INT_MAX, bottom = -1;
    // Finds the top and bottom pixel rows that hold ink. The text colour #333333 has a lightness
    // of 51 and the ground about 248, so a limit of 120 parts them; pixels outside the picture are
    // skipped.
    for (int y = glyphs.top(); y <= glyphs.bottom(); ++y)
        for (int x = glyphs.left(); x <= glyphs.right(); ++x)
            if (shot.rect().contains(x, y) && QColor(shot.pixel(x, y)).lightness() < 120) {
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
    // With no dark pixel, bottom is still -1 and top is INT_MAX, so the test ends here before a
    // height is worked out from them.
    ASSERT_GE(bottom, 0) << "the hostile line is drawn";
    // Both end rows count, hence the 1: ink from row 100 to row 125 is 26 px high.
    EXPECT_LE(bottom - top + 1, 40) << "drawn at most 36 px high";
    EXPECT_GE(bottom - top + 1, 20) << "and still in large letters";
    for (int i = 0; i < list->model().count(); ++i) {
        QQuickItem* row = rowAt(i);
        // Rows without an item are passed over. The half is a whole-number division, 701 / 2
        // giving 350, and the extra 1 takes up such rounding.
        if (row) EXPECT_LE(row->height(), area.height() / 2 + 1) << "row " << i;
    }
    // The newest line is in sight beside the tall message, which could have filled the list.
    QQuickItem* newest = rowAt(4);
    ASSERT_TRUE(newest);
    const QRect newestText = rectOf(find(newest, QStringLiteral("content")));
    EXPECT_TRUE(area.contains(newestText)) << "the newest row is on the screen";
    EXPECT_TRUE(pixels::differsFromBackground(shot, newestText, QColor(0xf7f9fa), 0.01));
}

TEST_F(ChatListScreen, ABurstLaysOutOnlyTheRowsItShowsWithRowsThatAreReused) {
    receive({words(0)});
    // A running total, so the figure before the burst is taken off afterwards. The 3000 messages
    // may add fewer than 3000 / 5 = 600 layouts.
    const int before = app::ChatRowText::layoutCount();
    QStringList burst;
    for (int i = 1; i <= 3000; ++i)
        burst << words(i);
    receive(burst);
    grab(QStringLiteral("chat-after-burst.png"));
    // The model keeps 20 rows however many messages came, so index 19 is the newest.
    ASSERT_EQ(list->model().count(), 20);
    EXPECT_EQ(textAt(19)->realText(), QStringLiteral("line 3000"));
    // Only rows that came into sight were laid out (the burst arrives in a few reads, each drawn),
    // never a row per message, nor the shown rows again for each message.
    EXPECT_LT(app::ChatRowText::layoutCount() - before, 3000 / 5);
    // Counts texts in use and in the pool: at most 40 for a model of 20 rows.
    EXPECT_LE(rowTexts(listView), 2 * 20) << "rows are reused, not piled up";
}

} // namespace

// A full list wears the vertical scroll bar's skin at its right edge (its thumb shows while the list
// moves).
TEST_F(ChatListScreen, AFullListWearsTheScrollBarSkinAtItsRightEdge) {
    QStringList lines;
    for (int i = 0; i < 15; ++i)
        lines << words(i);
    receive(lines);
    // find passes over hidden items, so the bar itself has to be visible even while its thumb is
    // not.
    QQuickItem* bar = find(listView, QStringLiteral("chatScrollBar"));
    ASSERT_NE(bar, nullptr) << "the list has the skin's scroll bar";
    const QRect area = rectOf(listView);
    const QRect box = rectOf(bar);
    EXPECT_EQ(box.width(), 13);
    // QRect::right() is left + width - 1 on both sides, so equal values mean the two share their
    // last pixel column.
    EXPECT_EQ(box.right(), area.right());
    EXPECT_NE(find(bar, QStringLiteral("track")), nullptr);
    // The share of the content that is in sight: a list four times as long as its box would give
    // 0.25, and one that fits gives 1.
    const qreal size = bar->property("size").toReal();
    EXPECT_GT(size, 0);
    EXPECT_LT(size, 1) << "the bar tells the list is longer than its box";
}
