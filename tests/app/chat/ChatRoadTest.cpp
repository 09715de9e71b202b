/*
 * Drives the chat list and the input bar end to end: taps, keys and drags go into a window, frames
 * travel over a local socket to a scripted server, and results are read from those frames, the
 * list's rows and grabbed pixels. The tests share the ChatRoad fixture, which wires the session,
 * puts both views in the scene and connects before a test body starts. Messages come in through
 * chatFrame and server.send, so a test spins the event loop until the rows are there before it
 * looks at them. Controls and rows are found by object name among visible items, so a hidden
 * control counts as absent.
 */
#include "app/controller/BootstrapCommands.h"
#include "app/controller/BootstrapModels.h"
#include "app/controller/BootstrapViewMediator.h"
#include "app/view/chat/ChatInputView.h"
#include "app/view/chat/ChatOutputView.h"
#include "app/view/chat/ChatRowText.h"
#include "app/view/chat/ChatSmileView.h"
#include "app/view/richtext/RichTextEx.h"
#include "app/view/richtext/RichTextField.h"
#include "app/view/richtext/RichTextInput.h"
#include "framework/MediatorMap.h"
#include "lib/controller/LibBootstrapClasses.h"
#include "lib/events/ChatInputPanelEvent.h"
#include "lib/events/ChatOutPanelEvent.h"
#include "lib/events/RootEvent.h"
#include "lib/model/IChatModel.h"
#include "lib/model/IRoomModel.h"
#include "lib/model/IUserModel.h"
#include "lib/model/vo/RoomVO.h"
#include "lib/model/vo/UserVO.h"
#include "lib/service/parse/ParseUtils.h"
#include "lib/service/socket/ISocketService.h"
#include "lib/utils/SmileyDataHelper.h"
#include "platform/input/SwipeGestures.h"
#include "platform/loader/AssetLocator.h"
#include "support/Fingers.h"
#include "support/Pixels.h"
#include "support/QtPrinters.h"
#include "support/SessionContext.h"
#include "support/ShippedTexts.h"
#include "support/Spin.h"
#include "support/classroom/ClassroomFrameWriter.h"
#include "support/classroom/ScriptedClassroomServer.h"

#include <QFile>
#include <QQmlEngine>
#include <QQuickWindow>
#include <QTest>
#include <gtest/gtest.h>

using namespace vexa;
using namespace vexa::lib;
using namespace vexa::test;

