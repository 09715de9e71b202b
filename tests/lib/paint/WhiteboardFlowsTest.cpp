/*
 * Drives the whiteboard's paint commands end to end: a test raises an event on the bus, the mapped
 * command works on the real file table and drawing model, and the outcome is read back from three
 * places. Those are the layer notices on the bus, the element ids in the model and the binary
 * requests kept by the recording socket. Tests that show pages fill the file table first, because
 * the page a document is on decides whether a drawing is only stored or also announced to the
 * layer. A parameterised suite runs the whiteboard's page limits through three ways of reaching a
 * page, and the last tests cover a missing whiteboard record and the confirmed page clear.
 */
#include "lib/constants/FilePaintConstant.h"
#include "lib/controller/paint/PaintCheckPageDataCommand.h"
#include "lib/controller/paint/PaintClearAllCommand.h"
#include "lib/controller/paint/PaintGetCommand.h"
#include "lib/controller/paint/PaintInitCommand.h"
#include "lib/controller/paint/PaintSetPageCommand.h"
#include "lib/controller/paint/RePaintClearDocCommand.h"
#include "lib/controller/paint/RePaintGetCmdsCommand.h"
#include "lib/controller/paint/RePaintLiveCommand.h"
#include "lib/controller/paint/SePaintClearDocCommand.h"
#include "lib/controller/paint/SePaintGetCmdsCommand.h"
#include "lib/controller/paint/SetPaintIndexCommand.h"
#include "lib/controller/paint/UpdtePaintCommand.h"
#include "lib/events/AlertEvent.h"
#include "lib/events/PaintCheckPageDataEvent.h"
#include "lib/events/PaintEvent.h"
#include "lib/events/PaintGetCommandEvent.h"
#include "lib/events/PaintOpenToCmdEvent.h"
#include "lib/events/SetPaintIndexEvent.h"
#include "lib/events/packer/paint/PackPaintGetClearEvent.h"
#include "lib/events/packer/paint/PackPaintGetCmdsEvent.h"
#include "lib/events/packer/paint/PackPaintLiveEvent.h"
#include "lib/events/packer/paint/PackPaintToServerClearCmdEvent.h"
#include "lib/events/packer/paint/PackPaintToServerGetCmdsEvent.h"
#include "lib/paint/PaintConst.h"
#include "lib/paint/PaintModel.h"
#include "lib/service/parse/file/DocumentVO.h"
#include "lib/utils/LanguageUtil.h"
#include "support/JoinRoadContext.h"
#include "support/LogCapture.h"
#include "support/QtPrinters.h"

#include <gtest/gtest.h>

#include <QtEndian>

using namespace vexa;
using namespace vexa::lib;
using test::JoinRoadContext;

