/*
 * Starts the whole client against a scripted classroom server and uses it without a pointer:
 * through key presses and through the press actions of its accessible controls. SetUp brings the
 * client from launch to a joined room, so each test begins with the waiting view gone and the chat
 * bar found. From there a test presses something, lets the pending events run, and reads the
 * accessible tree, the focused item or the frames the server received. Those lists are snapshots
 * and have to be taken again after each change.
 */
#include "app/view/AlertView.h"
#include "app/view/MainRoomView.h"
#include "app/view/WaitingView.h"
#include "app/view/chat/ChatInputView.h"
#include "app/view/richtext/RichTextInput.h"
#include "lib/constants/AlertConstants.h"
#include "lib/events/AlertEvent.h"
#include "lib/events/LibTheVoteStartEvent.h"
#include "platform/Invocation.h"
#include "platform/media/IMediaDevices.h"
#include "platform/media/IMediaFactory.h"
#include "platform/media/MediaNotices.h"
#include "support/ClientHarness.h"
#include "support/FakedOutside.h"
#include "support/LoginFakes.h"
#include "support/NoOutsideNetwork.h"
#include "support/Pixels.h"
#include "support/Spin.h"
#include "support/classroom/ClassroomScenario.h"
#include "support/classroom/ScriptedClassroomServer.h"
#include "support/media/FakeMediaConnection.h"
#include "support/media/FakeMediaDevices.h"

#include <QAccessible>
#include <QQuickItem>
#include <QTest>
#include <functional>
#include <gtest/gtest.h>

using namespace vexa;

namespace {

const QString token = QStringLiteral("c2VjcmV0LXRva2VuLTEyMzQ1Njc4OTA=");

// One control as a screen reader finds it in the window's accessible tree.
struct Control {
    QAccessible::Role role;
    QString name;
    // Owned by Qt's accessibility cache, not by this struct. It stays usable as long as the
    // control it describes exists, so it should not be kept across steps that may remove the
    // control.
    QAccessibleInterface* face;
};

// Walks the tree depth first and stops at an invisible node without looking at its children. That
// is why the buttons of a closed alert drop out of the list even though the alert object still
// exists.
QList<Control> shownControls(QWindow* window) {
    QList<Control> out;
    std::function<void(QAccessibleInterface*)> walk = [&](QAccessibleInterface* node) {
        if (!node || node->state().invisible) return;
        out.append({node->role(), node->text(QAccessible::Name), node});
        for (int i = 0; i < node->childCount(); ++i)
            walk(node->child(i));
    };
    walk(QAccessible::queryAccessibleInterface(window));
    return out;
}

// Takes the first control in tree order whose role and name both match exactly, or nullptr if
// there is none. Two shown buttons with the same name would therefore give the earlier one.
QAccessibleInterface* find(const QList<Control>& controls, QAccessible::Role role, const QString& name) {
    for (const Control& c : controls)
        if (c.role == role && c.name == name) return c.face;
    return nullptr;
}

// The whole client in its window, joined to the standard class as the member 3001 with the chat
// and speak rights, driven by the keyboard and read through its accessible tree.
class RoomKeyboard : public testing::Test, protected test::FakedOutside {
protected:
    RoomKeyboard()
        : FakedOutside("http://127.0.0.1:18080") {}
    // The order matters: accessibility is switched on before the client creates its controls, and
    // the server has its class before the address is invoked, because invoking it makes the client
    // join. The steps after that wait for the media connections and for the waiting view to go. A
    // failed ASSERT here keeps the test body from running on a half-joined room.
    void SetUp() override {
        // As a screen reader would: the controls then report their roles.
        QAccessible::installUpdateHandler([](QAccessibleEvent*) {});
        QAccessible::setActive(true);
        client = startClient();
        ASSERT_TRUE(server.listening());
        auto scenario = test::ClassroomScenario::standardClass();
        // This user has to carry the same id as user_id in the address below, or the client would
        // join as somebody the class doesn't contain.
        scenario.users << test::ClassroomUser::member(3001, QStringLiteral("student"), QStringLiteral("学生"),
                                                      4 | 2); // chat and speak
        server.serveClass(scenario);
        const QString url =
            QStringLiteral("vexaapp://sessionId=305&sessionName=Demo&user_id=3001&user_name=student&role=1"
                           "&token=%1&seesionStartTime=1700000000000&seesionEndTime=1700003600000"
                           "&audioFMS_url=rtmp://127.0.0.1:1/live&videoFMS_url=rtmp://127.0.0.1:1/live"
                           "&remote_url=127.0.0.1&remote_port=%2&language_name=cn")
                .arg(token)
                .arg(server.port());
        client->context().injector().getInstance<platform::Invocation>()->invoke({url});
        // The address names one audio and one video server, so at least two connections are
        // awaited. The test itself then reports them as succeeded, since no real media server
        // answers.
        ASSERT_TRUE(test::spinUntil([&] { return media->connections.size() >= 2; }));
        for (auto* c : media->connections)
            c->emitStatus(platform::media::ConnectionStatus::Succeeded);
        // The view may not exist yet on the first rounds, so a missing one counts as not ready.
        // Found and hidden together mean that the room has taken over.
        ASSERT_TRUE(test::spinUntil([&] {
            auto* waiting = client->findView<app::WaitingView>();
            return waiting && !waiting->isVisible();
        }));
        room = client->findView<app::MainRoomView>();
        ASSERT_NE(room, nullptr);
        bar = findItem<app::ChatInputView>(QStringLiteral("chatInputView"));
        ASSERT_NE(bar, nullptr);
    }
    // The client goes first, while accessibility is still on and the server still exists. room and
    // bar point into the client and must not be used after this.
    void TearDown() override {
        client.reset();
        QAccessible::setActive(false);
        QAccessible::installUpdateHandler(nullptr);
        test::keepOutsideAddressesOnLoopback();
    }

