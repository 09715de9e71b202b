/*
 * Runs the chat list, input bar, smiley picker, role colours, message markup and picture cache on
 * hand-made data and compares exact rows, markup and call logs. The list tests send events to a
 * mediator over one bus and read the view's rows straight after, so that handling has to finish
 * inside the dispatch. The bar tests go the other way: notices are emitted on a fake view, and its
 * call log and a recorder on the bus show what the mediator did. Time is simulated by message
 * stamps in the list and by a hand-advanced timer in the bar.
 */
#include "app/utils/PathDataUtil.h"
#include "app/utils/UserUtils.h"
#include "app/view/chat/ChatInputViewMediator.h"
#include "app/view/chat/ChatOutputView.h"
#include "app/view/chat/ChatOutputViewMediator.h"
#include "app/view/chat/ChatPictures.h"
#include "app/view/chat/ChatRowText.h"
#include "app/view/chat/ChatSmileView.h"
#include "app/view/richtext/TextInputEvent.h"
#include "framework/MediatorMap.h"
#include "lib/events/ChatInputPanelEvent.h"
#include "lib/events/ChatOutPanelEvent.h"
#include "lib/events/ChatToolBarViewEvent.h"
#include "lib/events/HeadIconEvent.h"
#include "lib/events/LogoutEvent.h"
#include "lib/events/RootEvent.h"
#include "lib/model/ChatModel.h"
#include "lib/model/UserModel.h"
#include "lib/model/vo/UserVO.h"
#include "platform/loader/AssetLocator.h"
#include "support/QtPrinters.h"
#include "support/SessionContext.h"
#include "support/ShippedTexts.h"
#include "support/Spin.h"

#include <QQuickWindow>
#include <gtest/gtest.h>

using namespace vexa;
using namespace vexa::lib;
using namespace vexa::test;

namespace {

// The stamp is in milliseconds. The cast to an integer keeps the label in plain digits: 1'060'000
// gives "t1060000", where a double passed to arg would come out as "1.06e+06".
lib::ChatVOPtr chat(int from, double stamp, int type = 0, const QString& content = QStringLiteral("x")) {
    auto c = std::make_shared<ChatVO>();
    c->userId = from;
    c->timeStamp = stamp;
    c->contentType = type;
    c->content = content;
    c->dataStr = QStringLiteral("t%1").arg(qint64(stamp));
    return c;
}

// The real list (without looks) in a window and its mediator.
class ChatList : public testing::Test {
protected:
    void SetUp() override {
        loadShippedTexts();
        ctx.injector.mapSingletonOf<IChatModel, ChatModel>();
        view = new app::ChatOutputView;
        view->setSize(QSizeF(540, 600));
        view->setParentItem(window.contentItem());
        mediator.attachContext(&ctx.injector, &ctx.bus);
        mediator.registerWith(view, view);
    }
    // The mediator goes first because it works on the view. setParentItem sets the visual parent
    // and not the owner, so the view is deleted by hand, while the window, a member, is still
    // alive.
    void TearDown() override {
        mediator.remove();
        delete view;
    }
    // Sends the record to the list without putting it in the store; a test that needs both calls
    // stored() first and shows what it returns.
    void show(const ChatVOPtr& c) {
        ChatOutPanelEvent in(ChatOutPanelEvent::RECEIVE);
        in.chatVo = c;
        ctx.bus.dispatchEvent(in);
    }
    const app::ChatListModel& rows() const { return view->model(); }
    std::shared_ptr<IChatModel> store() { return ctx.injector.getInstance<IChatModel>(); }
    // The record as the store holds it.
    ChatVOPtr stored(const ChatVOPtr& c) { return store()->addChatData(*c); }
    // "T" for a time row, "C<sender>" for a chat row, "S" for a system row, in display order.
    QStringList shown() const {
        // A time row carries a chat record too, so the kind decides and not the pointer.
        QStringList out;
        for (int i = 0; i < rows().count(); ++i) {
            const auto& row = rows().at(i);
            if (row.kind == app::IChatOutputView::RowKind::Time)
                out << QStringLiteral("T");
            else if (row.kind == app::IChatOutputView::RowKind::System)
                out << QStringLiteral("S");
            else
                out << QStringLiteral("C%1").arg(row.chat->userId);
        }
        return out;
    }

