#include "app/controller/BootstrapCommands.h"
#include "app/controller/BootstrapModels.h"
#include "lib/constants/FilePaintConstant.h"
#include "lib/controller/LibBootstrapClasses.h"
#include "lib/events/PaintEvent.h"
#include "lib/events/packer/paint/PackPaintGetCmdsEvent.h"
#include "lib/events/packer/paint/PackPaintLiveEvent.h"
#include "lib/events/packer/room/PackRoomToServerGetInitDataEvent.h"
#include "lib/file/IFileModel.h"
#include "lib/model/IUserModel.h"
#include "lib/model/vo/UserVO.h"
#include "lib/paint/PaintModel.h"
#include "lib/service/parse/ParseUtils.h"
#include "lib/service/parse/file/DocumentVO.h"
#include "lib/service/socket/ISocketService.h"
#include "support/Hex.h"
#include "support/QtPrinters.h"
#include "support/SessionContext.h"
#include "support/Spin.h"
#include "support/WhiteboardClass.h"
#include "support/classroom/ClassroomBodies.h"
#include "support/classroom/ClassroomFrameWriter.h"
#include "support/classroom/ScriptedClassroomServer.h"

#include <gtest/gtest.h>

using namespace vexa;
using namespace vexa::lib;
using namespace vexa::test;

namespace {

constexpr int BOARD = FilePaintConstant::BLACKBOARD_FILE_ID;
constexpr int OWN_ID = 3001;
constexpr int TEACHER_ID = 1001;

// A line by user 5, element id 7, red, line style 1, thickness 2, alpha 100, no fill, at 0, 0 with
// no extent, added, from (10, 20) to (30, 40): the paint object record as the wire tables give it.
const QByteArray LINE_7 = fromHex(
    "00 00 00 05 00 00 00 07 00 00 00 00 00 00 00 00 00 ff 00 00 01 02 00 00 00 64 00 00 00 00 01 00 00 00"
    " 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 01 41 20 00 00 41 a0 00 00 41 f0 00 00 42 20 00 00");

// A rectangle by the teacher, element id 5, blue at 50 percent, from (100, 100) to (300, 200).
QByteArray rectangle5() {
    ClassroomFrameWriter w;
    w.i32(TEACHER_ID).i32(5).i32(0).f32(0).i32(0x0000FF).i8(1).i8(3).i32(50).i32(0);
    w.i8(2).boolean(false).f32(0).f32(0).f32(0).f32(0).i32(1);
    w.f32(100).f32(100).f32(300).f32(200);
    return w.bytes();
}

// A drawing command body: file, page, frame, operation, then the elements.
QByteArray drawing(int page, const QList<QByteArray>& elements) {
    ClassroomFrameWriter w;
    w.i32(BOARD).i16(page).i16(0).i8(1).i32(elements.size());
    for (const QByteArray& e : elements)
        w.raw(e);
    return w.bytes();
}

// The server's answer to a page's history request (paint command 3): one stored command.
QByteArray storedCommands(int page) {
    ClassroomFrameWriter body;
    body.i32(BOARD).i16(page).i32(1);
    body.i32(TEACHER_ID).i32(1).u64(1'700'000'000'000ull).i8(3).raw(drawing(page, {rectangle5()}));
    return ClassroomFrameWriter::response(3, 3, 0, body.bytes(), OWN_ID);
}

// The client's own command table and models over the real socket, against the scripted server: the
// own participant 3001 in the main room, whose initial data focuses the whiteboard at page 2.
class WhiteboardRoad : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(server.listening());
        LibBootstrapClasses::run(ctx.injector);
        app::BootstrapModels::run(ctx.injector);
        app::BootstrapCommands::run(ctx.commands);
        ParseUtils::setTimeSource([] { return qint64(1'700'000'000'000); });