namespace {

// SetUp registers these three ids as users of room 1, so a frame sent under one of them comes from
// a known member.
constexpr int OWN_ID = 3001;
constexpr int STUDENT_ID = 3002;
constexpr int TEACHER_ID = 1001;
// One text has three uses here: it stands for the smiley inside a message, it is the object name
// of the smiley's picker cell, and realText gives it back for the drawn icon.
const QString SMILE = QStringLiteral("发送表情：微笑");

// A file that cannot be opened gives an empty document and no failure at this point.
QDomDocument shipped(const char* name) {
    QFile f(QStringLiteral(VEXA_SOURCE_DIR "/assets/") + name);
    QDomDocument doc;
    if (f.open(QIODevice::ReadOnly)) doc.setContent(&f);
    return doc;
}

// A chat body as the server relays it: sender, target, nick name, content, kind, time stamp text.
QByteArray chatFrame(int from, const QString& nick, const QString& content, qint64 stamp, int type = 0) {
    // The order of these calls is the wire order of the body. The target is fixed at 0, and the
    // stamp goes out as decimal text, so 1'700'000'000'000 is sent as the string "1700000000000".
    ClassroomFrameWriter body;
    body.i32(from).i32(0).utf(nick).utf(content).i32(type).utf(QString::number(stamp));
    // The sender's id is passed here as well as in the body. 5 and 1 are the same pair by which
    // the tests ask the server for the client's chat frames.
    return ClassroomFrameWriter::command(5, 1, from, 1, body.bytes(), 2);
}

// The client's command table, models and chat views in an offscreen window, over the real socket,
// against the scripted classroom server: the own member 3001 in the main room, whose host is the
// teacher 1001; a student 3002 sits there too. The list fills the top, the bar sits at the bottom.
class ChatRoad : public testing::Test {
protected:
    void SetUp() override {
        // A fatal failure in SetUp makes gtest skip the test body but still run TearDown, so
        // TearDown has to cope with a fixture that is only partly built.
        ASSERT_TRUE(server.listening());
        platform::AssetLocator::setAssetsDirOverride({});
        loadShippedTexts();
        // The smiley data is held process-wide, so it is reset before loading and again in
        // TearDown; otherwise one test's data would still be there in the next.
        SmileyDataHelper::resetForTest();
        SmileyDataHelper::getInstance().initData(shipped("smiley.xml"), shipped("magicSmiley.xml"));
        SmileyDataHelper::initSmileyDatas();
        // The models are mapped before anything below asks the injector for IUserModel, IRoomModel
        // or ISocketService.
        LibBootstrapClasses::run(ctx.injector);
        app::BootstrapModels::run(ctx.injector);
        app::BootstrapCommands::run(ctx.commands);
        // The fixed time equals the stamp of the first message in each test, so nothing here
        // depends on the day the tests run. The source is static and is cleared in TearDown.
        ParseUtils::setTimeSource([] { return qint64(1'700'000'000'000); });

        auto users = ctx.injector.getInstance<IUserModel>();
        // The record with id, room and role is attached before addUser, so the model receives a
        // user that already has its id. The user is returned so that one of them can be made the
        // own member.
        const auto add = [&](int id, int role, const QString& nick) {
            auto user = users->createUser(role);
            auto vo = std::make_shared<UserVO>();
            vo->userId = id;
            vo->roomId = 1;
            vo->role = role;
            vo->nickName = nick;
            user->setUservo(vo);
            users->addUser(user);
            return user;
        };
        users->setUserself(add(OWN_ID, 1, QStringLiteral("学生")));
        add(TEACHER_ID, 0, QStringLiteral("王老师"));
        // This nick holds literal markup characters, and the smiley test expects the name label to
        // keep them as they are.
        add(STUDENT_ID, 1, QStringLiteral("<b>小明</b>"));
        auto room = std::make_shared<RoomVO>();
        room->roomId = 1;
        // The teacher is the host of the room the own member is in, which is what the only-teacher
        // filter needs to pick this teacher's messages.
        room->hosterId = TEACHER_ID;
        ctx.injector.getInstance<IRoomModel>()->addRoom(room);

        fw::View::setQmlEngine(&engine);
        // A look that fails to load would otherwise show up only as a control that cannot be
        // found; here it fails the test with the loader's own errors.
        fw::View::setLookFailureHandler([](const QString& url, const QString& errors) {
            ADD_FAILURE() << "look " << url.toStdString() << " failed: " << errors.toStdString();
        });
        // The pixel checks that compare against Qt::white rely on this background.
        window.setColor(Qt::white);
        window.resize(540, 960);
        // The test keeps its own pointer to the object it maps for the mediators, so a listener
        // added by a test hears the same swipes as they do.
        swipes = std::make_shared<platform::SwipeGestures>(&window);
        ctx.injector.mapValue<platform::ISwipeGestures>(swipes);
        map = std::make_unique<fw::MediatorMap>(window.contentItem(), ctx.injector);
        app::BootstrapViewMediator::run(*map);
        // Views enter the scene after they are whole, so their looks and mediators come.
        list = new app::ChatOutputView;
        list->setSize(QSizeF(540, 560));
        list->setParentItem(window.contentItem());
        bar = new app::ChatInputView;
        bar->setWidth(540);
        bar->setParentItem(window.contentItem());
        // The bar grows when the picker opens, so it is put back on the bottom edge at each change
        // of its implicit height. In a 960 px window a bar 100 px high stands at y = 860.
        const auto place = [this] { bar->setY(window.height() - bar->implicitHeight()); };
        QObject::connect(bar, &QQuickItem::implicitHeightChanged, bar, place);
        place();
        window.show();
        // Both events go out after the views have entered the scene, so that their mediators are
        // already there.
        ctx.bus.dispatchEvent(ChatInputPanelEvent(ChatInputPanelEvent::INIT_SMILE_XML));
        ctx.bus.dispatchEvent(ChatOutPanelEvent(ChatOutPanelEvent::INIT_LAGEVAGE));
        ctx.injector.getInstance<ISocketService>()->connect(QStringLiteral("127.0.0.1"), server.port());
        // The client and the server live in this one process, so the wait has to run the event
        // loop. Once it holds, a test may send frames at once.
        ASSERT_TRUE(spinUntil([&] { return server.clientConnected(); }));
    }
    // The views go first, while the mediator map is still alive, then the map, and last the static
    // hooks that would otherwise reach into the next test.
    void TearDown() override {
        delete bar;
        delete list;
        window.grabWindow(); // the scene graph lets go of the removed items' nodes
        map.reset();
        fw::View::setLookFailureHandler({});
        // The engine is a member of the fixture and dies with it, so the static pointer must be
        // dropped before that.
        fw::View::setQmlEngine(nullptr);
        ParseUtils::setTimeSource({});
        SmileyDataHelper::resetForTest();
    }