    SessionContext ctx;
    QQuickWindow window;
    app::ChatOutputView* view = nullptr;
    app::ChatOutputViewMediator mediator;
};

// The minute is counted from the last time row, not from the message before. 1'059'999 is 59,999
// ms after the first stamp and gets no time row; 1'060'000 is exactly 60,000 ms after it and does,
// though the previous message is 1 ms old.
TEST_F(ChatList, ATimeRowComesBeforeTheFirstMessageAndAfterAMinute) {
    show(chat(1, 1'000'000));
    show(chat(2, 1'059'999));
    show(chat(3, 1'060'000));
    EXPECT_EQ(shown(), QStringList({"T", "C1", "C2", "T", "C3"}));
    EXPECT_EQ(rows().at(3).chat->dataStr, QStringLiteral("t1060000")) << "the time of the message under it";
    EXPECT_FALSE(view->emptyVisible());
}

// The stamps span 24 seconds, so there is one time row and 25 chat rows, 26 in all. The limit
// counts time rows as well: six rows go from the top, the time row and senders 100 to 104, which
// leaves 105 first.
TEST_F(ChatList, KeepsTwentyRowsAndAnEvictedRowLetsGoOfItsRecordAtOnce) {
    // Weak pointers watch the records without keeping them alive. The loop's own pointer ends with
    // each pass and show() stores nothing, so a record that has not expired is one a row still
    // holds.
    QList<std::weak_ptr<const ChatVO>> sent;
    for (int i = 0; i < 25; ++i) {
        auto c = chat(100 + i, 1'000'000 + i * 1000);
        sent.append(c);
        show(c);
    }
    ASSERT_EQ(rows().count(), 20);
    EXPECT_EQ(rows().at(0).chat->userId, 105) << "the time row and the first five are gone";
    // No turn of the event loop in between: what an evicted row held is released by the eviction.
    for (int i = 0; i < 25; ++i)
        EXPECT_EQ(sent[i].expired(), i < 5) << "message " << i;
}

const QString THANKS = QStringLiteral("<body><font color='#666666'  face='Arial' "
                                      "size='24'>感谢您的金玉良言，塔小沃一定铭记在心！</font></body>");

// Content types 4 and 5 both become system rows. Type 4 keeps its text with the markup, type 5 has
// its text replaced by the thanks. The stamps are 1 ms apart, so a single time row stands above
// them at index 0.
TEST_F(ChatList, MarkersAndTheAssistantsThanksAreSystemRows) {
    const ChatVOPtr marker = stored(chat(1, 1'000'000, 4, QStringLiteral("<b>marked</b>")));
    const ChatVOPtr toAssistant = stored(chat(1, 1'000'001, 5, QStringLiteral("my words")));
    show(marker);
    show(toAssistant);
    EXPECT_EQ(shown(), QStringList({"T", "S", "S"}));
    EXPECT_EQ(rows().at(1).chat->content, QStringLiteral("<b>marked</b>"));
    EXPECT_EQ(rows().at(2).chat->content, THANKS);
    // The thanks arrive as a new record that takes the old one's place. The full list and the
    // sender's list both have to get the same new pointer, or they would give different texts for
    // one message.
    EXPECT_EQ(store()->getAllChats().last()->content, THANKS) << "the store holds the thanks from now on";
    EXPECT_EQ(store()->getChatsByUserId(1)->last(), store()->getAllChats().last()) << "in both lists";
    EXPECT_EQ(store()->getAllChats().last(), rows().at(2).chat)
        << "one record, shared by the store and the row";
    EXPECT_EQ(toAssistant->content, QStringLiteral("my words")) << "a record in hand never changes under it";
}

// The thanks do not depend on the store: a record it does not hold still yields a row with the new
// text, and the replacement must not be added to the store. The two rows are the time row and the
// thanks.
TEST_F(ChatList, AMessageToTheAssistantOutsideTheStoreIsThankedAndNotStored) {
    const ChatVOPtr toAssistant = chat(1, 1'000'001, 5, QStringLiteral("my words"));
    show(toAssistant);
    ASSERT_EQ(rows().count(), 2);
    EXPECT_EQ(rows().at(1).chat->content, THANKS);
    EXPECT_EQ(toAssistant->content, QStringLiteral("my words"));
    EXPECT_TRUE(store()->getAllChats().isEmpty());
}

// The time of the last time row outlives clearing, refilling and logout. The first message sets it
// to 1'000'000, and the later stamps are at most 40 seconds past that, so none of them adds a time
// row.
TEST_F(ChatList, ClearingAndRefillingKeepTheLastTimeRow) {
    const ChatVOPtr first = chat(1, 1'000'000), second = chat(2, 1'010'000);
    show(first);
    show(second);
    ctx.bus.dispatchEvent(ChatOutPanelEvent(ChatOutPanelEvent::CLEAR));
    EXPECT_TRUE(view->emptyVisible());
    show(chat(3, 1'030'000));
    EXPECT_EQ(shown(), QStringList({"C3"})) << "less than a minute after the last time row";
    ChatOutPanelEvent refill(ChatOutPanelEvent::ONLY_LOOK_TEARCH);
    // Refilled records go through the same time check as new ones. These two are 0 and 10,000 ms
    // from the last time row, so the refilled list starts with C1.
    refill.chatvos = {first, second};
    ctx.bus.dispatchEvent(refill);
    EXPECT_EQ(shown(), QStringList({"C1", "C2"})) << "messages shown before get no time row";
    ctx.bus.dispatchEvent(ChatOutPanelEvent(ChatOutPanelEvent::ONLY_LOOK_TEARCH));
    EXPECT_TRUE(shown().isEmpty()) << "an absent list only clears";
    show(chat(4, 1'040'000));
    ctx.bus.dispatchEvent(LogoutEvent());
    EXPECT_TRUE(shown().isEmpty());
    EXPECT_EQ(mediator.lastTime(), 1'000'000);
}

TEST_F(ChatList, APhotoGoesToEveryRowOfItsSenderOnly) {
    show(chat(7, 1'000'000));
    show(chat(8, 1'000'001));
    show(chat(7, 1'000'002));
    QImage red(4, 4, QImage::Format_RGB32);
    red.fill(Qt::red);
    HeadIconEvent photo(HeadIconEvent::UPDATE_PHOTO);
    photo.userId = 7;
    photo.bitmap = red;
    ctx.bus.dispatchEvent(photo);
    // No bitmap is set here, so the event carries a null image; taking it over would blank the
    // heads the first event has just set.
    HeadIconEvent failed(HeadIconEvent::UPDATE_PHOTO);
    failed.userId = 7; // a failed load keeps the picture
    ctx.bus.dispatchEvent(failed);
    int chats = 0;
    for (int i = 0; i < rows().count(); ++i) {
        const auto& row = rows().at(i);
        if (row.kind != app::IChatOutputView::RowKind::Chat) continue;
        ++chats;
        EXPECT_EQ(row.head == red, row.chat->userId == 7) << row.chat->userId;
        EXPECT_FALSE(row.head.isNull()) << "every chat row has a head picture";
    }
    EXPECT_EQ(chats, 3);
    // A row trimmed away hears no more photos; a new row of the sender starts from the default.
    for (int i = 0; i < 20; ++i)
        show(chat(9, 1'000'003 + i));
    // Twenty rows of sender 9 have filled the list by now, so no earlier row of sender 7 is left
    // to copy the photo from.
    show(chat(7, 1'000'100));
    EXPECT_NE(rows().at(rows().count() - 1).head, red);
}

// The limit bounds what the list keeps, but the whole refill is still processed. Time rows fall on
// the records 0, 60 and so on to 2,940. The six records of type 5, at 7, 507 and on to 2,507, are
// swapped for the thanks though none of them ends up visible.
TEST_F(ChatList, TheFilterOverAFullStoreMakesOnlyTheRowsItShows) {
    // 3,000 records, one a second: one time row a minute among them.
    for (int i = 0; i < 3000; ++i)
        stored(chat(1 + i % 3, 2'000'000 + i * 1000.0, i % 500 == 7 ? 5 : 0));
    // The list as it stands before the refill. The swap changes the store's own list, so this copy
    // still points at the old record 7.
    const QList<ChatVOPtr> before = store()->getAllChats();
    ChatOutPanelEvent refill(ChatOutPanelEvent::ONLY_LOOK_TEARCH);
    refill.chatvos = before;
    ctx.bus.dispatchEvent(refill);
    ASSERT_EQ(rows().count(), 20);
    EXPECT_EQ(rows().at(19).chat, before.last());
    // The last time row came before the record 2,940: the newest 20 rows are the records 2,980 on.
    QStringList newest;
    // Senders cycle through 1, 2 and 3; record 2,980 leaves 1 when divided by 3 and so reads C2.
    for (int i = 2980; i < 3000; ++i)
        newest << QStringLiteral("C%1").arg(1 + i % 3);
    EXPECT_EQ(shown(), newest);
    EXPECT_EQ(mediator.lastTime(), 2'000'000 + 2940 * 1000.0) << "every record went through the time check";
    EXPECT_EQ(store()->getAllChats()[7]->content, THANKS) << "and through the routing";
    EXPECT_EQ(before[7]->content, QStringLiteral("x")) << "the list in hand is not changed";
}

struct ColourCase {
    int role;
    quint32 colour;
    const char* label;
};

class ChatRoleColours : public testing::TestWithParam<ColourCase> {};

TEST_P(ChatRoleColours, NameColourAndLabelByRole) {
    const ColourCase& c = GetParam();
    EXPECT_EQ(app::UserUtils::getColorByRoleId(c.role), c.colour) << c.role;
    auto user = std::make_shared<UserVO>();
    user->role = c.role;
    EXPECT_EQ(app::UserUtils::getColorByUser(user), c.colour) << c.role;
    EXPECT_EQ(app::UserUtils::getLabelMcClassName(user), QString::fromLatin1(c.label)) << c.role;
}

// Roles 8 and 42 get the same pair as a null user, 0xFF0000 with label_vip. Neither half shows
// this alone: role 0 has the same colour, and role 6 has the same label with a colour of its own.
INSTANTIATE_TEST_SUITE_P(
    Roles, ChatRoleColours,
    testing::Values(ColourCase{0, 0xFF0000, "label_teacher"}, ColourCase{1, 0x08BEFA, "label_member"},
                    ColourCase{2, 0xB1BECB, "label_trial"}, ColourCase{3, 0x438094, "label_auditor"},
                    ColourCase{4, 0xB1BECB, "label_trial"}, ColourCase{6, 0xE4BB2A, "label_vip"},
                    ColourCase{7, 0xFC8842, "label_teachsupport"}, ColourCase{8, 0xFF0000, "label_vip"},
                    ColourCase{9, 0x83CE35, "label_trial_member"}, ColourCase{42, 0xFF0000, "label_vip"}));

TEST(ChatRoleColours, NoRecordAndRoleNames) {
    EXPECT_EQ(app::UserUtils::getColorByUser(nullptr), 0xFF0000u);
    EXPECT_EQ(app::UserUtils::getLabelMcClassName(nullptr), QStringLiteral("label_vip"));
    EXPECT_EQ(app::UserUtils::getRoleNameByRole(8), QStringLiteral("-"));
}

struct HtmlCase {
    const char* name;
    QString typed;
    QString html;
};

// LINK_RUN below stops inside the open href quote, so each case adds the address, the visible text
// and the closing tags itself.
const QString TEXT_RUN = QStringLiteral("<font face='宋体' color='#333333' size='12'>");
const QString LINK_RUN = QStringLiteral("<font face='Microsoft YaHei,微软雅黑,tahoma,Arial,SimSun' "
                                        "color='#0066ff' size='24'><u><a target='_blank' href='");

class ChatMessageHtml : public testing::TestWithParam<HtmlCase> {
protected:
    void SetUp() override { loadShippedTexts(); }
};

TEST_P(ChatMessageHtml, RunsInOrderWithReferences) {
    const HtmlCase& c = GetParam();
    EXPECT_EQ(app::ChatInputViewMediator::toMessageHtml(c.typed), c.html) << c.name;
}

INSTANTIATE_TEST_SUITE_P(
    Runs, ChatMessageHtml,
    testing::Values(HtmlCase{"a word, a www link, a word: three runs", QStringLiteral("see www.a.cn now"),
                             TEXT_RUN + "see </font>" + LINK_RUN +
                                 "http://www.a.cn'>www.a.cn</a></u></font>" + TEXT_RUN + " now</font>"},
                    HtmlCase{"a word that also stands in the link's markup still gets its own run",
                             QStringLiteral("http://x.cn color"),
                             LINK_RUN + "http://x.cn'>http://x.cn</a></u></font>" + TEXT_RUN +
                                 " color</font>"},
                    HtmlCase{"less-than, greater-than and ampersand travel as references",
                             QStringLiteral("a<b>&c"), TEXT_RUN + "a&lt;b&gt;&amp;c</font>"},
                    HtmlCase{"a smiley code is text", QStringLiteral("发送表情：玫瑰"),
                             TEXT_RUN + "发送表情：玫瑰</font>"}));

struct PagesCase {
    const char* name;
    int smileys;
    int pages;
    int onLastPage;
};

class ChatPickerPages : public testing::TestWithParam<PagesCase> {};

// A page has 21 cells however few smileys it holds: 20 places, the unused ones empty, then the
// delete cell.
TEST_P(ChatPickerPages, TwentySmileysAndTheDeleteCellAPage) {
    const PagesCase& c = GetParam();
    QList<SmileyVOPtr> table;
    for (int i = 0; i < c.smileys; ++i) {
        auto s = std::make_shared<SmileyVO>();
        s->iconStr = QStringLiteral("code%1").arg(i);
        s->iconUrl = QStringLiteral("gif%1").arg(100 + i);
        table.append(s);
    }
    const auto pages = app::ChatSmileView::buildPages(table);
    ASSERT_EQ(pages.size(), c.pages) << c.name;
    // Runs on across pages, so the codes must follow the table without a gap or a repeat.
    // EXPECT_EQ evaluates its arguments once, so the increment inside it counts one per smiley.
    int order = 0;
    for (const auto& page : pages) {
        ASSERT_EQ(page.size(), 21) << c.name;
        EXPECT_EQ(page.last().kind, app::ChatSmileView::CellKind::Delete) << c.name;
        for (int i = 0; i < 20; ++i)
            if (page[i].kind == app::ChatSmileView::CellKind::Smiley)
                EXPECT_EQ(page[i].code, QStringLiteral("code%1").arg(order++)) << c.name;
    }
    int last = 0;
    // The comparison adds 1 for a smiley and 0 for delete and empty cells.
    for (const auto& cell : pages.last())
        last += cell.kind == app::ChatSmileView::CellKind::Smiley;
    EXPECT_EQ(last, c.onLastPage) << c.name;
    EXPECT_EQ(order, c.smileys) << c.name;
}

// The page count is the number of smileys divided by 20, rounded up, and at least one. 133 is 6
// times 20 plus 13, so seven pages with 13 on the last; 140 is exactly seven full pages.
INSTANTIATE_TEST_SUITE_P(Pages, ChatPickerPages,
                         testing::Values(PagesCase{"the shipped 133", 133, 7, 13},
                                         PagesCase{"141: one on the eighth page", 141, 8, 1},
                                         PagesCase{"140, a multiple of the page: no empty page", 140, 7, 20},
                                         PagesCase{"20: one full page", 20, 1, 20},
                                         PagesCase{"none: one page of empty cells", 0, 1, 0}));

TEST(ChatPickerPaging, SwipesStopAtTheFirstAndLastPages) {
    auto table = std::make_shared<QList<SmileyVOPtr>>();
    for (int i = 0; i < 45; ++i) {
        auto s = std::make_shared<SmileyVO>();
        s->iconStr = QStringLiteral("c%1").arg(i);
        table->append(s);
    }
    app::ChatSmileView picker;
    picker.createPage(table);
    // Pages that exist are kept: building from this empty table would leave a single page instead
    // of the three that 45 smileys make (20, 20 and 5).
    picker.createPage(std::make_shared<QList<SmileyVOPtr>>()); // built once
    ASSERT_EQ(picker.pageCount(), 3);
    // A swipe to the right goes towards lower pages and has no effect on page 0. Of the three
    // swipes the other way, the third is stopped at page 2.
    picker.swipe(true);
    EXPECT_EQ(picker.currentPage(), 0);
    picker.swipe(false);
    picker.swipe(false);
    picker.swipe(false);
    EXPECT_EQ(picker.currentPage(), 2);
    picker.selectPage(1);
    EXPECT_EQ(picker.currentPage(), 1);
}

// The extent is measured on the finished outline, with half a unit of play. In the last case L
// needs two numbers and gets one, so at most the starting move is kept.
TEST(ChatIcons, PathTextsBecomeOutlinesOfTheirExtent) {
    const QRectF smile = app::PathDataUtil::toPainterPath(app::PathDataUtil::inputSmile).boundingRect();
    EXPECT_NEAR(smile.width(), 31, 0.5);
    EXPECT_NEAR(smile.height(), 31, 0.5);
    const QRectF keys = app::PathDataUtil::toPainterPath(app::PathDataUtil::inputKeyBord).boundingRect();
    EXPECT_NEAR(keys.width(), 31, 0.5);
    EXPECT_NEAR(keys.height(), 22, 0.5);
    EXPECT_TRUE(app::PathDataUtil::toPainterPath(QStringLiteral("M 0 0 L 5")).elementCount() <= 1)
        << "a command short of numbers ends the outline";
}

// The chat bar's typed face, recording what its mediator does.
class FakeChatBar : public app::IChatInputView {
public:
    QString realText() const override { return text; }
    // Empties the text as a real field would, so a mediator that read it after clearing would find
    // nothing to send.
    void clearInput() override {
        calls << "clear";
        text.clear();
    }
    void closeInput() override { calls << "close"; }
    void takeFocus() override { calls << "focus"; }
    void setSimile(const QString& code) override { calls << "smile " + code; }
    void deleteLastChar() override { calls << "delete"; }
    // A null table is logged as -1, which keeps it apart from an empty one with size 0.
    void setSmileys(Table t) override { calls << QStringLiteral("table %1").arg(t ? t->size() : -1); }
    void createSmilePage(Table) override { calls << "pages"; }
    void hideSmile() override { calls << "hideSmile"; }
    // The two enabled states are kept as flags and not logged, so they do not disturb the exact
    // call lists the tests compare.
    void setSayEnabled(bool on) override { say = on; }
    void setRoseEnabled(bool on) override { rose = on; }
    void intLanguage() override { calls << "language"; }
    void showTip() override { calls << "showTip"; }
    void hideTip() override { calls << "hideTip"; }
    void setLandscape(bool on) override { calls << (on ? "landscape" : "portrait"); }
    bool smileContains(QPointF) const override { return false; }
    void swipeSmile(bool toTheRight) override { calls << (toTheRight ? "smile right" : "smile left"); }

