#include "app/view/LoadingView.h"
#include "app/view/MainRoomView.h"
#include "app/view/PaintContentView.h"
#include "app/view/PaintLayerItem.h"
#include "app/view/PaintView.h"
#include "app/view/TopView.h"
#include "lib/constants/FilePaintConstant.h"
#include "lib/events/PaintEvent.h"
#include "lib/events/SetPaintIndexEvent.h"
#include "lib/events/packer/paint/PackPaintGetClearEvent.h"
#include "lib/events/packer/paint/PackPaintGetCmdsEvent.h"
#include "lib/events/packer/paint/PackPaintLiveEvent.h"
#include "lib/events/packer/room/PackRoomToServerGetInitDataEvent.h"
#include "lib/model/IUserModel.h"
#include "lib/model/vo/UserVO.h"
#include "lib/paint/PaintModel.h"
#include "lib/service/parse/ParseUtils.h"
#include "lib/service/socket/ISocketService.h"
#include "support/ClientHarness.h"
#include "support/LoginFakes.h"
#include "support/Pixels.h"
#include "support/Spin.h"
#include "support/WhiteboardClass.h"
#include "support/classroom/ClassroomBodies.h"
#include "support/classroom/ClassroomFrameWriter.h"
#include "support/classroom/ScriptedClassroomServer.h"

#include <QDir>
#include <QImage>
#include <QTest>
#include <functional>
#include <gtest/gtest.h>

using namespace vexa;
using namespace vexa::lib;
using namespace vexa::test;

namespace {

constexpr int BOARD = FilePaintConstant::BLACKBOARD_FILE_ID;
constexpr int OWN_ID = 3001;
constexpr int TEACHER_ID = 1001;

bool near(QRgb c, int r, int g, int b, int tolerance = 30) {
    return std::abs(qRed(c) - r) <= tolerance && std::abs(qGreen(c) - g) <= tolerance &&
           std::abs(qBlue(c) - b) <= tolerance;
}
int countOf(const QImage& image, const std::function<bool(QRgb)>& passes) {
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            n += passes(image.pixel(x, y));
    return n;
}
bool isRed(QRgb p) {
    return near(p, 255, 0, 0);
}

// The real client (its outside pieces scripted) in a 1024 x 768 window with the room on screen: the
// whiteboard's 2048 x 1536 canvas is drawn at half size.
// Whether a page background under `item` is still being decoded.
bool decoding(const QQuickItem* item) {
    if (item->objectName() == QStringLiteral("bg") && item->property("status").toInt() == 2)
        return true; // Loading
    const auto children = item->childItems();
    return std::any_of(children.begin(), children.end(), [](const QQuickItem* c) { return decoding(c); });
}

class WhiteboardLook : public testing::Test {
protected:
    void SetUp() override {
        client.window.resize(1024, 768);
        client.window.show();
        client.start();
        auto* cover = client.findView<app::LoadingView>();
        client.root->removeView(cover); // as at the end of the login
        delete cover;
        client.findView<app::TopView>()->setVisible(false); // drawn over the room's top edge
        board = client.findView<app::MainRoomView>()->paintContent();
        ASSERT_NE(board, nullptr);
        // The room's whiteboard place is sized and shown by its layout and tab; the board is put into
        // a host over the whole window so the canvas lies at half size.
        host = std::make_unique<QQuickItem>(client.window.contentItem());
        host->setSize(QSizeF(1024, 768));
        QObject::disconnect(board->parentItem(), nullptr, board, nullptr);
        board->setParentItem(host.get());
        board->setPosition({0, 0});
        board->setSize(host->size());
    }
    fw::EventDispatcher& bus() { return client.context().bus(); }
    fw::Injector& injector() { return client.context().injector(); }
    QImage shot(const QString& name) {
        // The page backgrounds decode off the GUI thread; the picture is taken once they are in.
        EXPECT_TRUE(QTest::qWaitFor([this] { return !decoding(client.window.contentItem()); }, 5000));
        QImage image = client.window.grabWindow();
        EXPECT_FALSE(pixels::save(image, name + QStringLiteral(".png")).isEmpty());
        return image;
    }