    // The cast gives nullptr both for a missing item and for one of another type, so the caller's
    // check covers the two cases.
    template <class T = QQuickItem>
    T* findItem(const QString& name) const {
        return qobject_cast<T*>(findIn(client->window.contentItem(), name));
    }
    // A hidden item is skipped along with everything below it, so nullptr can also mean that the
    // item exists but isn't shown. Among siblings, an earlier one is searched to its full depth
    // before the next is looked at.
    static QQuickItem* findIn(QQuickItem* under, const QString& name) {
        for (QQuickItem* child : under->childItems()) {
            if (!child->isVisible()) continue;
            if (child->objectName() == name) return child;
            if (QQuickItem* deeper = findIn(child, name)) return deeper;
        }
        return nullptr;
    }
    // No focus at all reads as an empty string, so a comparison with a name fails with a message
    // instead of reaching through a null item.
    QString focused() const {
        QQuickItem* item = client->window.activeFocusItem();
        return item ? item->objectName() : QString();
    }
    // The events are drained after the key so that focus moves and handlers have finished by the
    // time the test looks.
    void key(Qt::Key k, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QTest::keyClick(&client->window, k, modifiers);
        test::drainEvents();
    }
    // Pending events run first, so the picture shows the state the last key led to. The saved file
    // is for looking at; the returned image is what a test measures.
    QImage grab(const QString& savedAs) {
        test::drainEvents();
        QImage shot = client->grab();
        EXPECT_FALSE(test::pixels::save(shot, savedAs).isEmpty());
        return shot;
    }
    // Goes through the same bus the client listens on, so the alert opens inside the running room
    // rather than on its own. The buttons bring their own callbacks, which lets a test count which
    // one ran.
    void openAlert(QList<lib::AlertBtnVO> buttons, const QString& title) {
        auto vo = std::make_shared<lib::AlertVO>();
        vo->title = title;
        vo->depictStr = QStringLiteral("Alert text");
        vo->typeArr = std::move(buttons);
        client->context().bus().dispatchEvent(lib::AlertEvent(lib::AlertEvent::OPEN, vo));
        test::drainEvents();
    }