    QString text;
    QStringList calls;
    bool say = true, rose = true;
};

class ChatBar : public testing::Test {
protected:
    void SetUp() override {
        ctx.injector.mapSingletonOf<IUserModel, UserModel>();
        mediator.attachContext(&ctx.injector, &ctx.bus);
        mediator.registerWith(&bar);
        // Drops what registration may have logged, so a test's list starts with its own first
        // step.
        bar.calls.clear();
    }
    QList<bool> keyboard() const {
        QList<bool> out;
        // The recorder keeps several event types in one list; the type test is what makes the cast
        // valid.
        for (const auto& e : heard.events)
            if (e->type() == RootEvent::SOFTKEYBOARD) out << static_cast<const RootEvent&>(*e).value.toBool();
        return out;
    }
    QStringList submitted() const {
        QStringList out;
        for (const auto& e : heard.events)
            if (e->type() == ChatInputPanelEvent::SUBMIT)
                out << static_cast<const ChatInputPanelEvent&>(*e).chatText;
        return out;
    }

    SessionContext ctx;
    FakeChatBar bar;
    app::ChatInputViewMediator mediator;
    // Declared after ctx because it is built from ctx.bus, and members are built in declaration
    // order. An event type has to be listed here before a test can count it.
    EventRecorder heard{ctx.bus,
                        {RootEvent::SOFTKEYBOARD, ChatInputPanelEvent::SUBMIT,
                         ChatToolBarViewEvent::CLICK_SEARCHBTN, ChatToolBarViewEvent::CLICK_ROST_BTN}};
};

// Trailing line breaks are cut, so "hi\r\n\n" goes out as hi in one text run. The calls on the bar
// must come in this order; the keyboard notice travels on the bus, so its place among them is not
// checked.
TEST_F(ChatBar, TheSendButtonSendsTakesTheFocusAndLowersTheKeyboard) {
    bar.text = QStringLiteral("hi\r\n\n");
    emit bar.notices.sendClicked();
    EXPECT_EQ(submitted(), QStringList({TEXT_RUN + "hi</font>"}));
    EXPECT_EQ(bar.calls, QStringList({"focus", "clear", "close"}));
    EXPECT_EQ(keyboard(), QList<bool>({false}));
}

// Enter submits the text as the button does but gives no keyboard notice. Recorder and log are
// cleared halfway, so that the second part can prove that line breaks alone cause neither a submit
// event nor a call on the bar.
TEST_F(ChatBar, EnterSendsWithoutAKeyboardNoticeAndLineBreaksAloneSendNothing) {
    bar.text = QStringLiteral("hi");
    emit bar.notices.submitted();
    EXPECT_EQ(submitted().size(), 1);
    EXPECT_TRUE(keyboard().isEmpty());
    heard.clear();
    bar.calls.clear();
    bar.text = QStringLiteral("\n\r");
    emit bar.notices.submitted();
    EXPECT_TRUE(submitted().isEmpty());
    EXPECT_TRUE(bar.calls.isEmpty()) << "the bar stays as it is";
}

// The timers belong to the context, so the test moves time itself. Switching off after 1,000 ms
// has to cancel the timer, or it would still be pending for a tip already hidden. After the second
// switch on, 3,000 ms are enough for it to run out.
TEST_F(ChatBar, TheTipTimerIsArmedByTheToggleAndStoppedWhenItGoesOff) {
    emit bar.notices.filterClicked(true);
    EXPECT_TRUE(mediator.tipArmed());
    ctx.timers->advance(1000);
    emit bar.notices.filterClicked(false);
    EXPECT_FALSE(mediator.tipArmed());
    EXPECT_EQ(ctx.timers->pendingCount(), 0);
    EXPECT_EQ(bar.calls, QStringList({"showTip", "hideTip"}));
    emit bar.notices.filterClicked(true);
    ctx.timers->advance(3000);
    EXPECT_FALSE(mediator.tipArmed());
    // The search event is sent for both directions of the toggle: on, off and on make three.
    EXPECT_EQ(heard.count(ChatToolBarViewEvent::CLICK_SEARCHBTN), 3);
}

// The fake starts with the say button enabled, so role 2 is the first to show that the event has
// an effect, and role 6 shows that the button comes back.
TEST_F(ChatBar, TheSayButtonFollowsTheRoleAndTheFlowerTheChatRight) {
    auto users = ctx.injector.getInstance<IUserModel>();
    for (auto [role, may] : std::initializer_list<std::pair<int, bool>>{{0, true},
                                                                        {1, true},
                                                                        {2, false},
                                                                        {3, false},
                                                                        {4, false},
                                                                        {6, true},
                                                                        {7, true},
                                                                        {8, false},
                                                                        {9, false}}) {
        auto self = users->createUser(role);
        auto vo = std::make_shared<UserVO>();
        vo->role = role;
        self->setUservo(vo);
        users->setUserself(self);
        // The new user has to be in the model before this event, which makes the mediator set the
        // button by the current role.
        ctx.bus.dispatchEvent(ChatOutPanelEvent(ChatOutPanelEvent::INIT_LAGEVAGE));
        EXPECT_EQ(bar.say, may) << "role " << role;
    }
    ctx.bus.dispatchEvent(ChatToolBarViewEvent(ChatToolBarViewEvent::NEED_ENABLED_CHAT, false));
    EXPECT_FALSE(bar.rose);
    // The flower also depends on the chat type. It is already off when type 4 arrives and stays
    // off; type 0 brings it back.
    ChatInputPanelEvent marking(ChatInputPanelEvent::UPDATA_CHAT_TYPE);
    marking.chatType = 4;
    ctx.bus.dispatchEvent(marking);
    EXPECT_FALSE(bar.rose);
    marking.chatType = 0;
    ctx.bus.dispatchEvent(marking);
    EXPECT_TRUE(bar.rose);
    emit bar.notices.roseClicked();
    EXPECT_EQ(heard.count(ChatToolBarViewEvent::CLICK_ROST_BTN), 1);
}

} // namespace

