/*
 * Checks the mediators that connect paint events to the drawing layers, the whiteboard background
 * and the stretched canvas. Each test builds its own dispatcher and injector, attaches a mediator,
 * registers a view and dispatches events. For the layers and the background the view is a fake
 * that notes its calls, so a test compares what was asked of it and in which order. The mediators
 * are removed by hand before the views and bus on the stack go away.
 */
#include "app/event/DocumentContainerViewEvent.h"
#include "app/view/IPaintBackgroundView.h"
#include "app/view/IPaintView.h"
#include "app/view/PaintBackgroundView.h"
#include "app/view/PaintBackgroundViewMediator.h"
#include "app/view/PaintContentView.h"
#include "app/view/PaintContentViewMediator.h"
#include "app/view/PaintView.h"
#include "app/view/PaintViewMediator.h"
#include "lib/constants/FilePaintConstant.h"
#include "lib/events/PaintEvent.h"
#include "lib/events/PaintToolEvent.h"
#include "lib/paint/IPaintModel.h"

#include "framework/EventDispatcher.h"
#include "framework/Injector.h"

#include <QFileInfo>
#include <functional>
#include <gtest/gtest.h>
#include <ostream>

using namespace vexa;
using namespace vexa::lib;

namespace {

// The whiteboard has a file id of its own, so its events are told from a document's by the same
// comparison.
constexpr int BOARD = FilePaintConstant::BLACKBOARD_FILE_ID;

// Writes the calls a mediator makes as short strings. setpaintPage() stores its values without a
// note because the test uses it for setup, while setFilePage() only notes the page and leaves the
// stored one alone.
class FakePaintView final : public app::IPaintView {
public:
    void setSize(double, double) override {}
    void editPaint(const PaintVOPtr& e) override { calls << QStringLiteral("edit %1").arg(e->paintId); }
    void paintPageChange(const QList<PaintVOPtr>& list) override {
        QStringList ids;
        for (const auto& e : list)
            ids << QString::number(e->paintId);
        calls << QStringLiteral("replay ") + ids.join(u',');
    }
    QList<PaintVOPtr> clearPaintSprite() override {
        calls << QStringLiteral("clear");
        return {};
    }
    void setpaintPage(int f, int p) override {
        file = f;
        page = p;
    }
    int filePage() const override { return page; }
    void setFilePage(int p) override { calls << QStringLiteral("page %1").arg(p); }
    int fileId() const override { return file; }
    void setLayerVisible(bool v) override { calls << (v ? QStringLiteral("show") : QStringLiteral("hide")); }

