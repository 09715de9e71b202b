#include "app/view/DocumentContainerView.h"
#include "app/view/LoadingView.h"
#include "app/view/MainRoomView.h"
#include "app/view/PaintView.h"
#include "app/view/TopView.h"
#include "lib/events/FileEvent.h"
#include "lib/events/FileLoadEvent.h"
#include "lib/events/PaintEvent.h"
#include "lib/paint/IPaintModel.h"
#include "support/ClientHarness.h"
#include "support/LoginFakes.h"
#include "support/Pixels.h"

#include <QDir>
#include <QImage>
#include <QPainter>
#include <functional>
#include <gtest/gtest.h>
#include <ostream>

using namespace vexa;
using namespace vexa::lib;

namespace {

// The smallest box holding every pixel that passes, or an empty box.
QRect boxOf(const QImage& image, const QRect& within, const std::function<bool(QRgb)>& passes) {
    QRect box;
    for (int y = within.top(); y <= within.bottom(); ++y)
        for (int x = within.left(); x <= within.right(); ++x)
            if (passes(image.pixel(x, y))) box = box.united(QRect(x, y, 1, 1));
    return box;
}
bool near(QRgb c, int r, int g, int b, int tolerance = 40) {
    return std::abs(qRed(c) - r) <= tolerance && std::abs(qGreen(c) - g) <= tolerance &&
           std::abs(qBlue(c) - b) <= tolerance;
}

PaintVOPtr square(double id, double x, double y, double size, quint32 color) {
    auto vo = std::make_shared<PaintVO>();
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

struct PanelCase {
    const char* name;
    QSize window;
    QRectF picture; // where the fitted picture lies in the panel
    friend void PrintTo(const PanelCase& c, std::ostream* os) { *os << c.name; }
};

class DocumentPanelLook : public testing::TestWithParam<PanelCase> {};

// An 800 x 600 picture (blue) fitted into the room's document panel, with two drawing elements at
// the document's top-left and bottom-right corners (red, 40 document pixels square): the fit is the
// rule's and the drawing layer lies exactly over the picture.
TEST_P(DocumentPanelLook, ThePictureIsFittedAndItsDrawingLayerLiesExactlyOverIt) {
    const PanelCase& c = GetParam();
    test::LoginFakes fakes; // no real network probe, so no alert over the room
    test::ClientHarness client(fakes.overrides(), true);
    client.window.resize(c.window);
    client.window.show();
    client.start();
    auto* room = client.findView<app::MainRoomView>();
    ASSERT_NE(room, nullptr);
    // The start cover goes, as at the end of the login.
    auto* cover = client.findView<app::LoadingView>();
    client.root->removeView(cover);
    delete cover;
    // The top bar is drawn over the room's top edge; out of the way, the whole panel shows.
    client.findView<app::TopView>()->setVisible(false);
    // The panel of the case's shape: the room's document place is sized by its layout, so the panel
    // is put into a host of the shape over the whole window.
    auto* panel = room->document();
    QQuickItem host(client.window.contentItem());
    host.setSize(QSizeF(c.window));
    QObject::disconnect(panel->parentItem(), nullptr, panel, nullptr);
    panel->setParentItem(&host);
    panel->setPosition({0, 0});
    panel->setSize(host.size());
    auto& bus = client.context().bus();

    FileEvent open(FileEvent::OPEN);
    open.fileId = 42;
    bus.dispatchEvent(open);
    bus.dispatchEvent(PaintEvent::of(PaintEvent::SET_PAINT_PAGE_INDEX, 42, 0));
    QImage picture(800, 600, QImage::Format_RGB32);
    picture.fill(QColor(0, 0, 255));
    auto file = std::make_shared<FileVO>();
    file->id = 42;
    FileLoadEvent loaded(FileLoadEvent::LOAD_COMPLETE, file);
    loaded.setContent(QVariant::fromValue(picture));
    bus.dispatchEvent(loaded);
    auto page = std::make_shared<PaintList>(
        PaintList{square(1, 0, 0, 40, 0xFF0000), square(2, 760, 560, 40, 0xFF0000)});
    bus.dispatchEvent(PaintEvent::of(PaintEvent::PAINT_PAGE_CHANGLE, 42, 0, QVariant::fromValue(page)));
    EXPECT_EQ(panel->paintView()->layer().numChildren(), 2);

    const QImage shot = client.window.grabWindow();
    ASSERT_FALSE(shot.isNull());
    EXPECT_FALSE(test::pixels::save(shot, QStringLiteral("document-panel-%1.png").arg(c.name)).isEmpty());
    EXPECT_TRUE(
        test::pixels::isMostly(shot, c.picture.toRect().adjusted(80, 80, -80, -80), QColor(0, 0, 255)));
    const QRect all = shot.rect();
    const QRect blue = boxOf(shot, all, [](QRgb p) { return near(p, 0, 0, 255); });
    const QRect red = boxOf(shot, all, [](QRgb p) { return near(p, 255, 0, 0); });
    // Blue and red together make the picture's box: the corner squares cover its corners.
    const QRect pictureBox = blue.united(red);
    EXPECT_NEAR(pictureBox.left(), c.picture.left(), 1);
    EXPECT_NEAR(pictureBox.top(), c.picture.top(), 1);
    EXPECT_NEAR(pictureBox.right() + 1, c.picture.right(), 1);
    EXPECT_NEAR(pictureBox.bottom() + 1, c.picture.bottom(), 1);
    // The squares lie on the picture's corners.
    const double scale = c.picture.width() / 800;
    const QRect topLeft = boxOf(shot, QRect(pictureBox.topLeft(), QSize(60 * scale, 60 * scale)),
                                [](QRgb p) { return near(p, 255, 0, 0); });
    const QRect bottomRight = boxOf(
        shot, QRect(pictureBox.bottomRight() - QPoint(60 * scale, 60 * scale), pictureBox.bottomRight()),
        [](QRgb p) { return near(p, 255, 0, 0); });
    EXPECT_NEAR(topLeft.left(), pictureBox.left(), 1);
    EXPECT_NEAR(topLeft.top(), pictureBox.top(), 1);
    EXPECT_NEAR(topLeft.width(), 40 * scale, 1);
    EXPECT_NEAR(bottomRight.right(), pictureBox.right(), 1);
    EXPECT_NEAR(bottomRight.bottom(), pictureBox.bottom(), 1);
    EXPECT_NEAR(bottomRight.height(), 40 * scale, 1);
    // The middle of the picture is the picture's.
    EXPECT_TRUE(near(shot.pixel(int(c.picture.center().x()), int(c.picture.center().y())), 0, 0, 255));
}

INSTANTIATE_TEST_SUITE_P(All, DocumentPanelLook,
                         testing::Values(PanelCase{"wider", {960, 540}, QRectF(120, 0, 720, 540)},
                                         PanelCase{"taller", {540, 960}, QRectF(0, 277.5, 540, 405)},
                                         PanelCase{"equal", {400, 300}, QRectF(0, 0, 400, 300)}));

} // namespace
