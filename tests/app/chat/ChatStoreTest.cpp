/*
 * Checks what the chat commands and the chat store do with messages, with no view involved. The
 * ChatStore fixture puts received packets and user actions on the event bus, then reads the store,
 * the recorded events and the frames caught by a recording socket. The cap and revise tests build
 * a ChatModel directly with a small cap, and the bound test calls one static function, so they
 * need no session. Most rules are tables of cases, each with a name that is printed when its check
 * fails.
 */
#include "app/controller/BootstrapCommands.h"
#include "app/controller/chat/ReChatReceive4MobCommand.h"
#include "app/model/UIModel.h"
#include "lib/controller/chat/ChatInputPanelSubmitCommand.h"
#include "lib/events/AnimationViewEvent.h"
#include "lib/events/ChatInputPanelEvent.h"
#include "lib/events/ChatOutPanelEvent.h"
#include "lib/events/ChatToolBarViewEvent.h"
#include "lib/events/http/HttpUserGetPhotoEvent.h"
#include "lib/events/packer/chat/PackChatEvent.h"
#include "lib/model/ChatModel.h"
#include "lib/model/vo/UserProfileVO.h"
#include "support/JoinRoadContext.h"
#include "support/QtPrinters.h"
#include "support/ShippedTexts.h"

#include <QtEndian>
#include <gtest/gtest.h>

using namespace vexa;
using namespace vexa::lib;
using test::JoinRoadContext;
using test::RecordingSocket;

namespace {

constexpr int OWN = 56;
constexpr int TEACHER = 9;
constexpr int STUDENT = 70;
// Whole numbers of this size are exact in a double, so the tests can compare stamps for equality.
// The value differs from the fixed clock in SetUp, so a packet's time cannot be mistaken for the
// local one.
constexpr double STAMP = 1'700'000'123'000;

// The mobile command table over the session models, a recording socket and the chat store; the own
// member 56 and the teacher 9, host of the main room 1, and another member 70.
class ChatStore : public testing::Test {
protected:
    void SetUp() override {
        test::loadShippedTexts();
        // The models are mapped before any event is dispatched, since the commands that answer the
        // events work on them.
        ctx.injector.mapSingletonOf<app::IUIModel, app::UIModel>();
        ctx.injector.mapSingletonOf<IChatModel, ChatModel>();
        app::BootstrapCommands::run(ctx.commands);
        ctx.signIn(OWN, 1, 1);
        ctx.addUser(TEACHER, 0, 1);
        ctx.addUser(STUDENT, 1, 1);
        // The filter cases find the teacher through this room's host, not only through the user's
        // role.
        ctx.rooms()->addRoom(JoinRoadContext::room(1, TEACHER));
        // The confirmation of a marker links to this recording.
        ctx.meeting()->recording_url = QStringLiteral("https://rec.example/m1");
        // Outgoing frames carry this time as their stamp. The clock is static, so TearDown takes
        // it away again.
        ChatInputPanelSubmitCommand::setClock([] { return qint64(1'700'000'000'777); });
    }
    void TearDown() override { ChatInputPanelSubmitCommand::setClock({}); }

    void receive(int from, int type, const QString& content, double stamp = STAMP) {
        PackChatCmdOut_1 obj;
        obj.userId = from;
        // The target is not 0 on purpose of the check in ChatReceive, which expects 0 in the
        // stored record and so would notice a copied target.
        obj.toUserId = 7;
        // Sender 9 becomes "n9" here, while the session's own users are named in the form "u56",
        // so a test can tell the packet's nick from the user's record.
        obj.nickName = QStringLiteral("n%1").arg(from);
        obj.content = content;
        obj.contentType = type;
        obj.timeStamp = stamp;
        // The handlers have run by the time this returns, so the tests look at the store straight
        // after it without waiting.
        ctx.bus.dispatchEvent(PackChatEvent(PackChatEvent::PACK_CHAT_RECEIVE, obj));
    }
    std::shared_ptr<IChatModel> store() { return ctx.injector.getInstance<IChatModel>(); }
    // The chat body of a frame the client wrote: sender, target, nick, content, kind, stamp text.
    struct Body {
        int userId, toUserId;
        QString nick, content;
        int type;
        QString stamp;
    };
    static Body body(const QByteArray& f) {
        // The body starts right after the header, whose last byte, at 26, is the forward rule.
        int at = 27;
        const auto i32 = [&] {
            // Numbers are big-endian on the wire, whatever the byte order of the machine that runs
            // the test.
            const int v = qFromBigEndian<qint32>(f.constData() + at);
            at += 4;
            return v;
        };
        const auto utf = [&] {
            // A string is a 16-bit length followed by UTF-8, and the length counts bytes, not
            // characters. The seven characters of the rose smiley's text take 21 bytes, so the
            // position moves on by 23.
            const int n = qFromBigEndian<quint16>(f.constData() + at);
            const QString s = QString::fromUtf8(f.mid(at + 2, n));
            at += 2 + n;
            return s;
        };
        Body b;
        // Each read moves the shared position, so the fields must be read in wire order, one
        // statement after the other.
        b.userId = i32();
        b.toUserId = i32();
        b.nick = utf();
        b.content = utf();
        b.type = i32();
        b.stamp = utf();
        return b;
    }