    // Scripted outside pieces: no real probe, so no no-network alert over the room.
    LoginFakes fakes;
    ClientHarness client{fakes.overrides(), true};
    app::PaintContentView* board = nullptr;
    std::unique_ptr<QQuickItem> host;
};

PaintVOPtr square(double id, int page, double x, double y, double size, quint32 color) {
    auto vo = std::make_shared<PaintVO>();
    vo->fileId = BOARD;
    vo->pageId = page;
    vo->paintObjectType = 2;
    vo->paintId = id;
    vo->cmdType = 1;
    vo->startX = x;
    vo->startY = y;
    vo->endX = x + size;
    vo->endY = y + size;
    vo->style.color = color;
    return vo;
}

TEST_F(WhiteboardLook, ThePageShownHasItsElementsAndItsBackgroundAndNoOtherPagesElements) {
    auto model = injector().getInstance<PaintModel>();
    for (auto [page, element] : {std::pair{1, square(11, 1, 200, 200, 400, 0x00C000)},
                                 std::pair{2, square(12, 2, 1000, 800, 400, 0xFF0000)}}) {
        auto command = std::make_shared<CommandVo>();
        command->fileId = BOARD;
        command->pageIndex = page;
        command->paints = {element};
        model->updateServicePaintList(command);
    }
    bus().dispatchEvent(SetPaintIndexEvent(SetPaintIndexEvent::TYPE, BOARD, 1));
    bus().dispatchEvent(SetPaintIndexEvent(SetPaintIndexEvent::TYPE, BOARD, 2));
    EXPECT_EQ(board->paintView()->layer().numChildren(), 1);

    const QImage image = shot(QStringLiteral("whiteboard-page-2"));
    // Page 2's square from (1000, 800) to (1400, 1200) lands at half size: (500, 400) to (700, 600).
    EXPECT_TRUE(isRed(image.pixel(600, 500)));
    EXPECT_TRUE(isRed(image.pixel(502, 402)));
    EXPECT_TRUE(isRed(image.pixel(697, 597)));
    EXPECT_FALSE(isRed(image.pixel(497, 500)));
    EXPECT_FALSE(isRed(image.pixel(703, 500)));
    // Page 1's green square is not drawn; page 2's background (the third of the series) shows.
    EXPECT_EQ(pixels::shareOf(image, image.rect(), QColor(0, 0xC0, 0), 30), 0.0);
    EXPECT_TRUE(near(image.pixel(200, 200), 0xF7, 0xF9, 0xFD, 3)) << std::hex << image.pixel(200, 200);
}

TEST_F(WhiteboardLook, APointerAndATextShowOnTheCanvas) {
    auto pointer = square(-1, 0, 0, 0, 0, 0);
    pointer->paintObjectType = 16;
    pointer->x = 1024;
    pointer->y = 768;
    auto text = square(5, 0, 0, 0, 0, 0x000000);
    text->paintObjectType = 11;
    text->text = QStringLiteral("HH");
    text->style.thickness = 20; // 60 on the canvas, 30 on screen
    text->x = 200;
    text->y = 200;
    bus().dispatchEvent(SetPaintIndexEvent(SetPaintIndexEvent::TYPE, BOARD, 0)); // page 0's background
    auto list = std::make_shared<PaintList>(PaintList{text, pointer});
    bus().dispatchEvent(PaintEvent::of(PaintEvent::PAINT_PAGE_CHANGLE, BOARD, 0, QVariant::fromValue(list)));
    const QImage image = shot(QStringLiteral("whiteboard-pointer-text"));
    // The pin's head (red) sits above its point (512, 384) at the icon's own 20 x 50 pixels.
    EXPECT_GT(countOf(image.copy(505, 337, 14, 14), [](QRgb p) { return near(p, 0xE0, 0x28, 0x28, 40); }),
              100);
    int top = -1, bottom = -1;
    for (int y = 90; y < 160; ++y)
        for (int x = 100; x < 200; ++x)
            if (qGray(image.pixel(x, y)) < 100) {
                if (top < 0) top = y;
                bottom = y;
            }
    EXPECT_NEAR(bottom - top + 1, 30 * 0.7, 4) << "capitals of a 30 px text on screen";
}

// A new element is painted onto the layer's picture alone; a delete paints the picture again
// without it. Both show on screen in the next frame.
TEST_F(WhiteboardLook, ANewElementIsPaintedAloneAndADeletePaintsThePageAgain) {
    bus().dispatchEvent(SetPaintIndexEvent(SetPaintIndexEvent::TYPE, BOARD, 0));
    auto list = std::make_shared<PaintList>(
        PaintList{square(1, 0, 100, 100, 200, 0x0000FF), square(2, 0, 400, 100, 200, 0x0000FF)});
    bus().dispatchEvent(PaintEvent::of(PaintEvent::PAINT_PAGE_CHANGLE, BOARD, 0, QVariant::fromValue(list)));
    shot(QStringLiteral("whiteboard-incremental-1"));
    auto* item = board->paintView()->layerItem();
    EXPECT_EQ(item->lastPainted(), 2);

    board->paintView()->editPaint(square(3, 0, 700, 100, 200, 0xFF0000));
    QImage image = shot(QStringLiteral("whiteboard-incremental-2"));
    EXPECT_FALSE(item->lastWasWhole());
    EXPECT_EQ(item->lastPainted(), 1);
    EXPECT_TRUE(isRed(image.pixel(400, 100)));
    EXPECT_TRUE(near(image.pixel(100, 100), 0, 0, 255));
    EXPECT_TRUE(near(image.pixel(250, 100), 0, 0, 255));

    auto gone = square(2, 0, 0, 0, 0, 0);
    gone->cmdType = 2;
    board->paintView()->editPaint(gone);
    image = shot(QStringLiteral("whiteboard-incremental-3"));
    EXPECT_TRUE(item->lastWasWhole());
    EXPECT_EQ(item->lastPainted(), 2);
    EXPECT_FALSE(near(image.pixel(250, 100), 0, 0, 255)) << "the deleted square is gone";
    EXPECT_TRUE(near(image.pixel(100, 100), 0, 0, 255));
    EXPECT_TRUE(isRed(image.pixel(400, 100)));
}

// The pin's red head: its bounding box on screen.
QRect pinHead(const QImage& image) {
    QRect box;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (near(image.pixel(x, y), 0xE0, 0x28, 0x28, 40)) box |= QRect(x, y, 1, 1);
    return box;
}

struct PanelCase {
    const char* name;
    QSizeF panel;
};
class PointerOnBoard : public WhiteboardLook, public testing::WithParamInterface<PanelCase> {};

// However much the canvas is shrunk to its panel, the pointer keeps its icon's pixel size with its
// needle's end on the pointer's point, while the elements shrink with the canvas; a move of the
// pointer leaves the picture of the other elements as it was.
TEST_P(PointerOnBoard, KeepsItsPixelSizeWhileTheCanvasScales) {
    const PanelCase& c = GetParam();
    board->setSize(c.panel);
    const double sx = c.panel.width() / 2048, sy = c.panel.height() / 1536;
    auto pointer = square(-1, 0, 0, 0, 0, 0);
    pointer->paintObjectType = 16;
    pointer->x = 1024;
    pointer->y = 768;
    auto box = square(4, 0, 200, 200, 400, 0x0000FF);
    bus().dispatchEvent(SetPaintIndexEvent(SetPaintIndexEvent::TYPE, BOARD, 0));
    auto list = std::make_shared<PaintList>(PaintList{box, pointer});
    bus().dispatchEvent(PaintEvent::of(PaintEvent::PAINT_PAGE_CHANGLE, BOARD, 0, QVariant::fromValue(list)));
    QImage image = shot(QStringLiteral("whiteboard-pointer-%1").arg(QString::fromUtf8(c.name)));

    const QRect head = pinHead(image);
    EXPECT_NEAR(head.width(), 18, 2) << c.name;
    EXPECT_NEAR(head.height(), 18, 2) << c.name;
    // The needle ends on the point, 50 pixels below the icon's top.
    const QPointF point(1024 * sx, 768 * sy);
    EXPECT_NEAR(head.center().x(), point.x(), 2) << c.name;
    EXPECT_NEAR(head.top(), point.y() - 49, 2) << c.name;
    EXPECT_LT(qGray(image.pixel(int(point.x()), int(point.y()) - 5)), 140) << c.name << ": the needle";
    // The square of 400 canvas units is drawn at the canvas scale.
    const QRect blue(QPoint(int(200 * sx) + 2, int(200 * sy) + 2),
                     QPoint(int(600 * sx) - 2, int(600 * sy) - 2));
    EXPECT_TRUE(near(image.pixel(blue.topLeft()), 0, 0, 255)) << c.name;
    EXPECT_TRUE(near(image.pixel(blue.bottomRight()), 0, 0, 255)) << c.name;
    EXPECT_FALSE(near(image.pixel(int(600 * sx) + 3, blue.center().y()), 0, 0, 255)) << c.name;

    auto moved = square(-1, 0, 0, 0, 0, 0);
    moved->paintObjectType = 16;
    moved->x = 400;
    moved->y = 1200;
    auto* item = board->paintView()->layerItem();
    const QImage before = item->picture();
    board->paintView()->editPaint(moved);
    image = shot(QStringLiteral("whiteboard-pointer-%1-moved").arg(QString::fromUtf8(c.name)));
    EXPECT_NEAR(pinHead(image).center().x(), 400 * sx, 2) << c.name;
    EXPECT_NEAR(pinHead(image).top(), 1200 * sy - 49, 2) << c.name;
    EXPECT_EQ(item->picture().cacheKey(), before.cacheKey())
        << c.name << ": the elements' picture is not drawn again";
}

INSTANTIATE_TEST_SUITE_P(All, PointerOnBoard,
                         testing::Values(PanelCase{"phone", {540, 355}}, PanelCase{"half", {1024, 768}}),
                         [](const auto& info) { return std::string(info.param.name); });

// A rectangle by the teacher, element id 5, blue at 50 percent, from (100, 100) to (300, 200).
QByteArray rectangle5() {
    ClassroomFrameWriter w;
    w.i32(TEACHER_ID).i32(5).i32(0).f32(0).i32(0x0000FF).i8(1).i8(3).i32(50).i32(0);
    w.i8(2).boolean(false).f32(0).f32(0).f32(0).f32(0).i32(1);
    w.f32(100).f32(100).f32(300).f32(200);
    return w.bytes();
}
// A red line by the teacher, element id 9, 12 thick, from (200, 600) to (1800, 600).
QByteArray line9() {
    ClassroomFrameWriter w;
    w.i32(TEACHER_ID).i32(9).i32(0).f32(0).i32(0xFF0000).i8(1).i8(12).i32(100).i32(0);
    w.i8(1).boolean(false).f32(0).f32(0).f32(0).f32(0).i32(1);
    w.f32(200).f32(600).f32(1800).f32(600);
    return w.bytes();
}
QByteArray drawing(int page, const QList<QByteArray>& elements) {
    ClassroomFrameWriter w;
    w.i32(BOARD).i16(page).i16(0).i8(1).i32(elements.size());
    for (const QByteArray& e : elements)
        w.raw(e);
    return w.bytes();
}
QByteArray storedCommands(int page) {
    ClassroomFrameWriter body;
    body.i32(BOARD).i16(page).i32(1);
    body.i32(TEACHER_ID).i32(1).u64(1'700'000'000'000ull).i8(3).raw(drawing(page, {rectangle5()}));
    return ClassroomFrameWriter::response(3, 3, 0, body.bytes(), OWN_ID);
}

// End to end against the scripted classroom server on 127.0.0.1: the room's initial data focuses
// the whiteboard at page 2, its stored rectangle comes, then the teacher's live line; the next
// frame shows the line, and the teacher's page clear takes both away.
TEST_F(WhiteboardLook, TheTeachersLiveLineShowsInTheNextFrameAndAClearTakesItAway) {
    ScriptedClassroomServer server;
    ASSERT_TRUE(server.listening());
    ParseUtils::setTimeSource([] { return qint64(1'700'000'000'000); });
    fileOwnStudent(*injector().getInstance<IUserModel>(), OWN_ID);
    const ClassroomRoom room = whiteboardRoom(TEACHER_ID, BOARD, 2);
    server.addStep(ClassroomScriptStep::send(
        2, 3, ClassroomFrameWriter::response(2, 3, 0, ClassroomBodies::initialData(room), OWN_ID)));
    for (int n : {1, 2}) {
        ClassroomScriptStep answer = ClassroomScriptStep::send(3, 3, storedCommands(2));
        answer.occurrence = n;
        server.addStep(answer);
    }
    int replies = 0, lives = 0, clears = 0;
    bus().addEventListener(PackPaintGetCmdsEvent::PACK_PAINT_GET_CMDS, [&](const fw::Event&) { ++replies; });
    bus().addEventListener(PackPaintLiveEvent::PACK_PAINT_LIVE, [&](const fw::Event&) { ++lives; });
    bus().addEventListener(PackPaintGetClearEvent::PACK_CLEAR_GET_CMDS, [&](const fw::Event&) { ++clears; });
    injector().getInstance<ISocketService>()->connect(QStringLiteral("127.0.0.1"), server.port());
    PackRoomToServerGetInitDataEvent ask(PackRoomToServerGetInitDataEvent::GET_INIT_DATA);
    ask.roomId = 1;
    bus().dispatchEvent(ask);
    ASSERT_TRUE(spinUntil([&] { return replies == 2; }));

    // The stored rectangle: blue at half opacity over the page, (50, 50) to (150, 100) on screen.
    QImage image = shot(QStringLiteral("whiteboard-live-1-stored"));
    EXPECT_TRUE(near(image.pixel(100, 75), 0x7B, 0x7C, 0xFE, 12)) << std::hex << image.pixel(100, 75);
    EXPECT_EQ(countOf(image, isRed), 0);

    server.send(ClassroomFrameWriter::command(3, 1, TEACHER_ID, 1, drawing(2, {line9()}), 3));
    ASSERT_TRUE(spinUntil([&] { return lives == 1; }));
    image = shot(QStringLiteral("whiteboard-live-2-line"));
    // From (100, 300) to (900, 300) on screen, 6 pixels thick.
    for (int x : {110, 500, 890}) {
        EXPECT_TRUE(isRed(image.pixel(x, 300))) << x;
        EXPECT_TRUE(isRed(image.pixel(x, 298))) << x;
        EXPECT_FALSE(isRed(image.pixel(x, 306))) << x;
    }

    ClassroomFrameWriter clear;
    clear.i32(BOARD).i16(2);
    server.send(ClassroomFrameWriter::command(3, 4, TEACHER_ID, 1, clear.bytes(), 3));
    ASSERT_TRUE(spinUntil([&] { return clears == 1; }));
    image = shot(QStringLiteral("whiteboard-live-3-cleared"));
    EXPECT_EQ(countOf(image, isRed), 0);
    EXPECT_FALSE(near(image.pixel(100, 75), 0x7B, 0x7C, 0xFE, 12));
    EXPECT_EQ(board->paintView()->layer().numChildren(), 0);
    ParseUtils::setTimeSource({});
}

} // namespace
