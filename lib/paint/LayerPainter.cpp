#include "lib/paint/LayerPainter.h"
#include "platform/SideBySide.h"

#include <QPainter>
#include <QTransform>
#include <algorithm>
#include <cstring>
#include <functional>

namespace vexa::lib {

namespace {

// Antialiasing reaches half a pixel beyond a shape's outline; the rest is a margin for rounding.
constexpr int bleed = 3;

// Where an object lands in the picture; an object that measures empty may still draw (a text
// whose metrics say nothing), so it counts as everywhere.
QRect pixelBox(const DisplayNode& node, double sx, double sy, const QRect& everywhere) {
    const QRectF own = node.bounds();
    if (own.isNull()) return everywhere;
    QTransform t;
    t.scale(sx, sy);
    t.translate(node.x, node.y);
    if (node.rotation != 0) t.rotate(node.rotation);
    return t.mapRect(own).toAlignedRect().adjusted(-bleed, -bleed, bleed, bleed);
}

} // namespace

int LayerPainter::defaultBands() {
    return std::clamp(platform::sideBySideThreads(), 1, maxBands);
}

void LayerPainter::paint(QImage& picture, const std::vector<const DisplayNode*>& nodes, double sx, double sy,
                         int bands) {
    if (nodes.empty() || picture.isNull()) return;
    if (bands <= 0) bands = int(nodes.size()) >= bandedFrom ? defaultBands() : 1;
    bands = std::clamp(bands, 1, picture.height());
    if (bands == 1) {
        QPainter painter(&picture);
        painter.setRenderHint(QPainter::Antialiasing, true);
        painter.scale(sx, sy);
        for (const DisplayNode* node : nodes)
            node->paint(painter);
        return;
    }

    // First each thread measures its share of the objects (a path fills a cache when measured or
    // drawn, so no two threads touch one object at a time) and takes a copy of the picture. Each then
    // paints, on its copy, the objects that reach into its band, uncut: a picture of the same size
    // under the same transformation gives every shape the same pixels (a clip, or a smaller picture
    // moved by the band's top, each change some by a level). Last, each band's rows are taken over.
    const int n = int(nodes.size());
    std::vector<QRect> boxes(static_cast<size_t>(n));
    std::vector<QImage> copies(static_cast<size_t>(bands));
    platform::runSideBySide(bands, [&](int share) {
        for (int i = n * share / bands; i < n * (share + 1) / bands; ++i)
            boxes[size_t(i)] = pixelBox(*nodes[size_t(i)], sx, sy, picture.rect());
        copies[size_t(share)] = picture.copy();
    });
    const int w = picture.width(), h = picture.height();
    const auto bandOf = [h, bands](int b) { return std::pair(h * b / bands, h * (b + 1) / bands); };
    platform::runSideBySide(bands, [&](int b) {
        const auto [top, bottom] = bandOf(b);
        const QRect band(0, top, w, bottom - top);
        QPainter painter(&copies[size_t(b)]);
        painter.setRenderHint(QPainter::Antialiasing, true);
        painter.scale(sx, sy);
        for (int i = 0; i < n; ++i) {
            const QRect& box = boxes[size_t(i)];
            if (!box.intersects(band)) continue;
            // An object that reaches into another band is painted there too, at the same time.
            const bool shared = box.top() < band.top() || box.bottom() > band.bottom();
            nodes[size_t(i)]->paint(painter, shared);
        }
    });
    const size_t rowBytes = size_t(w) * size_t(picture.depth() / 8);
    for (int b = 0; b < bands; ++b) {
        const auto [top, bottom] = bandOf(b);
        for (int y = top; y < bottom; ++y)
            std::memcpy(picture.scanLine(y), copies[size_t(b)].constScanLine(y), rowBytes);
    }
}

} // namespace vexa::lib