namespace {

// The expected strings below spell this id out as 9999999.
constexpr int BOARD = FilePaintConstant::BLACKBOARD_FILE_ID;
constexpr int DOC = 12;

// Shown pages and the layer notices, in order, as "type file/page".
const QStringList LAYER = {PaintEvent::PAINT_RESET_CMD, PaintEvent::PAINT_PAGE_CHANGLE,
                           PaintEvent::PAINT_DRAW_COMPLETE, PaintEvent::PAINT_RESET_DATA_CMD};

// Pages count from zero, so the default of 6 pages covers 0 to 5. The page given here is the one
// the document is showing when the test starts.
DocumentVOPtr document(int id, int page, int pages = 6) {
    auto d = std::make_shared<DocumentVO>();
    d->id = id;
    d->fileType = 8;
    d->totalPageNum = pages;
    d->currentPage = page;
    return d;
}

// Only the user part of the paint id is set, and ids() reads the same number back: element(7)
// shows up as 7.
PackPaintVO element(int id, int cmdType = PaintConst::ADD, double x = 0) {
    PackPaintVO p;
    p.paintId.userId = id;
    p.cmdType = cmdType;
    p.paintObjectType = 1;
    p.x = x;
    return p;
}

// File and page are written into the command and again into each element, so the two levels agree.
// The list is taken by value, which keeps this stamping away from the caller's copy.
PackPaintWithCommandVO packet(int fileId, int page, QList<PackPaintVO> paints) {
    PackPaintWithCommandVO c;
    c.fileId = fileId;
    c.pageId = page;
    c.roomId = 1;
    for (PackPaintVO& p : paints) {
        p.fileId = fileId;
        p.pageId = page;
    }
    c.paints = std::move(paints);
    return c;
}

// The whiteboard's commands bound as the mobile table binds them, over the real file table and
// drawing model, the own participant 56 in room 1, and a socket that keeps the encoded requests.
class WhiteboardFlows : public testing::Test {
protected:
    void SetUp() override {
        auto& map = ctx.commands;
        map.mapEvent<SePaintGetCmdsCommand, PackPaintToServerGetCmdsEvent>(
            PackPaintToServerGetCmdsEvent::GET_CMDS);
        map.mapEvent<SePaintClearDocCommand, PackPaintToServerClearCmdEvent>(
            PackPaintToServerClearCmdEvent::CLEAR_PAINT_CMD);
        map.mapEvent<RePaintLiveCommand, PackPaintLiveEvent>(PackPaintLiveEvent::PACK_PAINT_LIVE);
        map.mapEvent<RePaintGetCmdsCommand, PackPaintGetCmdsEvent>(
            PackPaintGetCmdsEvent::PACK_PAINT_GET_CMDS);
        map.mapEvent<RePaintClearDocCommand, PackPaintGetClearEvent>(
            PackPaintGetClearEvent::PACK_CLEAR_GET_CMDS);
        // PaintEvent serves several commands, so it is the type string and not the event class
        // that picks the command here and in the two PaintEvent mappings below.
        map.mapEvent<PaintSetPageCommand, PaintEvent>(PaintEvent::PAINT_SET_PAGE);
        map.mapEvent<SetPaintIndexCommand, SetPaintIndexEvent>(SetPaintIndexEvent::TYPE);
        map.mapEvent<PaintGetCommand, PaintGetCommandEvent>(PaintGetCommandEvent::PAINT_GET_COMMAND);
        map.mapEvent<PaintCheckPageDataCommand, PaintCheckPageDataEvent>(
            PaintCheckPageDataEvent::PAINT_CHECK_PAGE_DATA);
        map.mapEvent<UpdtePaintCommand, PaintEvent>(PaintEvent::UPDATE_PAINT_ELEMENT);
        map.mapEvent<PaintClearAllCommand, PaintEvent>(PaintEvent::CLEAR_PAINT_COMMAND);
        ctx.signIn(56, 1, 1);
    }