    // The search is depth first and returns the first match in child order. An invisible item ends
    // its whole branch, so a name repeated in several rows, such as nameLabel, has to be looked up
    // from its own row.
    QQuickItem* find(QQuickItem* item, const QString& name) const {
        if (!item || !item->isVisible()) return nullptr;
        if (item->objectName() == name) return item;
        for (QQuickItem* child : item->childItems())
            if (QQuickItem* found = find(child, name)) return found;
        return nullptr;
    }
    // Scene coordinates are window coordinates, so the result serves both clicks and screenshots.
    // Fractions are rounded outwards: an item from x = 10.4 to 15.6 gives pixels 10 up to 16. No
    // item gives a null rectangle.
    QRect rectOf(QQuickItem* item) const {
        return item ? item->mapRectToScene(item->boundingRect()).toAlignedRect() : QRect();
    }
    QRect rectOf(const QString& name) const { return rectOf(find(window.contentItem(), name)); }
    void tap(const QString& name) {
        const QRect box = rectOf(name);
        // A fatal assertion leaves only this helper. No click is made, and the calling test runs
        // on to its own checks.
        ASSERT_FALSE(box.isEmpty()) << name.toStdString() << " is not on the screen";
        QTest::mouseClick(&window, Qt::LeftButton, Qt::NoModifier, box.center());
    }
    // The drawn chat rows, oldest first (the list's delegates for its chat rows).
    QList<QQuickItem*> chatRows() const { return rowsOf(app::IChatOutputView::RowKind::Chat); }
    // Model rows are matched with the list's live items, so a row counts only when it is both in
    // the model and created by the view. With a time row at index 0 and a message at index 1,
    // asking for Chat gives the item of index 1 alone.
    QList<QQuickItem*> rowsOf(app::IChatOutputView::RowKind kind) const {
        QList<QQuickItem*> out;
        QQuickItem* view = find(list, QStringLiteral("chatList"));
        if (!view) return out;
        for (int i = 0; i < list->model().count(); ++i) {
            if (list->model().at(i).kind != kind) continue;
            QQuickItem* row = nullptr;
            // The view is known here only as a QQuickItem, so its method is called by name. An
            // index without a live item leaves row null, and that row is left out of the result.
            QMetaObject::invokeMethod(view, "itemAtIndex", Q_RETURN_ARG(QQuickItem*, row), Q_ARG(int, i));
            if (row) out.append(row);
        }
        return out;
    }
    // Null comes back when the row has no visible content item of this type, so the tests assert
    // the result before they use it.
    app::ChatRowText* textOf(QQuickItem* row) const {
        return qobject_cast<app::ChatRowText*>(find(row, QStringLiteral("content")));
    }
    static int senderOf(QQuickItem* row) { return row->property("userId").toInt(); }
    // Pending events run first, so that changes still waiting in the queue are in the picture.
    QImage grab() {
        drainEvents();
        return window.grabWindow();
    }

    void drag(QPoint from, QPoint to) { test::dragAcross(window, from, to); }