    test::ScriptedClassroomServer server;
    std::unique_ptr<test::ClientHarness> client;
    app::MainRoomView* room = nullptr;
    app::ChatInputView* bar = nullptr;
};

TEST_F(RoomKeyboard, EveryControlOfTheMenuChatBarTopBarAndAlertIsANamedButtonThatPresses) {
    struct Expected {
        const char* part;
        QString name;
    };
    // Returns the names not found, joined in one string, so a failure lists all the missing
    // controls at once and an empty string means that none is missing.
    const auto missing = [&](const QList<Expected>& expected) {
        const QList<Control> controls = shownControls(&client->window);
        QStringList out;
        for (const Expected& e : expected)
            if (!find(controls, QAccessible::Button, e.name))
                out << QString::fromUtf8(e.part) + QStringLiteral(": ") + e.name;
        return out.join(QStringLiteral(", ")).toStdString();
    };
    // With the speak right the microphone stands in the raise-hand button's place.
    EXPECT_EQ(missing({{"menu", QStringLiteral("麦克风")},
                       {"menu", QStringLiteral("标注")},
                       {"menu", QStringLiteral("老师视频")},
                       {"menu", QStringLiteral("菜单")},
                       {"chat bar", QStringLiteral("说点什么")},
                       {"chat bar", QStringLiteral("送朵小花")},
                       {"chat bar", QStringLiteral("仅看老师")},
                       {"top bar", QStringLiteral("退出")}}),
              "");

    // Pressed by the screen reader, the say button opens the input as a tap does.
    find(shownControls(&client->window), QAccessible::Button, QStringLiteral("说点什么"))
        ->actionInterface()
        ->doAction(QAccessibleActionInterface::pressAction());
    test::drainEvents();
    ASSERT_TRUE(bar->inputVisible());
    EXPECT_EQ(missing({{"chat bar", QStringLiteral("表情")}, {"chat bar", QStringLiteral("发送")}}), "");
    EXPECT_NE(find(shownControls(&client->window), QAccessible::EditableText, QStringLiteral("聊天内容")),
              nullptr);

    // The quit button asks; the question is an alert with its two buttons, and its cancel closes it.
    find(shownControls(&client->window), QAccessible::Button, QStringLiteral("退出"))
        ->actionInterface()
        ->doAction(QAccessibleActionInterface::pressAction());
    test::drainEvents();
    ASSERT_TRUE(room->alertView()->shown());
    // One snapshot serves the three lookups on the open question. After the cancel a new one is
    // taken, because this list would still hold the button.
    const QList<Control> asked = shownControls(&client->window);
    EXPECT_NE(find(asked, QAccessible::AlertMessage, QStringLiteral("警告")), nullptr);
    EXPECT_NE(find(asked, QAccessible::StaticText, QStringLiteral("确定退出？")), nullptr);
    EXPECT_EQ(missing({{"alert", QStringLiteral("确定")}, {"alert", QStringLiteral("取消")}}), "");
    find(asked, QAccessible::Button, QStringLiteral("取消"))
        ->actionInterface()
        ->doAction(QAccessibleActionInterface::pressAction());
    test::drainEvents();
    EXPECT_FALSE(room->alertView()->shown());
    EXPECT_EQ(find(shownControls(&client->window), QAccessible::Button, QStringLiteral("取消")), nullptr)
        << "a closed alert is not read out";
}

TEST_F(RoomKeyboard, TheVoteOptionsAndThePickersSmileysAreReadByTheirNames) {
    // Reads the tree afresh for each press, as the press before may have changed it. A missing
    // control gives false, which the ASSERT around it turns into a stop instead of a null
    // dereference.
    const auto press = [&](QAccessible::Role role, const QString& name) {
        QAccessibleInterface* control = find(shownControls(&client->window), role, name);
        if (!control) return false;
        control->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        test::drainEvents();
        return true;
    };
    lib::LibTheVoteStartEvent vote(lib::LibTheVoteStartEvent::RETURN_START_THEVOTE);
    // Three options must give exactly A, B and C. Looking for D as well shows that the number of
    // buttons follows size.
    vote.voteType = 1;
    vote.size = 3;
    vote.second = 60;
    vote.description = QStringLiteral("Which?");
    client->context().bus().dispatchEvent(vote);
    test::drainEvents();
    for (const char* letter : {"A", "B", "C"})
        EXPECT_NE(find(shownControls(&client->window), QAccessible::Button, QString::fromLatin1(letter)),
                  nullptr)
            << letter;
    EXPECT_EQ(find(shownControls(&client->window), QAccessible::Button, QStringLiteral("D")), nullptr);
    ASSERT_TRUE(press(QAccessible::Button, QStringLiteral("B")));
    ASSERT_TRUE(press(QAccessible::Button, QStringLiteral("确定"))) << "the vote's footer";
    // The vote travels to the server over a connection, so the test keeps the event loop turning
    // until the frame has arrived.
    ASSERT_TRUE(test::spinUntil([&] { return server.framesOf(7, 5).size() == 1; }))
        << "the chosen option went out";

    // The picker's icons carry the names of the smiley table.
    ASSERT_TRUE(press(QAccessible::Button, QStringLiteral("说点什么")));
    ASSERT_TRUE(press(QAccessible::Button, QStringLiteral("表情")));
    ASSERT_TRUE(bar->smileVisible());
    const QList<Control> picker = shownControls(&client->window);
    EXPECT_NE(find(picker, QAccessible::Button, QStringLiteral("开心")), nullptr);
    EXPECT_NE(find(picker, QAccessible::Button, QStringLiteral("删除")), nullptr);
    EXPECT_NE(find(picker, QAccessible::RadioButton, QStringLiteral("第1页")), nullptr);
    EXPECT_NE(find(picker, QAccessible::Button, QStringLiteral("键盘")), nullptr)
        << "the toggle names what it brings";
    ASSERT_TRUE(press(QAccessible::Button, QStringLiteral("微笑")));
    EXPECT_EQ(bar->realText(), QStringLiteral("发送表情：微笑"));
    // The smiley stands in the text as seven characters, yet one press of delete leaves it empty:
    // it is removed as a whole.
    ASSERT_TRUE(press(QAccessible::Button, QStringLiteral("删除")));
    EXPECT_TRUE(bar->realText().isEmpty());
}

// Follows the focus through the bar in both directions, then through the opened input, where the
// order is text, smiley toggle, send. Focus is set by hand once, on the say button; from there it
// moves by keys alone.
TEST_F(RoomKeyboard, TabGoesThroughTheChatBarAndEnterOrSpacePressesTheFocusedControl) {
    findItem(QStringLiteral("btnSay"))->forceActiveFocus();
    // A disabled flower button is passed over.
    if (bar->roseEnabled()) {
        key(Qt::Key_Tab);
        EXPECT_EQ(focused(), QStringLiteral("btnRose"));
    }
    key(Qt::Key_Tab);
    EXPECT_EQ(focused(), QStringLiteral("btnFilter"));
    grab(QStringLiteral("keyboard-chat-filter-focused.png"));
    key(Qt::Key_Space);
    EXPECT_TRUE(bar->filterOn()) << "Space presses the focused toggle";
    key(Qt::Key_Return);
    EXPECT_FALSE(bar->filterOn()) << "and so does Enter";
    key(Qt::Key_Tab);
    for (const char* folded : {"btnMask", "btnTeacherVideo", "btnHandUp"})
        EXPECT_NE(focused(), QString::fromLatin1(folded))
            << "the folded fan's buttons are out of sight and of the way";
    key(Qt::Key_Tab, Qt::ShiftModifier);
    EXPECT_EQ(focused(), QStringLiteral("btnFilter"));
    // The way back depends on the flower button: with it enabled the path is filter, flower, say,
    // which takes two steps, and without it one.
    for (int i = bar->roseEnabled() ? 2 : 1; i > 0; --i)
        key(Qt::Key_Tab, Qt::ShiftModifier);
    EXPECT_EQ(focused(), QStringLiteral("btnSay")) << "Shift+Tab goes back";

    // Enter on the say button opens the input and leaves the keyboard in it.
    key(Qt::Key_Return);
    ASSERT_TRUE(bar->inputVisible());
    EXPECT_TRUE(bar->richTextEx()->textField()->hasActiveFocus());
    // The letters are sent to the window, not to the text field. They reach the text only if the
    // field really has the keyboard focus.
    for (char c : QByteArray("hi"))
        QTest::keyClick(&client->window, c);
    EXPECT_EQ(bar->realText(), QStringLiteral("hi"));
    key(Qt::Key_Tab);
    EXPECT_EQ(focused(), QStringLiteral("inputIconGroup"));
    key(Qt::Key_Tab);
    EXPECT_EQ(focused(), QStringLiteral("btnSend"));
    grab(QStringLiteral("keyboard-chat-send-focused.png"));
    key(Qt::Key_Return);
    ASSERT_TRUE(test::spinUntil([&] { return server.framesOf(5, 1).size() == 1; })) << "Enter sends";
    EXPECT_TRUE(bar->realText().isEmpty());
}

// Covers three alerts that Escape treats differently: the leave question, which it cancels; a
// notice without a cancel button, which it leaves open; and a question from elsewhere, whose own
// cancel callback it runs. In all of them btnGroup2 is the confirm button and btnGroup1 the cancel
// button.
TEST_F(RoomKeyboard, EscapeAsksToLeaveTabStaysInTheQuestionAndASecondEscapeCancelsIt) {
    app::AlertView* alert = room->alertView();
    // Puts the focus on a known item, so that its return after the question can be checked.
    findItem(QStringLiteral("btnRose"))->forceActiveFocus();
    key(Qt::Key_Escape);
    ASSERT_TRUE(alert->shown());
    EXPECT_EQ(alert->depict(), QStringLiteral("确定返回课程列表页么？"));
    EXPECT_EQ(focused(), QStringLiteral("btnGroup2")) << "the question takes the keyboard";
    // Measured while the question is open, so one rectangle fits both pictures. The ring is proved
    // by comparing them: the accent colour's share of the cancel button must grow by more than
    // 0.02, for example from 0.01 to above 0.03. Comparing the two allows for accent pixels that
    // were there without the focus.
    const QRect cancel = client->itemRect(QStringLiteral("btnGroup1"));
    const QImage unfocused = grab(QStringLiteral("keyboard-leave-question.png"));
    key(Qt::Key_Tab);
    EXPECT_EQ(focused(), QStringLiteral("btnGroup1"));
    const QImage focusedShot = grab(QStringLiteral("keyboard-leave-question-cancel-focused.png"));
    const QColor accent(0x1C, 0xB0, 0xE7);
    EXPECT_GT(test::pixels::shareOf(focusedShot, cancel, accent),
              test::pixels::shareOf(unfocused, cancel, accent) + 0.02)
        << "the focused button shows its ring";
    key(Qt::Key_Tab);
    EXPECT_EQ(focused(), QStringLiteral("btnGroup2")) << "Tab goes round the alert's buttons only";
    key(Qt::Key_Tab, Qt::ShiftModifier);
    EXPECT_EQ(focused(), QStringLiteral("btnGroup1"));

    key(Qt::Key_Escape);
    EXPECT_FALSE(alert->shown()) << "the second Escape cancels the question";
    EXPECT_EQ(focused(), QStringLiteral("btnRose")) << "and the keyboard goes back where it was";

    key(Qt::Key_Escape);
    ASSERT_TRUE(alert->shown()) << "with no question open Escape asks again";
    key(Qt::Key_Tab);
    key(Qt::Key_Space);
    EXPECT_FALSE(alert->shown()) << "Space on the focused cancel closes it";

    // An alert without a cancel button is no question: Escape leaves it, and asks nothing over it.
    int confirms = 0;
    openAlert({lib::AlertBtnVO(lib::AlertConstants::BUTTON_CONFIRM, [&] { ++confirms; })},
              QStringLiteral("Notice"));
    // The unchanged title matters as much as the open alert: a leave question put in its place
    // would also be shown, but under another title.
    key(Qt::Key_Escape);
    EXPECT_TRUE(alert->shown());
    EXPECT_EQ(alert->title(), QStringLiteral("Notice"));
    EXPECT_EQ(confirms, 0);
    // With one button the way round leads back to itself, so Return then has the confirm button to
    // press.
    key(Qt::Key_Tab);
    EXPECT_EQ(focused(), QStringLiteral("btnGroup2")) << "one button keeps the focus";
    key(Qt::Key_Return);
    EXPECT_EQ(confirms, 1);
    EXPECT_FALSE(alert->shown());

    // A question raised elsewhere runs its own cancel on Escape.
    int cancels = 0;
    // The confirm callback is empty because the count of cancels is what matters: Escape has to
    // run the cancel button's callback, not merely hide the alert.
    openAlert({lib::AlertBtnVO(lib::AlertConstants::BUTTON_CONFIRM, [] {}),
               lib::AlertBtnVO(lib::AlertConstants::BUTTON_CANCEL, [&] { ++cancels; })},
              QStringLiteral("Question"));
    key(Qt::Key_Escape);
    EXPECT_EQ(cancels, 1);
    EXPECT_FALSE(alert->shown());
    // Checked last so that it covers all five Escape presses of this test.
    EXPECT_EQ(fakes.backDefaults, 0) << "Escape never left the application";
}

} // namespace