    int file = 0, page = 0;
    QStringList calls;
};

PaintVOPtr vo(double id) {
    auto e = std::make_shared<PaintVO>();
    e->paintId = id;
    return e;
}

// raise takes the file id as a parameter so that one case can be fired at the layer's own file and
// then at a foreign one. PrintTo gives GoogleTest the readable name for its messages, since a
// std::function has none.
struct LayerCase {
    const char* name;
    std::function<void(fw::EventDispatcher&, int fileId)> raise;
    QStringList expected;
    friend void PrintTo(const LayerCase& c, std::ostream* os) { *os << c.name; }
};

// The page is fixed at 1 while the layers show pages 3 and 0. A layer that still acts proves that
// the page plays no part in the match.
void paint(fw::EventDispatcher& bus, const QString& type, int fileId, QVariant data = {}) {
    bus.dispatchEvent(PaintEvent::of(type, fileId, 1, std::move(data)));
}

class PaintLayerMediator : public testing::TestWithParam<LayerCase> {};

// Both layers hear every event; only the one whose file id matches acts, whatever page either shows.
TEST_P(PaintLayerMediator, OnlyTheLayerOfTheEventsFileActs) {
    fw::EventDispatcher bus;
    fw::Injector injector(&bus);
    FakePaintView document, board;
    document.setpaintPage(42, 3);
    board.setpaintPage(BOARD, 0);
    app::PaintViewMediator forDocument, forBoard;
    // Both mediators sit on the same bus, as the case needs: each event reaches the two of them,
    // and the file id alone separates them.
    for (auto [m, v] : {std::pair{&forDocument, &document}, std::pair{&forBoard, &board}}) {
        m->attachContext(&injector, &bus);
        m->registerWith(v);
    }
    GetParam().raise(bus, 42);
    EXPECT_EQ(document.calls, GetParam().expected);
    EXPECT_TRUE(board.calls.isEmpty());
    // The notes are not emptied between the rounds. An equal list therefore means that file 43
    // added nothing to what file 42 caused.
    GetParam().raise(bus, 43);
    EXPECT_EQ(document.calls, GetParam().expected) << "an event for another file changes nothing";
    forDocument.remove();
    forBoard.remove();
}

INSTANTIATE_TEST_SUITE_P(
    All, PaintLayerMediator,
    testing::Values(
        LayerCase{"page clear from the server",
                  [](auto& bus, int f) { paint(bus, PaintEvent::PAINT_RESET_DATA_CMD, f); },
                  {"clear"}},
        LayerCase{
            "page set", [](auto& bus, int f) { paint(bus, PaintEvent::PAINT_RESET_CMD, f, 1); }, {"clear"}},
        LayerCase{"applied command",
                  [](auto& bus, int f) {
                      auto command = std::make_shared<CommandVo>();
                      command->paints = {vo(1), vo(2)};
                      paint(bus, PaintEvent::PAINT_DRAW_COMPLETE, f, QVariant::fromValue(command));
                  },
                  {"replay 1,2"}},
        LayerCase{"page from the model in list order",
                  [](auto& bus, int f) {
                      // The id 5 stands on both sides of 4 to show that the page is replayed
                      // exactly as listed, neither sorted nor freed of repeats.
                      auto list = std::make_shared<PaintList>(PaintList{vo(5), vo(4), vo(5)});
                      paint(bus, PaintEvent::PAINT_PAGE_CHANGLE, f, QVariant::fromValue(list));
                  },
                  {"replay 5,4,5"}},
        LayerCase{
            "page taken", [](auto& bus, int f) { paint(bus, PaintEvent::SYNC_PAINT_PAGE, f); }, {"page 1"}},
        LayerCase{"shown and hidden",
                  [](auto& bus, int f) {
                      paint(bus, PaintEvent::PAINT_OPEN_OR_CLOSE, f, false);
                      paint(bus, PaintEvent::PAINT_OPEN_OR_CLOSE, f, true);
                  },
                  {"hide", "show"}},
        LayerCase{"document closed and opened",
                  [](auto& bus, int f) {
                      bus.dispatchEvent(PaintToolEvent(PaintToolEvent::CLOSE_FILE, f));
                      bus.dispatchEvent(PaintToolEvent(PaintToolEvent::OPEN_FILE, f));
                  },
                  {"hide", "show"}}));

// Keeps each page it is told to show, in order, so an unwanted call would appear as an extra
// entry.
class FakeBackground final : public app::IPaintBackgroundView {
public:
    void setPaintBg(int page) override { pages << page; }
    QList<int> pages;
};

// The background page is taken from the event's data, not from its page argument, which the helper
// sets to 1. The whiteboard's set carries 2 and the change carries nothing, giving 2 and 0; the
// document's 4 must not appear between them.
TEST(PaintBackgroundMediator, TheWhiteboardsPageSetOrChangeShowsThatPagesBackground) {
    fw::EventDispatcher bus;
    fw::Injector injector(&bus);
    FakeBackground view;
    app::PaintBackgroundViewMediator mediator;
    mediator.attachContext(&injector, &bus);
    mediator.registerWith(&view);
    paint(bus, PaintEvent::PAINT_RESET_CMD, BOARD, 2);
    paint(bus, PaintEvent::PAINT_RESET_CMD, 42, 4); // a document's page set leaves it
    paint(bus, PaintEvent::PAINT_BG_CHANGE, BOARD); // no data: page 0
    EXPECT_EQ(view.pages, QList<int>({2, 0}));
    mediator.remove();
}

// Pages count from 0 and pictures from 1: page 0 gives draft5001.png and page 5 gives
// draft5006.png. The file's existence is checked as well, because a correct address alone would
// not show that the picture is there.
TEST(PaintBackgroundView, PagePShowsTheSeriesPicturePPlusOneCarriedWithTheApp) {
    app::PaintBackgroundView view;
    for (int page = 0; page < 6; ++page) {
        view.setPaintBg(page);
        EXPECT_EQ(view.address(), QStringLiteral("/assets/paint/draft500%1.png").arg(page + 1));
        EXPECT_TRUE(QFileInfo::exists(view.source().toLocalFile())) << view.source().toString().toStdString();
    }
}

// The canvas keeps its 2048 by 1536 units and only its scale follows the panel, separately for
// each axis. At 1024 by 600 that is 1024/2048 = 0.5 and 600/1536 = 0.390625; turned to 600 by 1024
// it is about 0.293 and 0.667. The proportions of the drawing are thus given up to fill the panel.
TEST(PaintContentView, TheCanvasIsStretchedToThePanelAgainOnEveryNewSize) {
    fw::EventDispatcher bus;
    fw::Injector injector(&bus);
    app::PaintContentView panel;
    app::PaintContentViewMediator mediator;
    mediator.attachContext(&injector, &bus);
    mediator.registerWith(&panel);
    panel.setSize(QSizeF(1024, 600));
    EXPECT_EQ(panel.paintView()->fileId(), BOARD);
    EXPECT_EQ(panel.paintView()->width(), 2048);
    EXPECT_EQ(panel.paintView()->height(), 1536);
    EXPECT_DOUBLE_EQ(panel.layerScaleX(), 0.5);
    EXPECT_DOUBLE_EQ(panel.layerScaleY(), 0.390625);
    bus.dispatchEvent(
        app::DocumentContainerViewEvent(app::DocumentContainerViewEvent::DOCUMENT_RESIZE, 3, 800, 600));
    EXPECT_DOUBLE_EQ(panel.layerScaleX(), 0.5) << "a document fit leaves the whiteboard";
    panel.setSize(QSizeF(600, 1024)); // turned
    EXPECT_DOUBLE_EQ(panel.layerScaleX(), 600.0 / 2048);
    EXPECT_DOUBLE_EQ(panel.layerScaleY(), 1024.0 / 1536);
    mediator.remove();
}

} // namespace