    // Members are destroyed in reverse order: the window goes before the engine, and ctx, whose
    // injector the map was built with, goes last.
    SessionContext ctx;
    ScriptedClassroomServer server;
    QQmlEngine engine;
    QQuickWindow window;
    std::shared_ptr<platform::SwipeGestures> swipes;
    std::unique_ptr<fw::MediatorMap> map;
    // Setting a parent item does not give ownership, so TearDown deletes both views. They start as
    // null because SetUp can stop before it makes them, and deleting null does nothing.
    app::ChatOutputView* list = nullptr;
    app::ChatInputView* bar = nullptr;
};

TEST_F(ChatRoad, ATypedMessageGoesOutAndShowsOnlyWhenTheServerSendsItBack) {
    EXPECT_TRUE(pixels::differsFromBackground(grab(), rectOf(QStringLiteral("btnSay")), QColor(Qt::white)));
    EXPECT_FALSE(rectOf(QStringLiteral("outViewLabel")).isEmpty()) << "the empty list says so";
    tap(QStringLiteral("btnSay"));
    ASSERT_TRUE(bar->inputVisible());
    // Key clicks go to the window and from there to the focused item, so without focus in the
    // field the letters below would be lost.
    ASSERT_TRUE(bar->richTextEx()->textField()->hasActiveFocus());
    for (char c : QByteArray("hi <you> www.a.cn"))
        QTest::keyClick(&window, c);
    EXPECT_EQ(bar->realText(), QStringLiteral("hi <you> www.a.cn"));
    pixels::save(grab(), QStringLiteral("chat-typing.png"));
    tap(QStringLiteral("btnSend"));

    ASSERT_TRUE(spinUntil([&] { return server.framesOf(5, 1).size() == 1; }));
    const ReceivedFrame sent = server.framesOf(5, 1).first();
    // Rule 2 sends the message to the whole classroom including its sender, which is why the own
    // row can wait for the server's copy.
    EXPECT_EQ(sent.header.forwardType, 2);
    EXPECT_EQ(sent.header.userId, OWN_ID);
    EXPECT_EQ(sent.header.roomId, 1);
    EXPECT_TRUE(sent.bodyComplete);
    const QString html = QStringLiteral(
        "<font face='宋体' color='#333333' size='12'>hi &lt;you&gt; </font>"
        "<font face='Microsoft YaHei,微软雅黑,tahoma,Arial,SimSun' color='#0066ff' size='24'><u><a "
        "target='_blank' href='http://www.a.cn'>www.a.cn</a></u></font>");
    EXPECT_EQ(sent.fields.value(QStringLiteral("content")).toString(), html);
    EXPECT_EQ(sent.fields.value(QStringLiteral("nickName")).toString(), QStringLiteral("学生"));
    EXPECT_EQ(sent.fields.value(QStringLiteral("contentType")).toInt(), 0);
    EXPECT_TRUE(bar->buttonsVisible()) << "the button row is back after sending";
    EXPECT_TRUE(bar->realText().isEmpty());

    // Running the queue gives a row added too early the chance to appear; without this the zero
    // below would prove little.
    drainEvents();
    EXPECT_EQ(list->model().count(), 0) << "nothing is shown before the server's copy";
    EXPECT_TRUE(ctx.injector.getInstance<IChatModel>()->getAllChats().isEmpty());

    // The test plays the relay itself by sending the captured content back under the own id.
    server.send(chatFrame(OWN_ID, QStringLiteral("学生"), html, 1'700'000'000'000));
    ASSERT_TRUE(spinUntil([&] { return chatRows().size() == 1; }));
    EXPECT_EQ(list->model().count(), 2) << "a time row before the first message";
    const QImage shot = grab();
    pixels::save(shot, QStringLiteral("chat-echoed.png"));
    QQuickItem* row = chatRows().first();
    ASSERT_TRUE(textOf(row));
    EXPECT_EQ(textOf(row)->realText(), QStringLiteral("hi <you> www.a.cn"));
    // Letters cover only a part of their label's box, so a share above 2% of the wanted colour is
    // enough.
    EXPECT_GT(pixels::shareOf(shot, rectOf(find(row, QStringLiteral("nameLabel"))), QColor(0x08BEFA), 40),
              0.02)
        << "the member's name in the member colour";
    EXPECT_TRUE(pixels::differsFromBackground(shot, rectOf(textOf(row)), QColor(Qt::white), 0.01));
    EXPECT_FALSE(rectOf(QStringLiteral("outViewLabel")).isValid() &&
                 find(window.contentItem(), "outViewLabel"));
}

TEST_F(ChatRoad, EnterSendsTheTypedTextWithoutAKeyboardNotice) {
    // The recorder starts before the first tap, so the notice of the say button is counted too.
    EventRecorder keyboard(ctx.bus, {RootEvent::SOFTKEYBOARD});
    tap(QStringLiteral("btnSay"));
    for (char c : QByteArray("ok"))
        QTest::keyClick(&window, c);
    QTest::keyClick(&window, Qt::Key_Return);
    ASSERT_TRUE(spinUntil([&] { return server.framesOf(5, 1).size() == 1; }));
    EXPECT_EQ(server.framesOf(5, 1).first().fields.value(QStringLiteral("content")).toString(),
              QStringLiteral("<font face='宋体' color='#333333' size='12'>ok</font>"));
    EXPECT_TRUE(bar->buttonsVisible());
    // Up for the say button; Enter itself raises no keyboard notice (the room screen's Enter key lowers it).
    EXPECT_EQ(keyboard.count(RootEvent::SOFTKEYBOARD), 1);
}

TEST_F(ChatRoad, TheTeachersSmileyShowsAsItsIconAndAHostileMessageAsPlainText) {
    // The smiley travels as plain text after the font tag. The row draws an icon for it, while
    // realText still returns the text.
    server.send(chatFrame(TEACHER_ID, QStringLiteral("王老师"),
                          QStringLiteral("<font color='#333333' size='12'>好</font>") + SMILE,
                          1'700'000'000'000));
    server.send(chatFrame(STUDENT_ID, QStringLiteral("<b>小明</b>"),
                          QStringLiteral("<img src='http://127.0.0.1:1/x.png'><script>alert(1)</script>"
                                         "<b>bold</b>&lt;i&gt;<a href='javascript:alert(2)'>go</a>"),
                          1'700'000'001'000));
    ASSERT_TRUE(spinUntil([&] { return chatRows().size() == 2; }));
    QQuickItem* teacher = chatRows()[0];
    QQuickItem* hostile = chatRows()[1];
    ASSERT_TRUE(textOf(teacher) && textOf(hostile));
    ASSERT_EQ(textOf(teacher)->icons().size(), 1);
    // The grab has to come before the check of frames(), because an icon decodes its frames when
    // it is first drawn.
    const QImage shot = grab();
    pixels::save(shot, QStringLiteral("chat-teacher-smiley.png"));
    ASSERT_TRUE(textOf(teacher)->icons().first()->frames()) << "its frames were decoded when first drawn";
    const QRect icon = rectOf(textOf(teacher)->icons().first());
    EXPECT_TRUE(pixels::differsFromBackground(shot, icon, QColor(Qt::white), 0.2)) << "the smiley is drawn";
    EXPECT_GT(pixels::shareOf(shot, rectOf(find(teacher, QStringLiteral("nameLabel"))), QColor(0xFF0000), 40),
              0.02)
        << "the teacher's name in red";
    EXPECT_GT(pixels::shareOf(shot, rectOf(find(teacher, QStringLiteral("headImg"))), QColor(0x4A7FB0), 20),
              0.2)
        << "the default head picture of a sender with no photo yet";
    EXPECT_EQ(textOf(teacher)->realText(), QStringLiteral("好") + SMILE);

    // The image and the script go together with what is inside them, the bold tag and the link
    // leave their text, and the references turn into the characters <i>. What remains is "bold",
    // "<i>" and "go".
    EXPECT_EQ(textOf(hostile)->realText(), QStringLiteral("bold<i>go"));
    // The document's markup is searched as well, because realText would not show a kept image tag
    // or a link's target.
    const QString shown = textOf(hostile)->document()->toHtml();
    EXPECT_FALSE(shown.contains(QStringLiteral("<img"))) << shown.toStdString();
    EXPECT_FALSE(shown.contains(QStringLiteral("javascript"))) << shown.toStdString();
    EXPECT_EQ(textOf(hostile)->iconCount(), 0);
    auto* name = qobject_cast<QQuickItem*>(find(hostile, QStringLiteral("nameLabel")));
    ASSERT_TRUE(name);
    EXPECT_EQ(name->property("text").toString(), QStringLiteral("<b>小明</b>")) << "the name shows as itself";
}

TEST_F(ChatRoad, TheAssistantsThanksAndTheMarkerConfirmationAreSystemRowsThatTheFilterShowsAgain) {
    const QString thanks = QStringLiteral("感谢您的金玉良言，塔小沃一定铭记在心！");
    // The last argument is the content kind. For 5 the sent words are replaced by the assistant's
    // thanks; for 4 the marker text goes into a confirmation sentence. Both come under the own id.
    server.send(chatFrame(OWN_ID, QStringLiteral("zhang"), QStringLiteral("my words"), 1'700'000'000'000, 5));
    server.send(chatFrame(OWN_ID, QStringLiteral("学生"), QStringLiteral("#3#"), 1'700'000'001'000, 4));
    // The rows are looked up anew at each call, since the filter refills the list and items held
    // from before may be gone.
    const auto system = [&] { return rowsOf(app::IChatOutputView::RowKind::System); };
    const auto texts = [&] {
        QStringList out;
        // A row without text adds an empty string, so the positions in the result still match the
        // rows.
        for (QQuickItem* row : system())
            out << (textOf(row) ? textOf(row)->realText() : QString());
        return out;
    };
    ASSERT_TRUE(spinUntil([&] { return system().size() == 2; }));
    EXPECT_TRUE(chatRows().isEmpty());
    ASSERT_EQ(texts().size(), 2);
    EXPECT_EQ(texts()[0], thanks);
    EXPECT_TRUE(texts()[1].startsWith(QStringLiteral("塔小沃已帮您记录下#3#标注内容")))
        << texts()[1].toStdString();
    // The filter refills the list from the store, so the replaced text has to be stored for the
    // same rows to come back after the two taps below.
    const QList<ChatVOPtr> stored = ctx.injector.getInstance<IChatModel>()->getAllChats();
    ASSERT_EQ(stored.size(), 2);
    EXPECT_TRUE(stored[0]->content.contains(thanks)) << "the store holds what the row shows";
    const QImage shot = grab();
    pixels::save(shot, QStringLiteral("chat-system-rows.png"));
    for (QQuickItem* row : system())
        EXPECT_TRUE(pixels::differsFromBackground(shot, rectOf(find(row, QStringLiteral("bgRect"))),
                                                  QColor(0xf7, 0xf9, 0xfa), 0.05))
            << "the system row's box is drawn";

    // System rows belong to the sender's id, here 3001, so the filter for the teacher's messages
    // hides them as well. The second tap turns it off again.
    tap(QStringLiteral("btnFilter"));
    ASSERT_TRUE(spinUntil([&] { return system().isEmpty(); })) << "the teacher wrote nothing";
    tap(QStringLiteral("btnFilter"));
    ASSERT_TRUE(spinUntil([&] { return system().size() == 2; }));
    EXPECT_EQ(texts()[0], thanks);
    EXPECT_TRUE(texts()[1].startsWith(QStringLiteral("塔小沃已帮您记录下#3#标注内容")));
}

TEST_F(ChatRoad, TheOnlyTeacherToggleHidesTheStudentsLinesAndBringsThemBack) {
    server.send(chatFrame(STUDENT_ID, QStringLiteral("小明"), QStringLiteral("one"), 1'700'000'000'000));
    server.send(chatFrame(TEACHER_ID, QStringLiteral("王老师"), QStringLiteral("two"), 1'700'000'001'000));
    server.send(chatFrame(OWN_ID, QStringLiteral("学生"), QStringLiteral("three"), 1'700'000'002'000));
    ASSERT_TRUE(spinUntil([&] { return chatRows().size() == 3; }));
    tap(QStringLiteral("btnFilter"));
    ASSERT_TRUE(spinUntil([&] { return chatRows().size() == 1; }));
    EXPECT_EQ(senderOf(chatRows().first()), TEACHER_ID);
    const QImage shot = grab();
    pixels::save(shot, QStringLiteral("chat-only-teacher.png"));
    // Three pixels are taken off each side so that the border does not count: a box of 20 px would
    // be judged by its inner 14.
    EXPECT_TRUE(pixels::isMostly(shot, rectOf(QStringLiteral("toggleBox")).adjusted(3, 3, -3, -3),
                                 QColor(0x1CB0E7), 0.5, 30))
        << "the toggle's box shows it is on";
    tap(QStringLiteral("btnFilter"));
    ASSERT_TRUE(spinUntil([&] { return chatRows().size() == 3; }));
    QList<int> senders;
    for (QQuickItem* row : chatRows())
        senders.append(senderOf(row));
    // The refill keeps the order of arrival, with the teacher's line back between the other two.
    EXPECT_EQ(senders, QList<int>({STUDENT_ID, TEACHER_ID, OWN_ID}));
}

TEST_F(ChatRoad, ThePickerTakesTheKeyboardsPlaceAndItsCellsEditTheInput) {
    EventRecorder keyboard(ctx.bus, {RootEvent::SOFTKEYBOARD});
    tap(QStringLiteral("btnSay"));
    // Opening the picker takes the focus from the field, and that is what lowers the keyboard in
    // its favour.
    tap(QStringLiteral("inputIconGroup"));
    ASSERT_TRUE(bar->smileVisible());
    EXPECT_FALSE(bar->richTextEx()->textField()->hasActiveFocus());
    ASSERT_EQ(bar->chatSmileView()->pageCount(), 7);
    pixels::save(grab(), QStringLiteral("chat-picker-first.png"));
    tap(SMILE);
    tap(SMILE);
    // In realText each smiley counts with its whole text, in getSpirteCount as one. DelSmile takes
    // away one whole smiley, not one character of its text.
    EXPECT_EQ(bar->realText(), SMILE + SMILE);
    EXPECT_EQ(bar->richTextEx()->getSpirteCount(), 2);
    tap(QStringLiteral("DelSmile"));
    EXPECT_EQ(bar->realText(), SMILE);
    EXPECT_EQ(bar->richTextEx()->getSpirteCount(), 1);
    // Pages and dots count from 0, so with 7 pages this is the last one.
    tap(QStringLiteral("pageDot6"));
    EXPECT_EQ(bar->chatSmileView()->currentPage(), 6);
    QQuickItem* strip = find(window.contentItem(), QStringLiteral("facePageGroup"));
    ASSERT_TRUE(strip);
    // currentPage changes at once but the strip slides, so its place has to be waited for: -6 *
    // 540 = -3240.
    ASSERT_TRUE(spinUntil([&] { return strip->x() == -6 * bar->width(); }))
        << "the strip slides to the last page";
    const QImage shot = grab();
    pixels::save(shot, QStringLiteral("chat-picker.png"));
    EXPECT_TRUE(pixels::isMostly(shot, rectOf(QStringLiteral("pageDot6")).adjusted(3, 3, -3, -3),
                                 QColor(0x1CB0E7), 0.6, 30));
    // The recorder listens to SOFTKEYBOARD alone, so each event can be cast to RootEvent. Two
    // entries in all also show that the taps on cells and dots raise no notice.
    QList<bool> notices;
    for (const auto& e : keyboard.events)
        notices.append(static_cast<const RootEvent&>(*e).value.toBool());
    EXPECT_EQ(notices, QList<bool>({true, false})) << "up for the input, down for the picker";
}

TEST_F(ChatRoad, ASwipeOnThePickerTurnsItsPagesAndGoesNoFurtherWhileOtherSwipesReachTheScreen) {
    // What the room screen's swipe handling, which takes every swipe it hears, would be given.
    QList<std::pair<int, int>> screen;
    // This listener stops every swipe it hears. A page that still turns shows that the picker
    // heard the swipe first, and an entry in screen shows that the picker let it through.
    swipes->addSwipeListener([&](platform::ISwipeGestures::Swipe& s) {
        screen.append({s.offsetX(), s.offsetY()});
        s.stopImmediatePropagation();
    });
    EXPECT_TRUE(swipes->gestureInputMode()) << "the picker turns gesture input on";
    tap(QStringLiteral("btnSay"));
    tap(QStringLiteral("inputIconGroup"));
    ASSERT_TRUE(bar->smileVisible());
    app::ChatSmileView* picker = bar->chatSmileView();
    QQuickItem* strip = find(window.contentItem(), QStringLiteral("facePageGroup"));
    ASSERT_TRUE(strip);
    // Each drag starts only when the strip has come to rest on its page.
    const auto settled = [&] {
        return spinUntil([&] { return strip->x() == -picker->currentPage() * bar->width(); });
    };
    grab(); // a frame lays the bar out: the picker below its input row
    const QRect area = rectOf(picker);
    // QRect::bottom() is the last row inside the rectangle, so the bottom edge of a 960 px window
    // is 959.
    ASSERT_EQ(area.bottom(), window.height() - 1);
    const QPoint mid = area.center();
    const QPoint across(150, 0);

    // The finger travels 300 px, from 150 right of the middle to 150 left of it.
    drag(mid + across, mid - across);
    EXPECT_EQ(picker->currentPage(), 1) << "to the left: the next page";
    ASSERT_TRUE(settled());
    drag(mid + across, mid - across);
    EXPECT_EQ(picker->currentPage(), 2);
    ASSERT_TRUE(settled());
    // Within the first cell (73 px wide), from its left edge to its right: the previous page, and
    // the cell under the finger is not tapped.
    const QPoint cell = area.topLeft() + QPoint(17, 35);
    drag(cell, cell + QPoint(64, 0));
    EXPECT_EQ(picker->currentPage(), 1) << "to the right: the previous page";
    ASSERT_TRUE(settled());
    // Even the swipe that turns no page is kept from the screen, as the empty list below shows.
    drag(mid, mid - QPoint(0, 80));
    EXPECT_EQ(picker->currentPage(), 1) << "an upward swipe on the picker turns nothing";
    EXPECT_TRUE(screen.isEmpty()) << "no swipe on the picker reaches the screen";
    EXPECT_TRUE(bar->realText().isEmpty()) << "no cell was tapped by a swipe";

    const QPoint onList = rectOf(list).center();
    // The offsets give the direction and not the distance: 300 px to the left arrive as -1 and 0.
    drag(onList + across, onList - across);
    EXPECT_EQ(screen, (QList<std::pair<int, int>>{{-1, 0}})) << "a swipe on the chat list is the screen's";
    EXPECT_EQ(picker->currentPage(), 1);

    tap(QStringLiteral("inputIconGroup")); // back to the keyboard: the picker goes
    ASSERT_FALSE(bar->smileVisible());
    // These are the same points that turned a page earlier. The list of swipes was never cleared,
    // so this one makes the count 2.
    drag(mid + across, mid - across);
    EXPECT_EQ(screen.size(), 2) << "where the hidden picker was, the swipe is the screen's";
    EXPECT_EQ(picker->currentPage(), 1);
}

} // namespace

