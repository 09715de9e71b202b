/*
 * Drives PaintModel through short scripts of commands and compares what each page holds
 * afterwards: its elements in order and the depth of its undo and redo stacks. A table row is a
 * list of steps run on a fresh model, where server commands change elements alone and local ones
 * also feed the undo stack. Separate tests cover what the table can't express: which list and
 * record objects are shared, how undo rewrites a command in place, and which signals are sent.
 */
#include "lib/paint/PaintModel.h"
#include "lib/constants/FilePaintConstant.h"
#include "lib/paint/PaintConst.h"

#include <gtest/gtest.h>

#include <QSignalSpy>
#include <climits>

using namespace vexa::lib;

namespace {

constexpr int BOARD = FilePaintConstant::BLACKBOARD_FILE_ID;
constexpr int DOC = 12;
// Element ids as they are made: a drawn element's milliseconds since 1970 minus 1432620000000 wrapped
// to 32 bits (here 2026-12-27 12:00 UTC), the pointer -1, the spotlight frame -2.
const double DRAWN = double(qint32(quint32(qint64(1'798'372'800'000) - 1'432'620'000'000)));
// DRAWN comes to 680579840: the subtraction gives 365752800000, and taking off 85 whole turns of
// 2^32 leaves a value below INT_MAX, so the id stays positive and can't meet the two negative ones
// here.
constexpr double POINTER = -1;
constexpr double SPOTLIGHT = -2;

// x serves as a marker: with it the expected lists can tell two records of the same id apart, or
// an edited record from the one it replaced.
struct Rec {
    double id;
    int cmdType;
    double x = 0;
};

enum class Op { Server, Local, Undo, Redo, OtherKind, Clear, ClearWithElements, Reset, Clean };

// Steps are filled by position, so the field order matters to the table. A step that isn't an undo
// or redo yields no command, and gives has to stay at -1 or 0 for it.
struct Step {
    Op op;
    int fileId = BOARD;
    int page = 0;
    QList<Rec> records = {};
    int gives = -1; // undo and redo: 1 a command comes back, 0 nothing, -1 not checked
};

// Left-out stack depths are still checked, as 0. {DOC, 1, {}} therefore demands an empty page with
// two empty stacks.
struct PageState {
    int fileId;
    int page;
    QList<QPair<double, double>> elements; // id, x in list order
    int undo = 0;
    int redo = 0;
};

struct ModelCase {
    const char* name;
    QList<Step> steps;
    QList<PageState> expected;
    friend void PrintTo(const ModelCase& c, std::ostream* os) { *os << c.name; }
};

// Makes new records on each call, so no two steps share one. That matters because undo changes the
// cmdType of a command's own records, which would otherwise leak into another step. File and page
// are written to the command and to each record alike.
CommandVoPtr command(const Step& s) {
    auto c = std::make_shared<CommandVo>();
    c->fileId = s.fileId;
    c->pageIndex = s.page;
    for (const Rec& r : s.records) {
        auto e = std::make_shared<PaintVO>();
        e->paintId = r.id;
        e->cmdType = r.cmdType;
        e->x = r.x;
        e->fileId = s.fileId;
        e->pageId = s.page;
        c->paints.append(e);
    }
    return c;
}

class PaintModelTable : public testing::TestWithParam<ModelCase> {};

TEST_P(PaintModelTable, LeavesEachPageAsExpected) {
    const ModelCase& c = GetParam();
    PaintModel model;
    for (const Step& s : c.steps) {
        // Starts as null for each step, so a command returned by an earlier undo can't satisfy a
        // later check.
        CommandVoPtr given;
        switch (s.op) {
        case Op::Server:
            model.updateServicePaintList(command(s));
            break;
        case Op::Local:
            model.updatePaintList(command(s));
            break;
        case Op::Undo:
            given = model.redoUndoExect(PaintConst::UNDO, s.fileId, s.page);
            break;
        case Op::Redo:
            given = model.redoUndoExect(PaintConst::REDO, s.fileId, s.page);
            break;
        case Op::OtherKind:
            given = model.redoUndoExect(QStringLiteral("jump"), s.fileId, s.page);
            break;
        case Op::Clear:
            model.clearPaint(s.fileId, s.page);
            break;
        case Op::ClearWithElements:
            model.clearPaint(s.fileId, s.page, true);
            break;
        case Op::Reset:
            model.reset();
            break;
        case Op::Clean:
            model.cleanPaintData();
            break;
        }
        if (s.gives >= 0) EXPECT_EQ(given != nullptr, s.gives == 1) << c.name;
    }
    for (const PageState& p : c.expected) {
        QList<QPair<double, double>> held;
        // The list is dereferenced without a null check: a page no step has touched must still
        // come back as an empty list. Ids and x values are whole numbers that a double holds
        // exactly, so plain equality is enough.
        for (const PaintVOPtr& e : *model.getPaintById(p.fileId, p.page))
            held.append({e->paintId, e->x});
        EXPECT_EQ(held, p.elements) << c.name << " file " << p.fileId << " page " << p.page;
        EXPECT_EQ(model.getUndoCount(p.fileId, p.page), p.undo) << c.name << " undo, page " << p.page;
        EXPECT_EQ(model.getRedoCount(p.fileId, p.page), p.redo) << c.name << " redo, page " << p.page;
    }
}

constexpr int ADD = PaintConst::ADD, DEL = PaintConst::DELETE, EDIT = PaintConst::EDIT;

// How the stacks move, in the undo then redo row: the local add of 7 makes undo 1, and the
// server's 8 joins the page without touching a stack. Undo turns the add into a delete, which
// takes 7 off and makes redo 1. Redo turns it back into an add, so 7 lands behind 8 and the depths
// are 1 and 0 again. An edit has no opposite: undoing it moves the command to redo but applies the
// same edit once more, which leaves x at 5.
INSTANTIATE_TEST_SUITE_P(
    All, PaintModelTable,
    testing::Values(
        ModelCase{"adds append in order, kept apart by file and page",
                  {{Op::Server, BOARD, 0, {{DRAWN, ADD, 1}, {8, ADD, 2}}},
                   {Op::Server, BOARD, 1, {{DRAWN, ADD, 3}}},
                   {Op::Server, DOC, 0, {{INT_MIN, ADD}, {INT_MAX, ADD}}}},
                  {{BOARD, 0, {{DRAWN, 1}, {8, 2}}},
                   {BOARD, 1, {{DRAWN, 3}}},
                   {DOC, 0, {{INT_MIN, 0}, {INT_MAX, 0}}},
                   {DOC, 1, {}}}},
        ModelCase{"a second add of an id stays beside the first; one delete takes both",
                  {{Op::Server, BOARD, 2, {{POINTER, ADD, 1}, {SPOTLIGHT, ADD, 5}}},
                   {Op::Server, BOARD, 2, {{POINTER, ADD, 2}}},
                   {Op::Server, BOARD, 2, {{POINTER, DEL}}}},
                  {{BOARD, 2, {{SPOTLIGHT, 5}}}}},
        ModelCase{"a delete or an edit of an id not on the page changes nothing",
                  {{Op::Server, DOC, 0, {{7, ADD, 1}}}, {Op::Server, DOC, 0, {{9, DEL}, {9, EDIT, 4}}}},
                  {{DOC, 0, {{7, 1}}}}},
        ModelCase{"an edit replaces every record of its id where it stands",
                  {{Op::Server, DOC, 0, {{7, ADD, 1}, {8, ADD, 2}, {7, ADD, 3}}},
                   {Op::Server, DOC, 0, {{7, EDIT, 9}}}},
                  {{DOC, 0, {{7, 9}, {8, 2}, {7, 9}}}}},
        ModelCase{"server commands leave the stacks alone",
                  {{Op::Server, BOARD, 0, {{7, ADD}}}, {Op::Undo, BOARD, 0, {}, 0}},
                  {{BOARD, 0, {{7, 0}}, 0, 0}}},
        ModelCase{"undo of an add removes it, redo puts it back at the end",
                  {{Op::Local, BOARD, 0, {{7, ADD}}},
                   {Op::Server, BOARD, 0, {{8, ADD}}},
                   {Op::Undo, BOARD, 0, {}, 1}},
                  {{BOARD, 0, {{8, 0}}, 0, 1}}},
        ModelCase{"undo then redo: the element at the end and the command back for undo",
                  {{Op::Local, BOARD, 0, {{7, ADD}}},
                   {Op::Server, BOARD, 0, {{8, ADD}}},
                   {Op::Undo, BOARD, 0, {}, 1},
                   {Op::Redo, BOARD, 0, {}, 1}},
                  {{BOARD, 0, {{8, 0}, {7, 0}}, 1, 0}}},
        ModelCase{"undo of a delete appends the element at the end",
                  {{Op::Server, DOC, 3, {{7, ADD, 1}, {8, ADD, 2}}},
                   {Op::Local, DOC, 3, {{7, DEL, 1}}},
                   {Op::Undo, DOC, 3, {}, 1}},
                  {{DOC, 3, {{8, 2}, {7, 1}}, 0, 1}}},
        ModelCase{"an edit stays an edit under undo: the page does not change",
                  {{Op::Server, DOC, 0, {{7, ADD, 1}}},
                   {Op::Local, DOC, 0, {{7, EDIT, 5}}},
                   {Op::Undo, DOC, 0, {}, 1}},
                  {{DOC, 0, {{7, 5}}, 0, 1}}},
        ModelCase{"undo, redo and another kind on a page without stacks give nothing",
                  {{Op::Server, DOC, 0, {{7, ADD}}},
                   {Op::Undo, DOC, 0, {}, 0},
                   {Op::Redo, DOC, 0, {}, 0},
                   {Op::Local, DOC, 0, {{8, ADD}}},
                   {Op::OtherKind, DOC, 0, {}, 0},
                   {Op::Redo, DOC, 1, {}, 0}},
                  {{DOC, 0, {{7, 0}, {8, 0}}, 1, 0}}},
        ModelCase{"a command drawn here empties the page's redo stack",
                  {{Op::Local, BOARD, 0, {{7, ADD}}},
                   {Op::Undo, BOARD, 0, {}, 1},
                   {Op::Local, BOARD, 0, {{8, ADD}}}},
                  {{BOARD, 0, {{8, 0}}, 1, 0}}},
        ModelCase{"clearing a page empties its stacks and keeps its elements and other pages",
                  {{Op::Local, BOARD, 0, {{7, ADD}}},
                   {Op::Local, BOARD, 0, {{8, ADD}}},
                   {Op::Undo, BOARD, 0, {}, 1},
                   {Op::Local, BOARD, 1, {{5, ADD}}},
                   {Op::Clear, BOARD, 0}},
                  {{BOARD, 0, {{7, 0}}, 0, 0}, {BOARD, 1, {{5, 0}}, 1, 0}}},
        ModelCase{"clearing a page with only a redo stack empties it",
                  {{Op::Local, DOC, 0, {{7, ADD}}}, {Op::Undo, DOC, 0, {}, 1}, {Op::Clear, DOC, 0}},
                  {{DOC, 0, {}, 0, 0}}},
        ModelCase{"the server's page clear takes that page's elements and stacks only",
                  {{Op::Local, BOARD, 0, {{7, ADD}}},
                   {Op::Server, BOARD, 1, {{8, ADD}}},
                   {Op::Server, DOC, 0, {{9, ADD}}},
                   {Op::ClearWithElements, BOARD, 0}},
                  {{BOARD, 0, {}, 0, 0}, {BOARD, 1, {{8, 0}}}, {DOC, 0, {{9, 0}}}}},
        ModelCase{"reset drops the stacks and keeps the elements",
                  {{Op::Local, BOARD, 0, {{7, ADD}}},
                   {Op::Undo, BOARD, 0},
                   {Op::Local, BOARD, 0, {{8, ADD}}},
                   {Op::Reset}},
                  {{BOARD, 0, {{8, 0}}, 0, 0}}},
        ModelCase{"leaving the class drops everything",
                  {{Op::Local, BOARD, 0, {{7, ADD}}}, {Op::Server, DOC, 4, {{8, ADD}}}, {Op::Clean}},
                  {{BOARD, 0, {}, 0, 0}, {DOC, 4, {}}}}));

TEST(PaintModel, APageIsOneListFromItsFirstReadOnAndAClearEmptiesThatVeryList) {
    PaintModel model;
    const PaintListPtr first = model.getPaintById(BOARD, 3);
    EXPECT_TRUE(first->isEmpty());
    EXPECT_EQ(model.getPaintById(BOARD, 3), first);
    Step s{Op::Server, BOARD, 3, {{7, ADD}}};
    // Kept in a variable so its record can be compared by address with the one in the list.
    const CommandVoPtr c = command(s);
    model.updateServicePaintList(c);
    ASSERT_EQ(first->size(), 1);
    EXPECT_EQ(first->at(0), c->paints.at(0)) << "the command's own record, not a copy";
    model.clearPaint(BOARD, 3, true);
    EXPECT_TRUE(first->isEmpty());
    EXPECT_EQ(model.getPaintById(BOARD, 3), first);
    // Because first still holds the old list, its memory can't be reused, and a new list is sure
    // to have another address.
    model.cleanPaintData();
    EXPECT_NE(model.getPaintById(BOARD, 3), first) << "leaving drops the lists themselves";
}

// Undo hands back the very command that was put in, with add and delete swapped in its records and
// edit left as it was. Anyone still holding the command sees the changed cmdType values.
TEST(PaintModel, UndoFlipsTheCommandsOwnRecords) {
    PaintModel model;
    const CommandVoPtr c = command({Op::Local, DOC, 0, {{7, ADD}, {8, DEL}, {9, EDIT}}});
    model.updatePaintList(c);
    EXPECT_EQ(model.redoUndoExect(PaintConst::UNDO, DOC, 0), c);
    EXPECT_EQ(c->paints[0]->cmdType, DEL);
    EXPECT_EQ(c->paints[1]->cmdType, ADD);
    EXPECT_EQ(c->paints[2]->cmdType, EDIT);
}

TEST(PaintModel, TellsWhichPageChangedAndWhenEverythingWent) {
    PaintModel model;
    QSignalSpy changed(&model, &PaintModel::pageChanged);
    QSignalSpy cleared(&model, &PaintModel::allCleared);
    model.updateServicePaintList(command({Op::Server, DOC, 2, {{7, ADD}}}));
    model.clearPaint(DOC, 2);         // stacks only: the elements stay
    model.clearPaint(BOARD, 5, true); // a page never used: nothing to empty
    model.clearPaint(DOC, 2, true);
    // Of the calls above, the add and the clear with elements report page 2, one signal each; the
    // two that remove no element stay silent. The size is asserted first because the entries are
    // then read by index.
    ASSERT_EQ(changed.size(), 2);
    EXPECT_EQ(changed[0], QVariantList({DOC, 2}));
    EXPECT_EQ(changed[1], QVariantList({DOC, 2}));
    model.cleanPaintData();
    EXPECT_EQ(cleared.size(), 1);
}

} // namespace