        fileOwnStudent(*ctx.injector.getInstance<IUserModel>(), OWN_ID);
        const ClassroomRoom room = whiteboardRoom(TEACHER_ID, BOARD, 2);
        server.addStep(ClassroomScriptStep::send(
            2, 3, ClassroomFrameWriter::response(2, 3, 0, ClassroomBodies::initialData(room), OWN_ID)));
        // Each history request of page 2 is answered, so two requests bring the same reply twice.
        for (int n : {1, 2}) {
            ClassroomScriptStep answer = ClassroomScriptStep::send(3, 3, storedCommands(2));
            answer.occurrence = n;
            server.addStep(answer);
        }
        ctx.injector.getInstance<ISocketService>()->connect(QStringLiteral("127.0.0.1"), server.port());
    }
    void TearDown() override { ParseUtils::setTimeSource({}); }

    std::shared_ptr<PaintModel> model() { return ctx.injector.getInstance<PaintModel>(); }
    PaintList page(int index) { return *model()->getPaintById(BOARD, index); }
    QList<ReceivedFrame> history() const { return server.framesOf(3, 3); }
    QList<int> historyPages() const {
        QList<int> out;
        for (const ReceivedFrame& f : history())
            out << f.fields.value(QStringLiteral("pageId")).toInt();
        return out;
    }
    void showBoardPage(int index) {
        ctx.bus.dispatchEvent(PaintEvent::of(PaintEvent::PAINT_SET_PAGE, BOARD, index, index));
    }

    SessionContext ctx;
    ScriptedClassroomServer server;
};

TEST_F(WhiteboardRoad, TheFocusedWhiteboardAsksForItsPageAndKeepsWhatComesOnce) {
    int replies = 0, lives = 0;
    ctx.bus.addEventListener(PackPaintGetCmdsEvent::PACK_PAINT_GET_CMDS,
                             [&](const fw::Event&) { ++replies; });
    ctx.bus.addEventListener(PackPaintLiveEvent::PACK_PAINT_LIVE, [&](const fw::Event&) { ++lives; });
    PackRoomToServerGetInitDataEvent ask(PackRoomToServerGetInitDataEvent::GET_INIT_DATA);
    ask.roomId = 1;
    ctx.bus.dispatchEvent(ask);

    // The page shown asks while it is empty, and so does the initialisation: two requests, two answers.
    ASSERT_TRUE(spinUntil([&] { return replies == 2; })) << server.commands().join(u' ').toStdString();
    ASSERT_EQ(history().size(), 2);
    for (const ReceivedFrame& f : history()) {
        EXPECT_EQ(f.magic, 8);
        EXPECT_EQ(f.protocolType, 1);
        EXPECT_EQ(f.header.userId, OWN_ID);
        EXPECT_EQ(f.header.roomId, 1);
        EXPECT_EQ(f.header.forwardType, 0);
        EXPECT_TRUE(f.bodyComplete);
        EXPECT_EQ(f.fields, QVariantMap({{"fileId", BOARD}, {"pageId", 2}, {"frame", 0}}));
    }
    const auto board =
        std::dynamic_pointer_cast<DocumentVO>(ctx.injector.getInstance<IFileModel>()->getFile(BOARD));
    ASSERT_TRUE(board);
    EXPECT_EQ(board->currentPage, 2);

    ASSERT_EQ(page(2).size(), 1) << "the doubled answer adds its rectangle once";
    ASSERT_EQ(LINE_7.size(), 68);
    server.send(ClassroomFrameWriter::command(3, 1, TEACHER_ID, 1, drawing(2, {LINE_7}), 3));
    ASSERT_TRUE(spinUntil([&] { return lives == 1; }));
    const PaintList held = page(2);
    ASSERT_EQ(held.size(), 2);
    const PaintVO& rect = *held[0];
    EXPECT_EQ(rect.paintId, 5);
    EXPECT_EQ(rect.paintObjectType, 2);
    EXPECT_DOUBLE_EQ(rect.style.alpha, 0.5);
    EXPECT_EQ(rect.style.color, 0x0000FFu);
    const PaintVO& line = *held[1];
    EXPECT_EQ(line.paintId, 7);
    EXPECT_EQ(line.creatorId, 5);
    EXPECT_EQ(line.paintObjectType, 1);
    EXPECT_EQ(line.cmdType, 1);
    EXPECT_EQ(QList<double>({line.startX, line.startY, line.endX, line.endY}),
              QList<double>({10, 20, 30, 40}));
    EXPECT_EQ(line.style.color, 0xFF0000u);
    EXPECT_EQ(line.style.thickness, 2);
    EXPECT_DOUBLE_EQ(line.style.alpha, 1.0);
    EXPECT_EQ(line.fileId, BOARD);
    EXPECT_EQ(line.pageId, 2);

    // Away to page 3 (empty: asked for), back to page 2 (held: nothing), on to page 4 (asked for);
    // the requests keep their order on the connection, so page 4's proves page 2 asked nothing.
    showBoardPage(3);
    showBoardPage(2);
    showBoardPage(4);
    ASSERT_TRUE(spinUntil([&] { return history().size() == 4; }));
    EXPECT_EQ(historyPages(), QList<int>({2, 2, 3, 4}));
    EXPECT_EQ(page(2).size(), 2);
}

} // namespace
