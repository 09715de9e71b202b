// Following the teacher's document state, browsing with swipes and the container notices, through
// the client's command table on the real file table; the resource model only records.
#include "lib/constants/FilePaintConstant.h"
#include "lib/constants/FileStatus.h"
#include "lib/constants/FileType.h"
#include "lib/events/FileEvent.h"
#include "lib/events/FilePlayerEvent.h"
#include "lib/events/MainViewEvent.h"
#include "lib/events/PaintEvent.h"
#include "lib/events/PaintGetCommandEvent.h"
#include "lib/events/SetPaintIndexEvent.h"
#include "lib/events/SwfFileEvent.h"
#include "lib/events/packer/file/PackFileAddFileEvent.h"
#include "lib/events/packer/file/PackFileToServerSyncFileStateEvent.h"
#include "support/DocumentContext.h"
#include "support/QtPrinters.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace vexa;
using namespace vexa::lib;

namespace {

// Shorthand for the whiteboard's file id, used both as a row's target and to choose which document
// is checked. The whiteboard sits in the file table beside ordinary documents, but its rows expect
// no file events and no loads.
constexpr int WB = FilePaintConstant::BLACKBOARD_FILE_ID;

// Filters by type prefix, then keeps the part after the last dot, so
// "com.talvor.file.events.FileEvent.sync" becomes "sync". Order and repeats survive. The paint
// index events caught by the same recorder drop out here and are read separately.
QStringList fileEvents(const test::EventRecorder& heard) {
    QStringList out;
    for (const auto& e : heard.events)
        if (e->type().startsWith("com.talvor.file.events.FileEvent.")) out << e->type().section('.', -1);
    return out;
}

// --- the teacher's document state -------------------------------------------------------------

struct StateCase {
    const char* name;
    // The document in focus before the state arrives. 0 stands for no focus, as in the row where
    // an open has to set it.
    int focusBefore;
    // The state as the teacher sends it. Page and frame count from 0 and may lie outside the
    // document, even below zero.
    int id, status, page, frame;
    // The cursor columns hold the position after fitting it to the document, the teacher columns
    // the position as sent. Page 7 of a three-page document gives cursorPage 2 but teacherPage 7.
    // A close resets the teacher columns to 0 while the cursor still takes the sent page and step.
    int cursorPage, cursorFrame, teacherPage, teacherFrame, focusAfter;
    QStringList raised;   // file events, in order
    // Compared as a complete list in order, so an empty list asserts that nothing was loaded, and
    // a second load of the same page would fail the row.
    QStringList requests; // what the resource model was asked
    int whiteboardPage;   // the whiteboard page shown, -1 for none
};

// The fixture holds no state of its own. Each row builds a fresh context, so focus, cursor and
// recorded requests cannot leak from one row into the next.
class TeacherState : public testing::TestWithParam<StateCase> {};

// Sends one teacher state through the command table and checks what it leaves behind in four
// places: the document record, the room's focus, the events raised and the loads requested.
TEST_P(TeacherState, MovesTheCursorKeepsTheTeachersPositionAndOpensClosesOrShowsAgain) {
    const StateCase& c = GetParam();
    test::DocumentContext ctx;
    // Pages 0, 1 and 2 have 3, 2 and 4 steps, so the highest step on page 1 is 1. That is why a
    // sent step 5 on page 1 ends with the cursor at step 1.
    auto doc = ctx.document(5, FileType::PDF, 3, "3,2,4"); // steps per page: 3, 2, 4
    auto board = ctx.document(WB, FileType::DRAFT, 6);
    ctx.ownRoom->focusDocumentId = c.focusBefore;
    // Recording starts after the documents and the focus are set up, so the lists hold just what
    // the state itself causes.
    test::EventRecorder heard(ctx.bus,
                              {FileEvent::OPEN, FileEvent::CLOSE, FileEvent::SYNC, SetPaintIndexEvent::TYPE});
    ctx.state(c.id, c.status, c.page, c.frame);

    // Any id other than the whiteboard's falls back to document 5, which is why the position
    // checks below are guarded by the id. For id 6, which is not in the table, the row is judged
    // by focus, events, requests and whiteboard page.
    const auto& shown = c.id == WB ? board : doc;
    if (c.id == 5 || c.id == WB) {
        EXPECT_EQ(shown->currentPage, c.cursorPage) << c.name;
        EXPECT_EQ(shown->currentFrame, c.cursorFrame) << c.name;
        EXPECT_EQ(shown->teacherPageId, c.teacherPage) << c.name;
        EXPECT_EQ(shown->teacherFrameId, c.teacherFrame) << c.name;
        // The status is stored as sent, also for a close, so it tells later code whether the
        // document is open, playing, synced or closed.
        EXPECT_EQ(shown->status, c.status) << c.name;
    }
    EXPECT_EQ(ctx.focus(), c.focusAfter) << c.name;
    EXPECT_EQ(fileEvents(heard), c.raised) << c.name;
    EXPECT_EQ(ctx.res->requests, c.requests) << c.name;
    // Starts at -1 so that a row without a whiteboard event can be told from one showing page 0.
    // The loop overwrites the value, so the last page shown counts, and paint index events for
    // other files are passed over.
    int boardPage = -1;
    for (const auto* e : heard.all<SetPaintIndexEvent>(SetPaintIndexEvent::TYPE))
        if (e->fileId == WB) boardPage = e->filePage;
    EXPECT_EQ(boardPage, c.whiteboardPage) << c.name;
}

// The values follow the field order: name, focus before, id, status, page, frame, cursor page and
// step, teacher page and step, focus after, events, requests, whiteboard page. A PLAY state is
// expected to raise "sync" just as SYNC does. The number in the image address is the cursor's
// zero-based page, not the one sent: page -3 loads 0.png and page 7 loads 2.png.
INSTANTIATE_TEST_SUITE_P(
    OnTheFileTable, TeacherState,
    testing::Values(StateCase{"a sync moves to page 2 step 1 and keeps the focus",
                              5,
                              5,
                              FileStatus::SYNC,
                              2,
                              1,
                              2,
                              1,
                              2,
                              1,
                              5,
                              {"sync"},
                              {"bitmap http://docs/m1/d5/2.png +events"},
                              -1},
                    StateCase{"an open focuses and loads",
                              0,
                              5,
                              FileStatus::OPEN,
                              1,
                              0,
                              1,
                              0,
                              1,
                              0,
                              5,
                              {"open"},
                              {"bitmap http://docs/m1/d5/1.png +events"},
                              -1},
                    StateCase{"a close clears the focus and the teacher's position",
                              5,
                              5,
                              FileStatus::CLOSE,
                              1,
                              1,
                              1,
                              1,
                              0,
                              0,
                              0,
                              {"close"},
                              {},
                              -1},
                    StateCase{"a page beyond the last is the last; the teacher's page is kept as sent",
                              5,
                              5,
                              FileStatus::PLAY,
                              7,
                              0,
                              2,
                              0,
                              7,
                              0,
                              5,
                              {"sync"},
                              {"bitmap http://docs/m1/d5/2.png +events"},
                              -1},
                    StateCase{"a page below the first is the first",
                              5,
                              5,
                              FileStatus::PLAY,
                              -3,
                              0,
                              0,
                              0,
                              -3,
                              0,
                              5,
                              {"sync"},
                              {"bitmap http://docs/m1/d5/0.png +events"},
                              -1},
                    StateCase{"no step yet (-1) is step 0",
                              5,
                              5,
                              FileStatus::SYNC,
                              0,
                              -1,
                              0,
                              0,
                              0,
                              -1,
                              5,
                              {"sync"},
                              {"bitmap http://docs/m1/d5/0.png +events"},
                              -1},
                    StateCase{"a step beyond the page's steps is its last step",
                              5,
                              5,
                              FileStatus::SYNC,
                              1,
                              5,
                              1,
                              1,
                              1,
                              5,
                              5,
                              {"sync"},
                              {"bitmap http://docs/m1/d5/1.png +events"},
                              -1},
                    StateCase{"a state for a file of another room is ignored",
                              5,
                              6,
                              FileStatus::OPEN,
                              1,
                              0,
                              0,
                              -1,
                              0,
                              0,
                              5,
                              {},
                              {},
                              -1},
                    StateCase{"the whiteboard shows its page and nothing else",
                              5,
                              WB,
                              FileStatus::SYNC,
                              3,
                              0,
                              3,
                              0,
                              3,
                              0,
                              5,
                              {},
                              {},
                              3},
                    StateCase{"a whiteboard page beyond its six pages is its last",
                              5,
                              WB,
                              FileStatus::SYNC,
                              9,
                              0,
                              5,
                              0,
                              9,
                              0,
                              5,
                              {},
                              {},
                              5}));

// --- swipes -----------------------------------------------------------------------------------

struct SwipeCase {
    const char* name;
    // One count per page, separated by commas. With "3,1,4" page 0 runs from step 0 to 2, page 1
    // has step 0 alone and page 2 runs from 0 to 3.
    const char* steps; // the document's step table, "" for none
    int page, frame;
    // Swipes are sent one after another without resetting the cursor, so each one starts where the
    // one before it ended.
    QStringList fingers; // "left", "right", "up", "down"
    int pageAfter, frameAfter;
    // Names the player actions even when the cursor cannot move: a swipe to the right on page 0
    // still gives "prevPage". The exception is a swipe down at page 0 step 0, which is dropped
    // before any action is raised.
    QStringList actions; // player actions raised
    // Counted apart from the actions because the two can differ. On the last page without steps, a
    // swipe to the left shows the page again from step 0 but not from step 2, although both raise
    // "nextPage".
    int shown;           // re-shows (file sync events)
};

// Carries the rows only; document, focus and recorder are made anew in the test body.
class Swipes : public testing::TestWithParam<SwipeCase> {};

// Covers both halves of a swipe: the screen event becomes a player action, and that action moves
// the cursor and raises a file sync. Both are heard by one recorder and separated afterwards by
// type.
TEST_P(Swipes, TurnIntoPlayerActionsThatMoveTheCursorAndShowTheDocumentAgain) {
    const SwipeCase& c = GetParam();
    test::DocumentContext ctx;
    auto doc = ctx.document(5, FileType::PDF, 3, c.steps);
    // The page goes through the file table, then the step is written directly, so the starting
    // step is the row's own whatever the jump leaves behind.
    ctx.files()->jumpTo(5, c.page);
    doc->currentFrame = c.frame;
    // Swipes carry no file id; they act on the document in focus, so without this line no row
    // would move anything.
    ctx.ownRoom->focusDocumentId = 5;
    // Attached after the cursor is placed, so that nothing raised while preparing it can count as
    // a re-show.
    test::EventRecorder heard(ctx.bus,
                              {FileEvent::SYNC, FilePlayerEvent::NEXT_PAGE, FilePlayerEvent::PREV_PAGE,
                               FilePlayerEvent::NEXT_FRAME, FilePlayerEvent::UP_FRAME});
    // Translates the short words of the rows into event types. A word that is not a key would
    // yield a default string and thus an event that is none of the four swipes, so new rows must
    // use exactly these words.
    const QHash<QString, QString> screen = {{"left", MainViewEvent::SWIPE_LEFT},
                                            {"right", MainViewEvent::SWIPE_RIGHT},
                                            {"up", MainViewEvent::SWIPE_UP},
                                            {"down", MainViewEvent::SWIPE_DOWN}};
    for (const QString& finger : c.fingers)
        ctx.bus.dispatchEvent(MainViewEvent(screen.value(finger)));
    EXPECT_EQ(doc->currentPage, c.pageAfter) << c.name;
    EXPECT_EQ(doc->currentFrame, c.frameAfter) << c.name;
    QStringList actions;
    // Whatever is not a sync must be one of the four player actions the recorder listens for. The
    // last part of the type is compared with its exact spelling, which differs between "nextPage"
    // and "NextFrame".
    for (const auto& e : heard.events)
        if (e->type() != FileEvent::SYNC) actions << e->type().section('.', -1);
    EXPECT_EQ(actions, c.actions) << c.name;
    EXPECT_EQ(heard.count(FileEvent::SYNC), c.shown) << c.name;
    // Any swipe that became an action leaves the document in SYNC, including the row whose swipe
    // shows nothing again. The ignored swipe down is left out, since it does not start browsing.
    if (!c.actions.isEmpty()) EXPECT_EQ(doc->status, FileStatus::SYNC) << "browsing: " << c.name;
}

// Steps are used up before pages. With "3,1,4", up at page 0 step 2 goes to page 1 step 0, and
// down from there returns to page 0 step 2, the last of its three. Left and right skip steps:
// right from page 2 step 3 lands on page 1 step 0. Up at page 2 step 3 has no next page, so it
// stays on page 2 but falls back to step 0. Left, left, right from page 0 visits pages 1, 2 and 1,
// hence three syncs.
INSTANTIATE_TEST_SUITE_P(
    FirstLastAndSteps, Swipes,
    testing::Values(
        SwipeCase{"to the left on page 0 shows page 1", "", 0, 0, {"left"}, 1, 0, {"nextPage"}, 1},
        SwipeCase{"to the left on the last page at step 0 shows it again",
                  "",
                  2,
                  0,
                  {"left"},
                  2,
                  0,
                  {"nextPage"},
                  1},
        SwipeCase{"to the left on the last page at step 2 without steps shows nothing",
                  "",
                  2,
                  2,
                  {"left"},
                  2,
                  2,
                  {"nextPage"},
                  0},
        SwipeCase{"to the right goes back a page to its first step",
                  "3,1,4",
                  2,
                  3,
                  {"right"},
                  1,
                  0,
                  {"prevPage"},
                  1},
        SwipeCase{"to the right on page 0 stays", "", 0, 0, {"right"}, 0, 0, {"prevPage"}, 1},
        SwipeCase{
            "up on a page of three steps is the next step", "3,1,4", 0, 0, {"up"}, 0, 1, {"NextFrame"}, 1},
        SwipeCase{"up on the last step is the next page", "3,1,4", 0, 2, {"up"}, 1, 0, {"NextFrame"}, 1},
        SwipeCase{"up past the last step of the last page stays on it",
                  "3,1,4",
                  2,
                  3,
                  {"up"},
                  2,
                  0,
                  {"NextFrame"},
                  1},
        SwipeCase{"down at page 0 step 0 is ignored", "3,1,4", 0, 0, {"down"}, 0, 0, {}, 0},
        SwipeCase{"down at page 1 step 0 is the last step of page 0",
                  "3,1,4",
                  1,
                  0,
                  {"down"},
                  0,
                  2,
                  {"UpFrame"},
                  1},
        SwipeCase{"two swipes left then one right",
                  "",
                  0,
                  0,
                  {"left", "left", "right"},
                  1,
                  0,
                  {"nextPage", "nextPage", "prevPage"},
                  3}));

// Two ways of having no target: a room whose focus was not set, and a focus id that has no record
// in the file table.
TEST(SwipesWithoutDocument, NoFocusOrAFocusThatIsNoDocumentMovesNothing) {
    test::DocumentContext ctx;
    test::EventRecorder heard(ctx.bus,
                              {FileEvent::SYNC, FilePlayerEvent::NEXT_PAGE, FilePlayerEvent::UP_FRAME});
    ctx.bus.dispatchEvent(MainViewEvent(MainViewEvent::SWIPE_LEFT));
    // Without a focus the swipe does not even become a player action, so the whole recording must
    // be empty.
    EXPECT_TRUE(heard.events.empty());
    // No document has this id. From here on just syncs and loads are ruled out; whether a player
    // action is raised for it is left open.
    ctx.ownRoom->focusDocumentId = 404;
    ctx.bus.dispatchEvent(MainViewEvent(MainViewEvent::SWIPE_LEFT));
    ctx.bus.dispatchEvent(MainViewEvent(MainViewEvent::SWIPE_DOWN));
    EXPECT_EQ(heard.count(FileEvent::SYNC), 0);
    EXPECT_TRUE(ctx.res->requests.isEmpty());
}

// Follows one document through the whole cycle. The teacher opens page 1, two swipes lead to 3,
// the button returns to 1, a swipe goes back to 0 and the teacher's next state moves to 4. The
// status shows who leads: SYNC while browsing, then the status the teacher sends.
TEST(Browsing, LastsUntilTheTeachersNextStateOrTheBackToTeacherAction) {
    test::DocumentContext ctx;
    auto doc = ctx.document(5, FileType::PICTURE_PACKAGE, 6);
    // A picture package is loaded from this folder by page number, so page 2 is asked for as
    // pack/p2.jpg.
    doc->pathUrl = "pack/";
    // The step -1 is kept as the teacher's position and becomes 0 when it is applied to the
    // cursor, which the return to the teacher checks further down.
    ctx.state(5, FileStatus::OPEN, 1, -1);
    // Drops the load made by the open, so the list at the end starts with the first swipe.
    ctx.res->requests.clear();
    ctx.bus.dispatchEvent(MainViewEvent(MainViewEvent::SWIPE_LEFT));
    ctx.bus.dispatchEvent(MainViewEvent(MainViewEvent::SWIPE_LEFT));
    EXPECT_EQ(doc->currentPage, 3);
    EXPECT_EQ(doc->status, FileStatus::SYNC);

    // Created only now, so the syncs of the two swipes are not counted and the button alone must
    // account for the one expected.
    test::EventRecorder heard(ctx.bus, {FileEvent::SYNC});
    ctx.bus.dispatchEvent(FilePlayerEvent(FilePlayerEvent::TEACHER_BTN_CLICK, 5));
    EXPECT_EQ(doc->currentPage, 1);
    EXPECT_EQ(doc->currentFrame, 0) << "the teacher's step -1 is step 0 on the cursor";
    EXPECT_EQ(heard.count(FileEvent::SYNC), 1);
    EXPECT_EQ(doc->status, FileStatus::SYNC) << "back at the teacher's page, still browsing";

    // Shows that browsing goes on from the page the button restored: 1 becomes 0, not 2, which
    // would be the page before the abandoned 3.
    ctx.bus.dispatchEvent(MainViewEvent(MainViewEvent::SWIPE_RIGHT));
    EXPECT_EQ(doc->currentPage, 0);
    ctx.state(5, FileStatus::PLAY, 4, 0);
    EXPECT_EQ(doc->currentPage, 4) << "the teacher's next state ends the browsing";
    EXPECT_EQ(doc->status, FileStatus::PLAY);
    // One load for each move in order: two swipes, the button, the swipe back and the teacher's
    // state. Page 1 is requested again although the open had already asked for it.
    EXPECT_EQ(
        ctx.res->requests,
        QStringList({"bitmap http://docs/m1/pack/p2.jpg +events", "bitmap http://docs/m1/pack/p3.jpg +events",
                     "bitmap http://docs/m1/pack/p1.jpg +events", "bitmap http://docs/m1/pack/p0.jpg +events",
                     "bitmap http://docs/m1/pack/p4.jpg +events"}));
}

// The whiteboard takes the same swipe path once it has the focus, but showing a page means setting
// the paint page and asking for its drawings, not fetching a picture.
TEST(Browsing, TheWhiteboardIsPagedLikeADocumentWithoutLoadingAnything) {
    test::DocumentContext ctx;
    auto board = ctx.document(WB, FileType::DRAFT, 6);
    ctx.ownRoom->focusDocumentId = WB;
    test::EventRecorder heard(ctx.bus, {PaintEvent::PAINT_SET_PAGE, PaintGetCommandEvent::PAINT_GET_COMMAND});
    ctx.bus.dispatchEvent(MainViewEvent(MainViewEvent::SWIPE_LEFT));
    EXPECT_EQ(board->currentPage, 1);
    EXPECT_TRUE(ctx.res->requests.isEmpty());
    // The sync asks for the page's drawings, and so does the drawing layer's page show while the page
    // has none stored: requests are not merged.
    EXPECT_EQ(heard.count(PaintEvent::PAINT_SET_PAGE), 1);
    EXPECT_EQ(heard.count(PaintGetCommandEvent::PAINT_GET_COMMAND), 2);
    // Both events must name the page reached. Page 0 here would mean that drawings were requested
    // before the cursor had moved.
    EXPECT_EQ(heard.last<PaintEvent>(PaintEvent::PAINT_SET_PAGE)->filePage, 1);
    EXPECT_EQ(heard.last<PaintGetCommandEvent>(PaintGetCommandEvent::PAINT_GET_COMMAND)->pageId, 1);
}

// --- the containers' notices ------------------------------------------------------------------

TEST(ContainerNotices, AReadyAnimationStoresItsPagesAndIsShownAtTheCursorThenStepsArePages) {
    // Runs once with another participant and once with the own user, 3001, as opener. The context
    // is built inside the loop, so the event counts start from zero for both.
    for (int opener : {1001, 3001}) {
        test::DocumentContext ctx;
        // Starts with one page so that the count of 3 can only have come from the ready notice.
        auto doc = ctx.document(5, FileType::NORMAL_FLASH, 1);
        doc->openUserId = opener;
        doc->isKids = true;
        // Needed by the swipes further down, which act on the focused document.
        ctx.ownRoom->focusDocumentId = 5;
        test::EventRecorder heard(ctx.bus,
                                  {FileEvent::SYNC, PackFileToServerSyncFileStateEvent::SYNC_FILE_STATE});
        SwfFileEvent ready(SwfFileEvent::REDY, 5);
        ready.totalPageNum = 3;
        ctx.bus.dispatchEvent(ready);
        EXPECT_EQ(doc->totalPageNum, 3);
        // An empty step table makes every page a single step, which is what turns the later swipes
        // up into page turns.
        EXPECT_EQ(doc->slideStr, "");
        EXPECT_EQ(heard.count(FileEvent::SYNC), 1);
        // Both users see the animation, but the own client reports the state to the server only
        // when its user opened it. Otherwise every participant would report the same animation.
        EXPECT_EQ(heard.count(PackFileToServerSyncFileStateEvent::SYNC_FILE_STATE), opener == 3001 ? 1 : 0);
        // An exact comparison of doubles: the mark has to be the very value of exp(1.0), and a
        // rounded constant such as 2.718 would not match.
        EXPECT_EQ(doc->currentPosition == std::exp(1.0), opener == 3001)
            << "the opener marks the position with e";

        // Two swipes up lead from page 0 over 1 to 2, the last of the three pages.
        ctx.bus.dispatchEvent(MainViewEvent(MainViewEvent::SWIPE_UP));
        ctx.bus.dispatchEvent(MainViewEvent(MainViewEvent::SWIPE_UP));
        EXPECT_EQ(doc->currentPage, 2) << "without steps every next step is a next page";
        // Elsewhere a swipe leaves the status at SYNC. The isKids flag set above is what makes
        // this animation end in PLAY.
        EXPECT_EQ(doc->status, FileStatus::PLAY) << "an isKids animation plays from the page it reaches";
        EXPECT_TRUE(doc->isPlay);
    }
}

// One notice of a page change coming from the animation itself, and whether the client acts on it.
// Opener and toServer must both allow it; either one alone leaves the document as it was.
struct ChangeCase {
    const char* name;
    int opener;
    bool toServer;
    int pageAfter;
    int statusAfter;
    // 0 or 1. It serves as the expected count of server reports and of whiteboard page changes,
    // since the two go together, and it also decides whether the step is checked.
    int reported;
};

class AnimationPageChange : public testing::TestWithParam<ChangeCase> {};

// Sends the same change to page 2, frame 30, in every row, so the different outcomes come from the
// opener and the toServer flag alone.
TEST_P(AnimationPageChange, OnlyTheOpenerFollowsWhatTheContentDidByItself) {
    const ChangeCase& c = GetParam();
    test::DocumentContext ctx;
    auto doc = ctx.document(5, FileType::NORMAL_FLASH, 4);
    doc->openUserId = c.opener;
    // Set to OPEN so that a followed change shows as PLAY and an ignored one leaves a status that
    // can be recognised.
    doc->status = FileStatus::OPEN;
    test::EventRecorder heard(
        ctx.bus, {PackFileToServerSyncFileStateEvent::SYNC_FILE_STATE, PaintEvent::PAINT_SET_PAGE});
    SwfFileEvent change(SwfFileEvent::PAGE_CHANGE, 5);
    change.page = 2;
    // Taken over unchanged when the change is followed: the document has no step table, yet the
    // cursor is expected at 30, not at a step fitted to the page.
    change.frame = 30;
    change.toServer = c.toServer;
    ctx.bus.dispatchEvent(change);
    EXPECT_EQ(doc->currentPage, c.pageAfter) << c.name;
    EXPECT_EQ(doc->status, c.statusAfter) << c.name;
    EXPECT_EQ(heard.count(PackFileToServerSyncFileStateEvent::SYNC_FILE_STATE), c.reported) << c.name;
    EXPECT_EQ(heard.count(PaintEvent::PAINT_SET_PAGE), c.reported) << c.name;
    if (c.reported) EXPECT_EQ(doc->currentFrame, 30) << c.name;
}

INSTANTIATE_TEST_SUITE_P(
    Openers, AnimationPageChange,
    testing::Values(ChangeCase{"the own user opened it", 3001, true, 2, FileStatus::PLAY, 1},
                    ChangeCase{"another participant opened it", 1001, true, 0, FileStatus::OPEN, 0},
                    ChangeCase{"a change not meant for the server", 3001, false, 0, FileStatus::OPEN, 0}));

// --- files added --------------------------------------------------------------------------------

TEST(FilesAdded, EnterTheTableOnceOwnedOnceByTheirRoomHoweverOftenTheyCome) {
    test::DocumentContext ctx;
    // Known before the files arrive and owned by room 2, while the own room is 1. It shows that an
    // added file extends the owners of a record instead of replacing the record.
    auto existing = ctx.document(8, FileType::PDF, 2);
    existing->roomIds = {"2"};
    // Wraps the files in the packet the server's notice carries, so they pass through the bound
    // command and are not put into the table directly.
    auto added = [&](QList<FileVOPtr> files) {
        PackFileCmdOt_2 out;
        out.files = std::move(files);
        ctx.bus.dispatchEvent(PackFileAddFileEvent(PackFileAddFileEvent::ADD_FILE, out));
    };
    // Makes a new object on every call. Two records with the same id are therefore different
    // pointers, and the comparisons below show which of them the table kept.
    auto record = [](int id, int roomId) {
        auto f = std::make_shared<DocumentVO>();
        f->id = id;
        f->roomId = roomId;
        f->fileType = FileType::PDF;
        return f;
    };
    const auto first = record(20, 0);
    // Mixes a new file without a room and a known one in a single packet, so both paths run in the
    // same pass.
    added({first, record(8, 1)});
    EXPECT_EQ(first->roomId, 1) << "no room: the own room";
    EXPECT_EQ(ctx.files()->getFile(20), first);
    EXPECT_EQ(ctx.files()->getFile(20)->roomIds, QStringList({"1"}));
    EXPECT_EQ(ctx.files()->getFile(8), existing) << "a known id keeps its record";
    // The new owner is appended after the old one, so the order of the list matters as well.
    EXPECT_EQ(existing->roomIds, QStringList({"2", "1"}));

    // Repeats the id inside one packet and again in a separate one, with and without a room. Room
    // 0 resolves to room 1, so all three name an owner that is already listed.
    added({record(20, 0), record(20, 1)});
    added({record(20, 0)});
    EXPECT_EQ(ctx.files()->getFile(20), first) << "no second record for one id";
    EXPECT_EQ(first->roomIds, QStringList({"1"})) << "no second owner";
    // Just the records 8 and 20 remain, after five files were sent in three packets.
    EXPECT_EQ(ctx.files()->getAllFiles().size(), 2);
}

} // namespace