    // Taken from the injector, so the tests read the same model the commands have written to.
    std::shared_ptr<PaintModel> model() { return ctx.injector.getInstance<PaintModel>(); }
    void files(QList<FileVOPtr> list) { ctx.files()->initFiles(list); }
    // Gives null when the id is not in the table or its entry is not a document. Callers
    // dereference the result directly, so the file must have been put in the table first.
    DocumentVOPtr record(int id) { return std::dynamic_pointer_cast<DocumentVO>(ctx.files()->getFile(id)); }
    // The tests read their results right after this call, so they depend on commands running to
    // their end within the dispatch.
    void raise(const fw::Event& e) { ctx.bus.dispatchEvent(e); }
    // A drawing as it arrives from another participant: the sender is 1001, while the signed-in
    // user is 56.
    void live(const PackPaintWithCommandVO& c) {
        PackPaintCmdOut_1 out;
        out.paintWithCommand = c;
        out.sender = 1001;
        raise(PackPaintLiveEvent(PackPaintLiveEvent::PACK_PAINT_LIVE, out));
    }
    // The reply names a file and page of its own, apart from those in each command. The slide show
    // test uses this to put a command for page 2 into a reply for page 3.
    void reply(int fileId, int page, QList<PackPaintWithCommandVO> commands) {
        PackPaintCmdOut_3 out;
        out.fileId = fileId;
        out.pageId = page;
        out.roomId = 1;
        out.commands = std::move(commands);
        raise(PackPaintGetCmdsEvent(PackPaintGetCmdsEvent::PACK_PAINT_GET_CMDS, out));
    }
    // Keeps the model's order and its duplicates, so a comparison also checks where each element
    // stands in the list. A page without elements gives an empty result.
    QList<double> ids(int fileId, int page) {
        QList<double> out;
        for (const PaintVOPtr& e : *model()->getPaintById(fileId, page))
            out << e->paintId;
        return out;
    }
    // Every stored-commands request written, as "file/page/frame".
    QStringList requests(int command = 3) const {
        QStringList out;
        // Keeps frames of module 3 with the wanted command number: 3 asks for stored commands, 4
        // clears a page. The big-endian fields lie back to back: four bytes of file id at 27, two
        // of page at 31, two of frame at 33. A request for page 2 of file 12 at frame 0 thus reads
        // "12/2/0".
        for (const QByteArray& f : ctx.socket->frames)
            if (test::RecordingSocket::module(f) == 3 && test::RecordingSocket::command(f) == command)
                out << QStringLiteral("%1/%2/%3")
                           .arg(qFromBigEndian<qint32>(f.constData() + 27))
                           .arg(qFromBigEndian<qint16>(f.constData() + 31))
                           .arg(qFromBigEndian<qint16>(f.constData() + 33));
        return out;
    }
    // The expected strings contain the literal values of the event types, so renaming such a value
    // breaks these tests as well.
    QStringList layer() const {
        QStringList out;
        for (const auto& e : heard.events)
            if (const auto* p = dynamic_cast<const PaintEvent*>(e.get()))
                out << QStringLiteral("%1 %2/%3").arg(p->type()).arg(p->fileId).arg(p->filePage);
        return out;
    }