// The darkest column of a strip of the picture, and how many of its pixels are dark.
static std::pair<int, int> darkestColumn(const QImage& shot, QRect strip) {
    // An empty strip or one without dark pixels gives back -1 and 0, and a count of 0 fails the
    // callers' height checks.
    std::pair<int, int> best{-1, 0};
    for (int x = strip.left(); x <= strip.right(); ++x) {
        int dark = 0;
        // Lightness runs from 0 to 255, so dark means the lower half.
        for (int y = strip.top(); y <= strip.bottom(); ++y)
            if (pixels::colourAt(shot, QPoint(x, y)).lightness() < 128) ++dark;
        // The strict comparison keeps the leftmost of equally dark columns.
        if (dark > best.second) best = {x, dark};
    }
    return best;
}

TEST_F(ChatRoad, TheInputShowsItsCaretWhereTheNextLetterGoes) {
    tap(QStringLiteral("btnSay"));
    app::RichTextField* field = bar->richTextEx()->textField();
    ASSERT_TRUE(field->hasActiveFocus());
    // The field's place is read once and used for all three pictures, so it must not move while
    // the test types.
    const QRect box = rectOf(field);
    // Letters are lower than the line; the caret stands across it.
    const auto caretIn = [&](const QImage& shot, qreal fromX, qreal toX) {
        // The bounds are relative to the field and are moved into the picture here. The added 1
        // takes in the right edge, so 0 to 8 covers nine columns, and the intersection keeps the
        // strip inside the field.
        const QRect strip(int(box.left() + fromX), box.top(), int(toX - fromX) + 1, box.height());
        return darkestColumn(shot, strip.intersected(box));
    };
    QImage shot = grab();
    pixels::save(shot, QStringLiteral("chat-caret-empty.png"));
    EXPECT_GE(caretIn(shot, 0, 8).second, box.height() / 2) << "an empty input shows the caret at its start";

    for (char c : QByteArray("ab"))
        QTest::keyClick(&window, c);
    shot = grab();
    pixels::save(shot, QStringLiteral("chat-caret-typing.png"));
    // Index 1 is the second letter, b, and its right edge is where the next letter would go.
    const QRectF b = field->charBoundaries(1);
    // The strip reaches from 1 px before that edge to 4 px past it, which leaves room for rounding
    // and for the caret's width.
    const auto [atEnd, endHeight] = caretIn(shot, b.right() - 1, b.right() + 4);
    EXPECT_GE(endHeight, box.height() / 2) << "the caret stands after the last letter";
    // The column found is a picture coordinate, so the field's left edge is added to the letter's.
    // Two pixels of slack are allowed.
    EXPECT_GT(atEnd, box.left() + b.right() - 2);

    // One step for each typed letter brings the caret back to the start.
    QTest::keyClick(&window, Qt::Key_Left);
    QTest::keyClick(&window, Qt::Key_Left);
    shot = grab();
    EXPECT_GE(caretIn(shot, 0, field->charBoundaries(0).left() + 1).second, box.height() / 2)
        << "moved back, the caret stands before the first letter";
    // The strip is the one that held the caret before, so a caret left behind would be seen here.
    EXPECT_LT(caretIn(shot, b.right() - 1, b.right() + 4).second, box.height() / 2)
        << "and no longer after the last";
}