    JoinRoadContext ctx;
};

// Only these types are recorded. Their order in a case matters, because the whole list of heard
// types is compared.
const QStringList HEARD = {ChatOutPanelEvent::RECEIVE, AnimationViewEvent::SHOW_CHAT_BALL,
                           AnimationViewEvent::PLAY_MAGICSMILEY, HttpUserGetPhotoEvent::GET_PHOTO};

// heard lists the expected events in the order they are raised. redBall counts only for the cases
// that expect a ball.
struct ReceiveCase {
    const char* name;
    int from;
    int type;
    QStringList heard;
    bool redBall = false;
};

// The fixture already derives from testing::Test, so the parameter comes in through
// WithParamInterface; TestWithParam would bring a second copy of that base.
class ChatReceive : public ChatStore, public testing::WithParamInterface<ReceiveCase> {};

TEST_P(ChatReceive, StoresEveryKindAndShowsItByItsKind) {
    const ReceiveCase& c = GetParam();
    test::EventRecorder heard(ctx.bus, HEARD);
    receive(c.from, c.type, QStringLiteral("#12#"));
    EXPECT_EQ(heard.types(), c.heard) << c.name;
    ASSERT_EQ(store()->getAllChats().size(), 1) << c.name;
    const ChatVOPtr stored = store()->getAllChats().first();
    // The lookup gives an optional, which must hold a list before the next line reads it.
    ASSERT_TRUE(store()->getChatsByUserId(c.from)) << c.name;
    EXPECT_EQ(store()->getChatsByUserId(c.from)->first(), stored) << c.name;
    EXPECT_EQ(stored->toUserId, 0) << c.name; // the packet's target is not copied
    EXPECT_EQ(stored->isMyself, c.from == OWN) << c.name;
    // last() gives null for a type that was not heard, so these blocks check details only where
    // they apply. A missing event has already failed the comparison of types above.
    if (const auto* ball = heard.last<AnimationViewEvent>(AnimationViewEvent::SHOW_CHAT_BALL)) {
        EXPECT_EQ(ball->isRedBall, c.redBall) << c.name;
    }
    if (const auto* row = heard.last<ChatOutPanelEvent>(ChatOutPanelEvent::RECEIVE)) {
        EXPECT_EQ(row->chatVo, stored) << c.name; // one record, shared by the store and the row
    }
    if (const auto* photo = heard.last<HttpUserGetPhotoEvent>(HttpUserGetPhotoEvent::GET_PHOTO)) {
        EXPECT_EQ(photo->userId, c.from) << c.name;
    }
}

const QStringList ROW_PHOTO = {ChatOutPanelEvent::RECEIVE, HttpUserGetPhotoEvent::GET_PHOTO};

// Each kind is stored, even when no row follows: kind 1 only asks for an animation, and another
// member's marker raises nothing. Kinds 7, 15 and 20 show that a kind without a rule of its own is
// handled like 0.
INSTANTIATE_TEST_SUITE_P(
    Kinds, ChatReceive,
    testing::Values(
        ReceiveCase{"0 ordinary: row, then photo", TEACHER, 0, ROW_PHOTO},
        ReceiveCase{
            "1 magic smiley: animation request only", TEACHER, 1, {AnimationViewEvent::PLAY_MAGICSMILEY}},
        ReceiveCase{"2 red balloon: row, ball, photo",
                    STUDENT,
                    2,
                    {ChatOutPanelEvent::RECEIVE, AnimationViewEvent::SHOW_CHAT_BALL,
                     HttpUserGetPhotoEvent::GET_PHOTO},
                    true},
        ReceiveCase{"3 blue balloon: row, ball, photo",
                    STUDENT,
                    3,
                    {ChatOutPanelEvent::RECEIVE, AnimationViewEvent::SHOW_CHAT_BALL,
                     HttpUserGetPhotoEvent::GET_PHOTO},
                    false},
        ReceiveCase{"4 own marker: the confirmation row, no photo", OWN, 4, {ChatOutPanelEvent::RECEIVE}},
        ReceiveCase{"4 another's marker: stored only", STUDENT, 4, {}},
        ReceiveCase{"5 to the assistant: row, no photo", OWN, 5, {ChatOutPanelEvent::RECEIVE}},
        ReceiveCase{"7 unknown: as 0", STUDENT, 7, ROW_PHOTO}, ReceiveCase{"15 as 0", STUDENT, 15, ROW_PHOTO},
        ReceiveCase{"20 as 0", STUDENT, 20, ROW_PHOTO}));

TEST_F(ChatStore, AReceivedMessageTakesTheSendersRecordTimeAndEnlargedSize) {
    auto profile = std::make_shared<UserProfileVO>();
    profile->sex = 2;
    // The profile is attached before the message arrives, because the chat record takes the
    // sender's sex from it.
    ctx.users()->getUser(TEACHER)->setUserprofile(profile);
    // The two sizes show both outcomes: 12 is raised to 24, while 30 stays as it is.
    receive(TEACHER, 0, QStringLiteral("<font size='12'>hi</font><font size='30'>x</font>"));
    const ChatVOPtr chat = store()->getAllChats().first();
    EXPECT_EQ(chat->roldId, 0);
    EXPECT_EQ(chat->sex, 2);
    EXPECT_EQ(chat->nickName, QStringLiteral("n9"));
    EXPECT_EQ(chat->timeStamp, STAMP);
    // The expected text is made in local time, so the check holds in whatever time zone the test
    // runs.
    EXPECT_EQ(chat->dataStr, QDateTime::fromMSecsSinceEpoch(qint64(STAMP)).toString(QStringLiteral("HH:mm")));
    EXPECT_EQ(chat->content, QStringLiteral("<font size='24'>hi</font><font size='30'>x</font>"));
}

TEST_F(ChatStore, AnOverlongMessageIsKeptAndShownCutToTheBound) {
    test::EventRecorder heard(ctx.bus, {ChatOutPanelEvent::RECEIVE});
    // The text is longer than the bound and has no markup, so the cut falls exactly on the bound.
    receive(STUDENT, 0, QString(70000, u'w'));
    ASSERT_EQ(heard.events.size(), 1u);
    EXPECT_EQ(store()->getAllChats().first()->content.size(), ReChatReceiveCommand::MAX_CONTENT_LENGTH);
}

TEST_F(ChatStore, TheOwnMarkerIsConfirmedWithALinkToTheRecording) {
    receive(OWN, 4, QStringLiteral("#12#"));
    const QString content = store()->getAllChats().first()->content;
    EXPECT_EQ(
        content,
        QStringLiteral(
            "<body><font color='#666666'  face='Arial' size='24'>塔小沃已帮您记录下#12标注内容，课后可在"
            "<font color='#1CB0E7'  face='Arial' size='24'><b><u><a target='_blank' "
            "href='https://rec.example/m1'>录像</a></u></b></font>"
            "中快速跳转查看，么么哒~ </font></body>"));
}

TEST_F(ChatStore, AMessageFromSomeoneOutsideTheClassIsDroppedAndTheNextStillArrives) {
    test::EventRecorder heard(ctx.bus, HEARD);
    // No user with this id was added, so nothing is stored or raised for it. The second message
    // shows that the drop does not stop later ones: the events heard are those of one ordinary
    // message.
    receive(12345, 0, QStringLiteral("who"));
    receive(TEACHER, 0, QStringLiteral("hi"));
    EXPECT_EQ(store()->getAllChats().size(), 1);
    EXPECT_FALSE(store()->getChatsByUserId(12345));
    EXPECT_EQ(heard.types(), ROW_PHOTO);
}

// kept holds positions in senders, counted from 0.
struct CapCase {
    const char* name;
    int cap;
    QList<int> senders; // in arrival order
    QList<int> kept;    // positions of the messages that stay
};

class ChatStoreCap : public testing::TestWithParam<CapCase> {};

TEST_P(ChatStoreCap, KeepsTheNewestAndDropsTheOldestFromBothCollections) {
    const CapCase& c = GetParam();
    ChatModel model(c.cap);
    QList<ChatVOPtr> made;
    for (int sender : c.senders) {
        ChatVO chat;
        chat.userId = sender;
        // addChatData returns the stored record. The pointers are kept, so the comparisons below
        // are about the same objects and not just equal content.
        made.append(model.addChatData(chat));
    }
    QList<ChatVOPtr> expected;
    for (int at : c.kept)
        expected.append(made[at]);
    EXPECT_EQ(model.getAllChats(), expected) << c.name;
    // These three ids cover every sender used in the cases.
    for (int sender : {1, 2, 3}) {
        QList<ChatVOPtr> own;
        for (const ChatVOPtr& chat : expected)
            if (chat->userId == sender) own.append(chat);
        const auto list = model.getChatsByUserId(sender);
        // A sender with no messages left has no list at all, which is not the same as an empty
        // one.
        if (own.isEmpty())
            EXPECT_FALSE(list) << c.name << " sender " << sender;
        else
            EXPECT_EQ(list.value_or(QList<ChatVOPtr>()), own) << c.name << " sender " << sender;
    }
}

// With a cap of 3 and senders 1, 2, 1, 2 the fourth message pushes out position 0, so 1, 2 and 3
// stay. With a cap of 2 and senders 3, 1, 2, 1 the first two go: sender 3 loses its list, and
// sender 1 keeps only its last message.
INSTANTIATE_TEST_SUITE_P(
    Cap, ChatStoreCap,
    testing::Values(CapCase{"under the cap all stay", 4, {1, 2, 1}, {0, 1, 2}},
                    CapCase{"at the cap all stay", 3, {1, 2, 1}, {0, 1, 2}},
                    CapCase{"over the cap the oldest goes", 3, {1, 2, 1, 2}, {1, 2, 3}},
                    CapCase{"a sender whose last message goes has no list", 2, {3, 1, 2, 1}, {2, 3}},
                    CapCase{"interleaved senders keep their order", 3, {1, 2, 1, 2, 1, 2}, {3, 4, 5}}));

TEST(ChatStoreCapShipped, HoldsThreeThousandMessages) {
    ChatModel model;
    // Of the 3005 messages, stamped 0 to 3004, the five oldest are dropped, so the first one left
    // has stamp 5.
    for (int i = 0; i < ChatModel::MAX_CHATS + 5; ++i) {
        ChatVO chat;
        chat.userId = 1;
        chat.timeStamp = i;
        model.addChatData(chat);
    }
    EXPECT_EQ(ChatModel::MAX_CHATS, 3000);
    EXPECT_EQ(model.getAllChats().size(), 3000);
    EXPECT_EQ(model.getAllChats().first()->timeStamp, 5);
    EXPECT_EQ(model.getChatsByUserId(1)->size(), 3000);
}

// revised counts in order of arrival and storedAt in the store as it stands after the cap, so the
// two can differ.
struct ReviseCase {
    const char* name;
    int cap;
    QList<int> senders; // in arrival order
    int revised;        // position of the message revised, -1 for one never stored
    int storedAt;       // where the store then holds the revision, -1 for nowhere
};

class ChatStoreRevise : public testing::TestWithParam<ReviseCase> {};

TEST_P(ChatStoreRevise, PutsTheRevisionInTheOldRecordsPlaceAndLeavesTheOldRecordAsItWas) {
    const ReviseCase& c = GetParam();
    ChatModel model(c.cap);
    QList<ChatVOPtr> made;
    for (int i = 0; i < c.senders.size(); ++i) {
        ChatVO chat;
        chat.userId = c.senders[i];
        chat.content = QStringLiteral("m%1").arg(i);
        made.append(model.addChatData(chat));
    }
    // This record shares its sender, 1, with stored ones, so a store that went by the sender
    // instead of the record would change the wrong message.
    ChatVO outside;
    outside.userId = 1;
    outside.content = QStringLiteral("outside");
    const ChatVOPtr old = c.revised >= 0 ? made[c.revised] : std::make_shared<const ChatVO>(outside);
    const QString oldContent = old->content;
    // The list is copied before the revision, so the check can show that at most one place in it
    // has changed.
    const QList<ChatVOPtr> before = model.getAllChats();

    // The revision is a new record. Others may still hold the old one, so that must keep its
    // content.
    const ChatVOPtr revised = model.setChatContent(old, QStringLiteral("new"));

    ASSERT_TRUE(revised) << c.name;
    EXPECT_EQ(revised->content, QStringLiteral("new")) << c.name;
    EXPECT_EQ(revised->userId, old->userId) << c.name;
    EXPECT_EQ(old->content, oldContent) << c.name << ": a record in hand never changes";
    QList<ChatVOPtr> expected = before;
    if (c.storedAt >= 0) expected[c.storedAt] = revised;
    EXPECT_EQ(model.getAllChats(), expected) << c.name;
    QList<ChatVOPtr> own;
    for (const ChatVOPtr& chat : expected)
        if (chat->userId == old->userId) own.append(chat);
    // The sender's own list must hold the same new record at the same place as the full list.
    EXPECT_EQ(model.getChatsByUserId(old->userId).value_or(QList<ChatVOPtr>()), own) << c.name;
}

// In the last case a cap of 2 has already dropped position 0 when it is revised. The revision is
// returned, but the store keeps its two messages.
INSTANTIATE_TEST_SUITE_P(
    Revise, ChatStoreRevise,
    testing::Values(ReviseCase{"the newest", 5, {1, 2, 1}, 2, 2},
                    ReviseCase{"an older one among its sender's", 5, {1, 2, 1, 2}, 0, 0},
                    ReviseCase{"one never stored comes back revised, the store unchanged", 5, {1, 2}, -1, -1},
                    ReviseCase{"one the cap dropped is not stored again", 2, {1, 2, 1}, 0, -1}));

struct BoundCase {
    const char* name;
    QString content;
    QString expected;
};

class ChatContentBound : public testing::TestWithParam<BoundCase> {};

TEST_P(ChatContentBound, CutsALongMessageOutsideMarkup) {
    const BoundCase& c = GetParam();
    EXPECT_EQ(ReChatReceiveCommand::boundContent(c.content), c.expected) << c.name;
}

const int N = ReChatReceiveCommand::MAX_CONTENT_LENGTH;
// In the tag case a plain cut at N would leave "<fo" at the end, so the cut moves back to before
// the tag and N - 3 letters stay. In the reference case it would leave "&a", so N - 2 letters
// stay.
INSTANTIATE_TEST_SUITE_P(
    Bound, ChatContentBound,
    testing::Values(BoundCase{"a short message is whole", QStringLiteral("<b>hi</b>"),
                              QStringLiteral("<b>hi</b>")},
                    BoundCase{"at the bound it is whole", QString(N, u'a'), QString(N, u'a')},
                    BoundCase{"over the bound it is cut", QString(N + 50, u'a'), QString(N, u'a')},
                    BoundCase{"a tag across the bound goes",
                              QString(N - 3, u'a') + QStringLiteral("<font size='9'>"), QString(N - 3, u'a')},
                    BoundCase{"a reference across the bound goes",
                              QString(N - 2, u'a') + QStringLiteral("&amp;b"), QString(N - 2, u'a')}));

TEST_F(ChatStore, SubmittingSendsOneFrameAndStoresNothing) {
    test::EventRecorder heard(ctx.bus, {ChatOutPanelEvent::RECEIVE});
    ChatInputPanelEvent submit(ChatInputPanelEvent::SUBMIT);
    submit.chatText = QStringLiteral("<font size='12'>hi</font>");
    ctx.bus.dispatchEvent(submit);
    // One submit gives exactly one frame, and the lines below take it apart byte by byte and field
    // by field.
    ASSERT_EQ(ctx.socket->kinds(), QStringList({"5/1"}));
    const QByteArray f = ctx.socket->frames.first();
    EXPECT_EQ(quint8(f[4]), 8);  // magic
    EXPECT_EQ(quint8(f[5]), 1);  // protocol
    EXPECT_EQ(quint8(f[26]), 2); // forward rule: the whole classroom, the sender included
    EXPECT_EQ(RecordingSocket::headerUser(f), OWN);
    EXPECT_EQ(RecordingSocket::headerRoom(f), 1);
    const Body b = body(f);
    EXPECT_EQ(b.userId, OWN);
    EXPECT_EQ(b.toUserId, 0);
    EXPECT_EQ(b.nick, QStringLiteral("u56"));
    EXPECT_EQ(b.content, QStringLiteral("<font size='12'>hi</font>"));
    EXPECT_EQ(b.type, 0);
    EXPECT_EQ(b.stamp, QStringLiteral("1700000000777"));
    // Storing waits for the copy that the server sends back. A record stored here would show the
    // message twice once that copy came.
    EXPECT_TRUE(store()->getAllChats().isEmpty());
    EXPECT_TRUE(heard.events.empty());
}

TEST_F(ChatStore, AMessageToTheAssistantGoesToItsIdUnderTheUserName) {
    ctx.users()->userself()->uservo()->userName = QStringLiteral("zhang");
    ChatInputPanelEvent submit(ChatInputPanelEvent::SUBMIT);
    submit.chatText = QStringLiteral("thanks");
    // Kind 5 changes two fields: the target becomes the assistant's id instead of 0, and the nick
    // field carries the userName set above instead of the nick "u56".
    submit.chatType = 5;
    ctx.bus.dispatchEvent(submit);
    ASSERT_EQ(ctx.socket->frames.size(), 1);
    const Body b = body(ctx.socket->frames.first());
    EXPECT_EQ(b.toUserId, -10086);
    EXPECT_EQ(b.nick, QStringLiteral("zhang"));
    EXPECT_EQ(b.type, 5);
}

// Each toolbar click sends a frame at once with the smiley's text as its whole content, and
// nothing is taken from the input.
TEST_F(ChatStore, TheFlowerAndTheGrinAreOrdinaryMessagesWithOneSmiley) {
    ctx.bus.dispatchEvent(ChatToolBarViewEvent(ChatToolBarViewEvent::CLICK_ROST_BTN));
    ctx.bus.dispatchEvent(ChatToolBarViewEvent(ChatToolBarViewEvent::CLICK_LAUGH_BTN));
    ASSERT_EQ(ctx.socket->frames.size(), 2);
    EXPECT_EQ(body(ctx.socket->frames[0]).content, QStringLiteral("发送表情：玫瑰"));
    EXPECT_EQ(body(ctx.socket->frames[1]).content, QStringLiteral("发送表情：呲牙"));
    EXPECT_EQ(body(ctx.socket->frames[0]).type, 0);
}

// raised tells two empty outcomes apart: a refill with no messages empties the list, while no
// refill event leaves the list as it was.
struct FilterCase {
    const char* name;
    bool on;
    bool hostWrote;
    bool roomKnown;
    bool raised;
    QList<int> shownSenders;
};

class ChatFilter : public ChatStore, public testing::WithParamInterface<FilterCase> {};

TEST_P(ChatFilter, RefillsWithTheHostsMessagesOrWithAll) {
    const FilterCase& c = GetParam();
    receive(STUDENT, 0, QStringLiteral("a"));
    if (c.hostWrote) receive(TEACHER, 0, QStringLiteral("b"));
    // A magic smiley has no row when it arrives, yet it is stored, so a refill with the filter off
    // contains it.
    receive(OWN, 1, QStringLiteral("magic"));
    // No room 4 was added, so the host cannot be found from the own member's record.
    if (!c.roomKnown) ctx.users()->userself()->uservo()->roomId = 4;
    test::EventRecorder heard(ctx.bus, {ChatOutPanelEvent::ONLY_LOOK_TEARCH});
    ctx.bus.dispatchEvent(ChatToolBarViewEvent(ChatToolBarViewEvent::CLICK_SEARCHBTN, c.on));
    const auto* refill = heard.last<ChatOutPanelEvent>(ChatOutPanelEvent::ONLY_LOOK_TEARCH);
    // Both directions are checked: a refill that is missing and one that should not have come.
    ASSERT_EQ(refill != nullptr, c.raised) << c.name;
    if (!refill) return;
    EXPECT_EQ(refill->isOnlyThearch, c.on) << c.name;
    QList<int> senders;
    for (const ChatVOPtr& chat : refill->chatvos)
        senders.append(chat->userId);
    EXPECT_EQ(senders, c.shownSenders) << c.name;
}

// Only turning the filter on needs the room's host, so with an unknown room turning it off still
// brings all messages back in order of arrival: 70, 9, 56.
INSTANTIATE_TEST_SUITE_P(
    Filter, ChatFilter,
    testing::Values(FilterCase{"on: the host's messages", true, true, true, true, {TEACHER}},
                    FilterCase{"on, the host never wrote: an empty refill", true, false, true, true, {}},
                    FilterCase{"on, the own room unknown: nothing", true, true, false, false, {}},
                    FilterCase{"off: every stored message", false, true, true, true, {STUDENT, TEACHER, OWN}},
                    FilterCase{"off, the own room unknown: still every message",
                               false,
                               true,
                               false,
                               true,
                               {STUDENT, TEACHER, OWN}}));

} // namespace