    JoinRoadContext ctx;
    // Must stay below ctx: members are built in order of declaration, and the recorder needs the
    // bus that ctx owns.
    test::EventRecorder heard{ctx.bus, LAYER};
};

TEST_F(WhiteboardFlows, AHeldPageIsReplayedFromTheModelAndAnEmptyOneIsAskedFor) {
    files({document(DOC, 1)});
    live(packet(DOC, 1, {element(7)}));
    // The live drawing landed on the page being shown and was announced; dropping that notice
    // leaves only what the page show raises.
    heard.clear();

    raise(SetPaintIndexEvent(SetPaintIndexEvent::TYPE, DOC, 1));
    EXPECT_EQ(layer(), QStringList({"Paint_reset_cmd 12/1", "paint_page_changle 12/1"}));
    const auto* replay = heard.last<PaintEvent>(PaintEvent::PAINT_PAGE_CHANGLE);
    // Compares the shared pointers, not their contents, so a replay carrying an equal copy of the
    // list would fail.
    EXPECT_EQ(replay->data.value<PaintListPtr>(), model()->getPaintById(DOC, 1)) << "the model's own list";
    EXPECT_TRUE(requests().isEmpty());

    heard.clear();
    raise(SetPaintIndexEvent(SetPaintIndexEvent::TYPE, DOC, 2));
    EXPECT_EQ(layer(), QStringList({"Paint_reset_cmd 12/2"}));
    EXPECT_EQ(requests(), QStringList({"12/2/0"}));
    EXPECT_EQ(test::RecordingSocket::headerUser(ctx.socket->frames[0]), 56);
    EXPECT_EQ(test::RecordingSocket::headerRoom(ctx.socket->frames[0]), 1);
}

TEST_F(WhiteboardFlows, ADrawingForAnotherPageIsOnlyStoredAndShowsWhenItsPageDoes) {
    files({document(DOC, 0)});
    // The document shows page 0, so the drawing for page 1 goes into the model without a notice,
    // while the next one, for page 0, is announced.
    live(packet(DOC, 1, {element(7)}));
    live(packet(DOC, 0, {element(8)}));
    EXPECT_EQ(layer(), QStringList({"Paint_draw_complete 12/0"}));
    EXPECT_EQ(ids(DOC, 1), QList<double>({7}));

    heard.clear();
    raise(PaintCheckPageDataEvent(PaintCheckPageDataEvent::PAINT_CHECK_PAGE_DATA, DOC, 1));
    EXPECT_EQ(layer(), QStringList({"Paint_reset_cmd 12/1", "paint_page_changle 12/1"}));
    EXPECT_TRUE(requests().isEmpty());
    // Page 3 holds nothing. The check asks for it, and showing the page asks again, hence two
    // identical requests.
    raise(PaintCheckPageDataEvent(PaintCheckPageDataEvent::PAINT_CHECK_PAGE_DATA, DOC, 3));
    EXPECT_EQ(requests(), QStringList({"12/3/0", "12/3/0"})) << "one of its own, one from the page show";
}

// No document is looked up successfully for 77 or 78, so no page counts as shown, yet both the
// live and the reply path still fill the model.
TEST_F(WhiteboardFlows, ADrawingForAFileOutsideTheTableIsStoredAndNotDrawn) {
    live(packet(77, 0, {element(7)}));
    reply(78, 0, {packet(78, 0, {element(8)})});
    EXPECT_TRUE(layer().isEmpty());
    EXPECT_EQ(ids(77, 0), QList<double>({7}));
    EXPECT_EQ(ids(78, 0), QList<double>({8}));
}

TEST_F(WhiteboardFlows, AStoredCommandsReplyThatComesTwiceAddsItsElementsOnce) {
    files({document(BOARD, 2)});
    // The pointer moved twice: both records of one id belong to one reply and both count.
    const QList<PackPaintWithCommandVO> stored = {packet(BOARD, 2, {element(7), element(-1, 1, 10)}),
                                                  packet(BOARD, 2, {element(-1, 1, 20), element(9)}),
                                                  packet(BOARD, 2, {element(9, PaintConst::DELETE)})};
    // Traced through: the first command leaves 7 and -1, the second appends another -1 and 9, the
    // third deletes 9. What remains is 7, -1, -1, with one draw notice for each of the three
    // commands.
    reply(BOARD, 2, stored);
    EXPECT_EQ(ids(BOARD, 2), QList<double>({7, -1, -1}));
    EXPECT_EQ(heard.count(PaintEvent::PAINT_DRAW_COMPLETE), 3);

    live(packet(BOARD, 2, {element(11)})); // drawn after the server answered the first request
    heard.clear();
    // Ids already on the page are skipped, with the comparison made against the page as it was
    // before the reply. Otherwise the second -1 of the first reply would have been dropped too.
    // Element 11, absent from the reply, stays.
    reply(BOARD, 2, stored);
    EXPECT_EQ(ids(BOARD, 2), QList<double>({7, -1, -1, 11}));
    const PaintList& page = *model()->getPaintById(BOARD, 2);
    EXPECT_EQ(page[2]->x, 20) << "the pointer stays where it last was";
    // Only what is not on the page comes again: 9, added and deleted within the reply; the first
    // command, whose elements are all held, is not raised at all.
    EXPECT_EQ(layer(), QStringList({"Paint_draw_complete 9999999/2", "Paint_draw_complete 9999999/2"}));
}

TEST_F(WhiteboardFlows, ASlideShowKeepsOnlyTheCommandsOfThePageItShows) {
    test::LogCapture log;
    auto slides = document(DOC, 3, 10);
    slides->isPPT = true;
    files({slides});
    // The slide show is on page 3, so the command for page 2 is neither stored nor announced. The
    // logged length is still 2, as it counts the commands received and not those kept.
    reply(DOC, 3, {packet(DOC, 2, {element(5)}), packet(DOC, 3, {element(6)})});
    EXPECT_EQ(layer(), QStringList({"Paint_draw_complete 12/3"}));
    EXPECT_TRUE(ids(DOC, 2).isEmpty());
    EXPECT_EQ(ids(DOC, 3), QList<double>({6}));
    EXPECT_GE(log.indexOf(QStringLiteral("Get paint CMD end fileInfo :(CMD Length :2)")), 0);

    heard.clear();
    // An empty reply is valid: it logs a length of 0 and raises no notice.
    reply(DOC, 4, {});
    EXPECT_TRUE(layer().isEmpty());
    EXPECT_GE(log.indexOf(QStringLiteral("Get paint CMD end fileInfo :(CMD Length :0)")), 0);
}

TEST_F(WhiteboardFlows, APageClearEmptiesTheModelAndOnlyTheLayerThatShowsIt) {
    files({document(DOC, 1)});
    live(packet(DOC, 1, {element(7)}));
    live(packet(DOC, 2, {element(8)}));
    // Gives page 1 a command through updatePaintList, so the undo count read after the clear
    // belongs to a page that had one.
    auto local = std::make_shared<CommandVo>();
    local->fileId = DOC;
    local->pageIndex = 1;
    model()->updatePaintList(local);
    heard.clear();

    PackPaintClearCmdOut shown;
    shown.fileId = DOC;
    shown.pageId = 1;
    raise(PackPaintGetClearEvent(PackPaintGetClearEvent::PACK_CLEAR_GET_CMDS, shown));
    PackPaintClearCmdOut other = shown;
    other.pageId = 2;
    raise(PackPaintGetClearEvent(PackPaintGetClearEvent::PACK_CLEAR_GET_CMDS, other));
    // One notice for two clears: page 1 is on show, page 2 is not. Both pages are emptied in the
    // model all the same.
    EXPECT_EQ(layer(), QStringList({"paint_reset_Data_cmd 12/1"}));
    EXPECT_TRUE(ids(DOC, 1).isEmpty());
    EXPECT_TRUE(ids(DOC, 2).isEmpty());
    EXPECT_EQ(model()->getUndoCount(DOC, 1), 0);

    raise(SetPaintIndexEvent(SetPaintIndexEvent::TYPE, DOC, 2));
    EXPECT_EQ(requests(), QStringList({"12/2/0"})) << "a cleared page is asked for again";
}

// The whiteboard record's page, how the page is reached, and what is shown.
struct BoardCase {
    const char* name;
    // May lie outside the whiteboard's range of 0 to 5, since the cases test how such a record is
    // corrected.
    int recordPage;
    int recordPages;
    // Init takes its page from the record, SetPage and ShowIndex take it from the event.
    enum { Init, SetPage, ShowIndex } road;
    int page; // of the event (not read by the initialisation)
    // Whether the model already has an element on the page that ends up shown, which decides
    // between a replay and a request.
    bool held;
    // The page after limiting to 0 to 5, and recordAfter is the page the document record must hold
    // by then.
    int shown;
    int recordAfter;
    QStringList requests;
    friend void PrintTo(const BoardCase& c, std::ostream* os) { *os << c.name; }
};

class WhiteboardPage : public WhiteboardFlows, public testing::WithParamInterface<BoardCase> {};

TEST_P(WhiteboardPage, ShowsThePageInRangeAndAsksOnlyForAnEmptyOne) {
    const BoardCase& c = GetParam();
    files({document(BOARD, c.recordPage, c.recordPages)});
    if (c.held) {
        auto mine = std::make_shared<CommandVo>();
        mine->fileId = BOARD;
        // The element goes on the limited page, not the requested one. With page 7 requested it is
        // stored on page 5, where the command must find it.
        mine->pageIndex = c.shown;
        mine->paints.append(std::make_shared<PaintVO>());
        mine->paints[0]->cmdType = PaintConst::ADD;
        model()->updateServicePaintList(mine);
    }
    test::EventRecorder board(ctx.bus, {SetPaintIndexEvent::TYPE, PaintOpenToCmdEvent::OPEN});
    // No case expects this value, so the comparison below also fails if the listener never runs.
    int recordWhenShown = -100;
    // Reads the record at the moment the reset is raised. Checking it only after the road has
    // finished could not tell a record moved before the page show from one moved after it.
    ctx.bus.addEventListener(PaintEvent::PAINT_RESET_CMD,
                             [&](const fw::Event&) { recordWhenShown = record(BOARD)->currentPage; });
    switch (c.road) {
    case BoardCase::Init:
        ctx.commands.execute<PaintInitCommand>();
        break;
    case BoardCase::SetPage:
        raise(PaintEvent::of(PaintEvent::PAINT_SET_PAGE, BOARD, c.page, c.page));
        break;
    case BoardCase::ShowIndex:
        raise(SetPaintIndexEvent(SetPaintIndexEvent::TYPE, BOARD, c.page));
        break;
    }
    const auto* reset = heard.last<PaintEvent>(PaintEvent::PAINT_RESET_CMD);
    // Ends the test here when no page was shown, since the next lines dereference the pointer.
    ASSERT_NE(reset, nullptr) << c.name;
    EXPECT_EQ(reset->filePage, c.shown) << c.name;
    EXPECT_EQ(reset->data.toInt(), c.shown) << c.name << ": the background's page";
    EXPECT_EQ(heard.count(PaintEvent::PAINT_PAGE_CHANGLE), c.held ? 1 : 0) << c.name;
    EXPECT_EQ(recordWhenShown, c.recordAfter) << c.name << ": the record is moved before the page shows";
    EXPECT_EQ(record(BOARD)->currentPage, c.recordAfter) << c.name;
    EXPECT_EQ(requests(), c.requests) << c.name;
    // The page set also raises an opening event, which must carry the limited page: 7 becomes 5
    // and -1 becomes 0.
    if (c.road == BoardCase::SetPage) {
        const auto* open = board.last<PaintOpenToCmdEvent>(PaintOpenToCmdEvent::OPEN);
        ASSERT_NE(open, nullptr);
        EXPECT_EQ(open->filePage, c.shown);
    }
}

// Values follow the field order of BoardCase: name, record page, record page count, road, event
// page, held, shown, record after, requests. A record with 10 pages is still limited to page 5, so
// the limit does not come from the record's count: page 8 of 10 shows 5, and -3 shows 0. Held
// pages expect no request. Empty ones expect one when set or shown by index, and two on
// initialisation.
INSTANTIATE_TEST_SUITE_P(
    All, WhiteboardPage,
    testing::Values(
        BoardCase{"initialisation on a held page replays it and asks nothing",
                  2,
                  6,
                  BoardCase::Init,
                  0,
                  true,
                  2,
                  2,
                  {}},
        BoardCase{"initialisation on an empty page asks twice",
                  2,
                  6,
                  BoardCase::Init,
                  0,
                  false,
                  2,
                  2,
                  {"9999999/2/0", "9999999/2/0"}},
        BoardCase{"initialisation beyond the sixth page shows the sixth",
                  8,
                  10,
                  BoardCase::Init,
                  0,
                  false,
                  5,
                  5,
                  {"9999999/5/0", "9999999/5/0"}},
        BoardCase{"initialisation before the first page shows the first",
                  -3,
                  6,
                  BoardCase::Init,
                  0,
                  true,
                  0,
                  0,
                  {}},
        BoardCase{
            "a page set moves the record first", 0, 6, BoardCase::SetPage, 4, false, 4, 4, {"9999999/4/0"}},
        BoardCase{"a page set beyond the sixth page", 0, 10, BoardCase::SetPage, 7, true, 5, 5, {}},
        BoardCase{
            "a page set below the first page", 3, 6, BoardCase::SetPage, -1, false, 0, 0, {"9999999/0/0"}},
        BoardCase{"a page shown beyond the sixth page brings the record along",
                  9,
                  10,
                  BoardCase::ShowIndex,
                  9,
                  false,
                  5,
                  5,
                  {"9999999/5/0"}},
        BoardCase{"a page shown in range leaves the record", 1, 6, BoardCase::ShowIndex, 1, true, 1, 1, {}}));

TEST_F(WhiteboardFlows, InitialisationWithoutAWhiteboardRecordLogsAndStops) {
    test::LogCapture log;
    // The table has a document but not the whiteboard, so initialisation finds no record to take a
    // page from and must end before raising either event.
    files({document(DOC, 0)});
    test::EventRecorder shown(ctx.bus, {SetPaintIndexEvent::TYPE, PaintGetCommandEvent::PAINT_GET_COMMAND});
    ctx.commands.execute<PaintInitCommand>();
    EXPECT_TRUE(shown.events.empty());
    EXPECT_TRUE(requests().isEmpty());
    EXPECT_GE(log.indexOf(QStringLiteral("PaintInitCommand: the file list holds no whiteboard 9999999")), 0);
}

TEST_F(WhiteboardFlows, ClearingAPageAsksFirstAndSendsTheClearWithTheDocumentsStep) {
    auto doc = document(DOC, 2);
    // The step is sent as the frame of the clear request, which is why 3 is the last number in
    // "12/2/3" below.
    doc->currentFrame = 3;
    files({doc});
    test::EventRecorder alerts(ctx.bus, {AlertEvent::OPEN});
    raise(PaintEvent::of(PaintEvent::CLEAR_PAINT_COMMAND, DOC, 2));
    raise(PaintEvent::of(PaintEvent::CLEAR_PAINT_COMMAND, 77, 0)); // no such document
    // Both events open an alert, even the one for the unknown file 77; that document is only
    // missed on confirming. The assertion also guards the indexing that follows.
    ASSERT_EQ(alerts.events.size(), 2u);
    const AlertVOPtr vo = alerts.all<AlertEvent>(AlertEvent::OPEN)[0]->vo;
    EXPECT_EQ(vo->title, LanguageUtil::getInstance().getText(560));
    EXPECT_TRUE(vo->closeIsShow);
    ASSERT_EQ(vo->typeArr.size(), 2);
    EXPECT_EQ(vo->typeArr[0].type(), 2);
    EXPECT_EQ(vo->typeArr[1].type(), 4);
    // The second button has no callback, so choosing it has nothing to run and the page stays as
    // it is.
    EXPECT_FALSE(vo->typeArr[1].callBack());
    EXPECT_TRUE(ctx.socket->frames.isEmpty()) << "nothing leaves before the confirm";

    // The first pair of parentheses fetches the stored function, the second runs it as a press on
    // the confirm button would.
    vo->typeArr[0].callBack()();
    EXPECT_EQ(requests(4), QStringList({"12/2/3"}));
    EXPECT_EQ(quint8(ctx.socket->frames[0].at(26)), 2) << "forwarded to the whole classroom";

    // Capturing starts after both alerts were raised, so the message found below can only come
    // from the confirm callback.
    test::LogCapture log;
    alerts.all<AlertEvent>(AlertEvent::OPEN)[1]->vo->typeArr[0].callBack()();
    // Still the single frame of the first clear: confirming for the unknown document sends
    // nothing.
    EXPECT_EQ(ctx.socket->frames.size(), 1);
    EXPECT_GE(log.indexOf(QStringLiteral("PaintClearAllCommand: no document 77 to clear")), 0);
}

} // namespace