namespace {

TEST(ChatPictures, EachPictureIsDecodedOnceAndSharedAndSmileysAnimateOnlyWhileShown) {
    platform::AssetLocator::setAssetsDirOverride({});
    auto& pictures = app::ChatPictures::instance();
    const app::SmileyFramesPtr frames = pictures.smiley(QStringLiteral("gif100"));
    ASSERT_TRUE(frames);
    ASSERT_GE(frames->frames.size(), 2);
    EXPECT_EQ(pictures.smiley(QStringLiteral("gif100")), frames) << "asked again: the same frames";
    // Equal addresses mean shared pixels. constBits is used because it does not detach, whereas
    // bits() could give an image its own copy and hide the sharing.
    EXPECT_EQ(frames->frames[0].constBits(), frames->frames[1].constBits())
        << "a frame named twice is one picture";
    EXPECT_FALSE(pictures.smiley(QStringLiteral("../../etc/none")));

    // The look's way in: decoded off the GUI thread, and the same picture each time.
    app::ChatPictureProvider provider;
    // The flag makes Qt Quick load through the provider on another thread. Here the provider is
    // called directly, so the flag is checked and not the thread.
    EXPECT_TRUE(provider.flags() & QQuickImageProvider::ForceAsynchronousImageLoading);
    QSize size;
    const QImage still = provider.requestImage(QStringLiteral("smile/gif100"), &size, {});
    ASSERT_FALSE(still.isNull());
    // Copies of a QImage that share their data have the same cacheKey; a fresh decode would have a
    // new one.
    EXPECT_EQ(provider.requestImage(QStringLiteral("smile/gif100"), &size, {}).cacheKey(), still.cacheKey());
    EXPECT_EQ(pictures.defaultHead(0).cacheKey(), pictures.defaultHead(0).cacheKey());

    // An icon follows the shared clock only while it is drawn on a screen.
    QQuickWindow window;
    window.resize(40, 40);
    auto smiley = std::make_shared<SmileyVO>();
    smiley->iconType = SmileyVO::MOVIE_CLIP;
    smiley->iconUrl = QStringLiteral("gif100");
    auto* icon = new app::ChatSmileyIcon(window.contentItem());
    icon->show(smiley, QSizeF(24, 24));
    window.show();
    // Showing the window is not enough, since the icon must have been drawn. Each try forces a
    // frame with grabWindow, until the clock for this interval runs.
    ASSERT_TRUE(spinUntil([&] {
        window.grabWindow();
        return pictures.clockRunning(frames->intervalMs);
    }));
    // Hiding, showing again and deleting are checked with no turn of the event loop between, so
    // the icon has to leave and rejoin the clock within the call itself. The last check shows that
    // a deleted icon does not keep the clock running.
    icon->setVisible(false);
    EXPECT_FALSE(pictures.clockRunning(frames->intervalMs)) << "nothing animates: the clock stops";
    icon->setVisible(true);
    EXPECT_TRUE(pictures.clockRunning(frames->intervalMs));
    delete icon;
    EXPECT_FALSE(pictures.clockRunning(frames->intervalMs));
}

} // namespace
