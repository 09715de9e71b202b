/*
 * Checks that a page painted in several bands comes out pixel for pixel like the same page painted
 * in one. A PaintLayer is filled with a dense set of overlapping elements, its children are
 * collected as raw pointers in child order, and LayerPainter paints them into two equally sized
 * empty pictures with different band counts. A second round paints the lower elements first and
 * the last ones over them. The layer has to outlive the pointer lists taken from it.
 */
#include "lib/paint/LayerPainter.h"
#include "lib/constants/FilePaintConstant.h"
#include "lib/paint/PaintLayer.h"

#include <QDir>
#include <QImage>
#include <gtest/gtest.h>
#include <ostream>

using namespace vexa::lib;

namespace {

PaintVOPtr record(int kind, int id, double x0, double y0, double x1, double y1, quint32 color, double alpha,
                  double thickness) {
    auto vo = std::make_shared<PaintVO>();
    vo->paintObjectType = kind;
    vo->paintId = id;
    vo->cmdType = 1;
    vo->startX = x0;
    vo->startY = y0;
    vo->endX = x1;
    vo->endY = y1;
    vo->style.color = color;
    vo->style.alpha = alpha;
    vo->style.thickness = thickness;
    return vo;
}

// A whiteboard page crowded with every tool the replay has, overlapping, half of it see-through,
// many elements crossing the lines where a picture is cut into bands.
void crowd(PaintLayer& layer, int count) {
    layer.setpaintPage(FilePaintConstant::BLACKBOARD_FILE_ID, 0);
    layer.setSize(2048, 1536);
    // Eight kinds is an even number, so n % 8 and n % 2 keep step: kinds at even places (3, 2, 8,
    // 3) come out see-through and those at odd places (1, 5, 11, 8) opaque. The see-through alphas
    // run from 0.35 to 0.75 as n % 5 goes from 0 to 4.
    const int kinds[] = {3, 1, 2, 5, 8, 11, 3, 8};
    const quint32 colours[] = {0xFF0000, 0x0000FF, 0x00A000, 0x202020, 0xE0A000};
    for (int n = 0; n < count; ++n) {
        const int kind = kinds[n % 8];
        const double x = 20 + (n * 97) % 1900, y = 10 + (n * 61) % 1480;
        const double alpha = n % 2 ? 1.0 : 0.35 + (n % 5) * 0.1;
        auto vo = record(kind, 100 + n, x, y, x + 40 + n % 170, y + 30 + (n * 7) % 160, colours[n % 5], alpha,
                         1 + n % 9);
        if (kind == 3)
            for (int p = 0; p < 24; ++p)
                vo->track << x + p * 9 << y + ((p * 7) % 13) * 11;
        if (kind == 11) {
            vo->text = QStringLiteral("Ag %1").arg(n);
            vo->x = x;
            vo->y = y;
            vo->startX = vo->startY = vo->endX = vo->endY = 0;
        }
        layer.editPaint(vo);
    }
    layer.editPaint(record(9, -2, 300, 400, 1500, 1000, 0, 1, 1)); // the spotlight's veil over everything
}

std::vector<const DisplayNode*> nodesOf(const PaintLayer& layer, int from = 0) {
    std::vector<const DisplayNode*> nodes;
    for (int i = from; i < layer.numChildren(); ++i)
        nodes.push_back(layer.childAt(i).get());
    return nodes;
}

QImage blank(QSize size) {
    QImage picture(size, QImage::Format_ARGB32_Premultiplied);
    picture.fill(Qt::transparent);
    return picture;
}

// Compares raw 32-bit pixels with no tolerance, so one step in one channel counts. Both pictures
// must have the same size, because the loops take their limits from a alone.
int differingPixels(const QImage& a, const QImage& b) {
    int n = 0;
    for (int y = 0; y < a.height(); ++y) {
        const auto* ra = reinterpret_cast<const QRgb*>(a.constScanLine(y));
        const auto* rb = reinterpret_cast<const QRgb*>(b.constScanLine(y));
        for (int x = 0; x < a.width(); ++x)
            n += ra[x] != rb[x];
    }
    return n;
}

struct BandCase {
    const char* name;
    QSize picture;
    int bands;
    friend void PrintTo(const BandCase& c, std::ostream* os) { *os << c.name; }
};

class BandedPicture : public testing::TestWithParam<BandCase> {};

// Cut into bands painted at once, the picture has every pixel one painter gives it: over an empty
// picture and, for elements added later, over what it holds already.
TEST_P(BandedPicture, HasThePixelsOfOnePainter) {
    const BandCase& c = GetParam();
    PaintLayer layer;
    crowd(layer, 300);
    const double sx = double(c.picture.width()) / 2048, sy = double(c.picture.height()) / 1536;
    // Leaves bandedFrom + 20 nodes for the later layer, so that list stays longer than bandedFrom
    // whatever its value.
    const int firstAdded = layer.numChildren() - LayerPainter::bandedFrom - 20;

    QImage single = blank(c.picture);
    LayerPainter::paint(single, nodesOf(layer), sx, sy, 1);
    QImage banded = blank(c.picture);
    LayerPainter::paint(banded, nodesOf(layer), sx, sy, c.bands);
    single.save(
        QDir(VEXA_BUILD_DIR).filePath(QStringLiteral("layer-bands-%1.png").arg(QString::fromUtf8(c.name))));
    // Two empty pictures would also be equal, so more than half the pixels must be painted for the
    // next check to mean anything.
    EXPECT_GT(differingPixels(single, blank(c.picture)), c.picture.width() * c.picture.height() / 2)
        << "the crowd covers the picture";
    EXPECT_EQ(differingPixels(single, banded), 0) << c.name;

    QImage singleOnTop = blank(c.picture), bandedOnTop = blank(c.picture);
    const auto below = nodesOf(layer);
    const std::vector<const DisplayNode*> under(below.begin(), below.begin() + firstAdded);
    // Both bases are painted with one band and start identical; a difference at the end can then
    // come only from the last call.
    LayerPainter::paint(singleOnTop, under, sx, sy, 1);
    LayerPainter::paint(bandedOnTop, under, sx, sy, 1);
    LayerPainter::paint(singleOnTop, nodesOf(layer, firstAdded), sx, sy, 1);
    LayerPainter::paint(bandedOnTop, nodesOf(layer, firstAdded), sx, sy, c.bands);
    EXPECT_EQ(differingPixels(singleOnTop, bandedOnTop), 0) << c.name;
}

// None of the heights divides evenly by its band count: 437 rows over 7 bands leave 3 over. The
// names serve as test names, where googletest accepts just letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(All, BandedPicture,
                         testing::Values(BandCase{"phone_board_4_bands", {540, 405}, 4},
                                         BandCase{"stretched_7_uneven_bands", {1000, 437}, 7},
                                         BandCase{"more_bands_than_threads", {301, 600}, 32}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
